// The game's files, streamed into its file system (under /game) in packs
// (scripts/web/make-page.py). The boot pack is there before the game starts;
// the packs of the default skins are fetched beside it, as a first play shows
// them; the rest stream in after the first frame, two at a time, and a pack
// the game asks for (a scene's skins, a picture it is about to draw) goes
// first. A failed or cut download is tried again, later and later; meanwhile
// the game waits for a scene's files or shows a picture's placeholder.
'use strict';
window.ringtossStream = (function () {
  const GAME_DIR = '/game/';
  const PARALLEL = 2;
  const RETRY_MS = [1000, 2000, 5000, 10000, 30000];

  const stream = {
    catalogue: null,
    packs: new Map(),     // name -> { url, bytes, files, state: 'waiting' | 'loading' | 'here', tries, data }
    fileToPack: new Map(),
    onItsWay: new Set(),  // files under /game not written yet
    lastError: null,
    isStreaming: false,
    fs: null,             // emscripten's FS, once the game's runtime exists
  };
  const queue = [];
  const waitingForCatalogue = [];

  function loadingCount() {
    let count = 0;
    for (const pack of stream.packs.values()) if (pack.state === 'loading') count++;
    return count;
  }

  function write(pack) {
    const data = new Uint8Array(pack.data);
    for (const [file, offset, size] of pack.files) {
      const path = GAME_DIR + file;
      stream.fs.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      stream.fs.writeFile(path, data.subarray(offset, offset + size));
      stream.onItsWay.delete(file);
    }
    pack.data = null;
  }

  function arrived(pack, data) {
    pack.data = data;
    pack.state = 'here';
    if (stream.fs) write(pack);
    for (const done of pack.whenHere.splice(0)) done();
  }

  function load(pack) {
    pack.state = 'loading';
    fetch(pack.url)
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error('HTTP ' + r.status))))
      .then((data) => {
        if (data.byteLength !== pack.bytes) throw new Error('cut short: ' + data.byteLength + ' of ' + pack.bytes + ' bytes');
        stream.lastError = null;
        arrived(pack, data);
      })
      .catch((error) => {
        pack.state = 'waiting';
        stream.lastError = pack.url + ': ' + error.message;
        console.error('ringtoss: ' + stream.lastError + '; tried again shortly');
        const delay = RETRY_MS[Math.min(pack.tries++, RETRY_MS.length - 1)];
        setTimeout(() => { if (pack.state === 'waiting') load(pack); }, delay);
      })
      .finally(pump);
  }

  // The background stream: the next packs in line, a few at a time.
  function pump() {
    if (!stream.isStreaming) return;
    while (loadingCount() < PARALLEL && queue.length) {
      const pack = stream.packs.get(queue.shift());
      if (pack.state === 'waiting' && !pack.tries) load(pack);
    }
  }

  // A pack wanted now is fetched now, past the line.
  function hurry(name) {
    const pack = stream.packs.get(name);
    if (pack && pack.state === 'waiting' && !pack.tries) load(pack);
    return pack;
  }

  function whenHere(name) {
    const pack = hurry(name);
    if (!pack) return Promise.reject(new Error('no pack ' + name));
    if (pack.state === 'here') return Promise.resolve();
    return new Promise((resolve) => pack.whenHere.push(resolve));
  }

  function readCatalogue(catalogue) {
    stream.catalogue = catalogue;
    for (const pack of catalogue.packs) {
      stream.packs.set(pack.name, { ...pack, state: 'waiting', tries: 0, data: null, whenHere: [] });
      for (const [file] of pack.files) {
        stream.fileToPack.set(file, pack.name);
        stream.onItsWay.add(file);
      }
    }
    // Thumbnails first (the skin list shows them all), then every skin by its id.
    const byId = (name) => Number(name.replace(/\D/g, '')) || 0;
    queue.push(...catalogue.packs.map((p) => p.name).filter((n) => !catalogue.first.includes(n))
      .sort((a, b) => (a === 'thumbnails' ? -1 : b === 'thumbnails' ? 1 : byId(a) - byId(b))));
    for (const name of catalogue.first) hurry(name);
    for (const done of waitingForCatalogue.splice(0)) done();
  }

  function fetchCatalogue(tries) {
    fetch('assets.json')
      .then((r) => (r.ok ? r.json() : Promise.reject(new Error('HTTP ' + r.status))))
      .then(readCatalogue)
      .catch((error) => {
        stream.lastError = 'assets.json: ' + error.message;
        console.error('ringtoss: the list of the game\'s files cannot be read (' + error.message + '); tried again shortly');
        setTimeout(() => fetchCatalogue(tries + 1), RETRY_MS[Math.min(tries, RETRY_MS.length - 1)]);
      });
  }
  fetchCatalogue(0);

  return {
    stream: stream,
    // Before the game starts: the boot pack in its file system; packs
    // already here are written too, the rest as they come.
    bootInto(fs) {
      const catalogueHere = stream.catalogue ? Promise.resolve() : new Promise((r) => waitingForCatalogue.push(r));
      return catalogueHere.then(() => {
        stream.fs = fs;
        for (const pack of stream.packs.values()) if (pack.state === 'here' && pack.data) write(pack);
        return whenHere('boot');
      });
    },
    streamTheRest() {
      stream.isStreaming = true;
      pump();
    },
    // A file under the asset folder ("Ring/10_back.webp").
    isOnItsWay: (file) => stream.onItsWay.has('assets/' + file),
    // Its pack first; its picture's size, if it is a picture on its way.
    expect(file) {
      const key = 'assets/' + file;
      if (!stream.onItsWay.has(key)) return null;
      hurry(stream.fileToPack.get(key));
      return stream.catalogue.pictures[key] || null;
    },
    // How much of the named packs is here, 0 to 1 by bytes; asks for the missing ones.
    shareHere(names) {
      let here = 0, all = 0;
      for (const name of names) {
        const pack = stream.packs.get(name);
        if (!pack) continue;
        hurry(name);
        all += pack.bytes;
        if (pack.state === 'here') here += pack.bytes;
      }
      return all ? here / all : 1;
    },
  };
})();
