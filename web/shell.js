// The page's side of the browser build: it turns the page's query into the
// game's options, puts the game's files in place as they stream in
// (web/stream.js), keeps the save folder on IndexedDB, unlocks sound on the
// first touch, stops it while the tab is hidden, offers the browser's share
// sheet, and registers the service worker that lets it start offline. The game calls in through Module.ringtossPage (app/web/WebPage.cpp);
// automated checks read window.ringtoss.
'use strict';
(function () {
  const SAVE_DIR = '/save';
  const STORE_FILE = SAVE_DIR + '/prefs.sqlite3';
  const INPUT_FILE = '/run/input.txt';
  const MAX_SCREEN_HEIGHT = 1920;
  // Page query keys passed through as the game's options of the same name.
  const PASSED_OPTIONS = ['seed', 'clock', 'lang', 'scene', 'frames', 'device', 'ads', 'ad-reward', 'ad-seconds', 'autoplay'];

  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const progress = document.getElementById('progress');
  const files = window.ringtossStream;

  const page = {
    isTimerMode: query.has('timer') && query.get('timer') !== '0',
    firstFrameMs: null,
    bytesBeforeFirstFrame: null,
    exitCode: null,
    storeBytesAtLoad: 0,
    isAudioUnlocked: false,
    syncsDone: 0,
    syncError: null,
    isSyncing: false,
    isSyncWanted: false,
    serviceWorker: 'none',
    sceneWaits: 0,
  };

  function setStatus(text) {
    status.textContent = text;
    status.style.display = text ? 'block' : 'none';
  }

  // The game screen: the phone's own screen in device pixels when held
  // upright; on a landscape screen a portrait 9:16 one, letterboxed.
  function screenSize() {
    const ratio = window.devicePixelRatio || 1;
    let width = window.innerWidth * ratio, height = window.innerHeight * ratio;
    if (width > height * 9 / 16) width = height * 9 / 16;
    const scale = Math.min(1, MAX_SCREEN_HEIGHT / height);
    return [Math.round(width * scale), Math.round(height * scale)];
  }

  // The part of the screen clear of notches and home bars, in game screen
  // pixels, y from the bottom edge; none when the whole screen is clear.
  function safeArea(screen) {
    const probe = document.getElementById('safe-area').getBoundingClientRect();
    const top = probe.top, left = probe.left;
    const bottom = window.innerHeight - probe.bottom, right = window.innerWidth - probe.right;
    if (top <= 0 && left <= 0 && bottom <= 0 && right <= 0) return null;
    if (window.innerWidth > window.innerHeight) return null;  // letterboxed: the bars keep it clear
    const scale = screen[0] / window.innerWidth;
    return [left, bottom, window.innerWidth - left - right, window.innerHeight - top - bottom]
      .map((v) => Math.round(v * scale)).join(',');
  }

  function gameArguments() {
    const args = ['--data-dir', SAVE_DIR, '--assets', '/game/assets'];
    if (!query.has('size') && !query.has('device')) {
      const screen = screenSize();
      args.push('--size', screen[0] + 'x' + screen[1]);
      const safe = safeArea(screen);
      if (safe) args.push('--safe-area', safe);
    }
    if (query.has('size')) args.push('--size', query.get('size'));
    for (const key of PASSED_OPTIONS) if (query.has(key)) args.push('--' + key, query.get(key));
    if (query.has('input')) args.push('--input', INPUT_FILE);
    return args;
  }

  // The save folder lives on IndexedDB: read back before the game starts.
  function mountSaveFolder() {
    FS.mkdir(SAVE_DIR);
    FS.mount(FS.filesystems.IDBFS, {}, SAVE_DIR);
    Module.addRunDependency('ringtoss-save');
    FS.syncfs(true, (error) => {
      if (error) console.error('ringtoss: the saved game could not be read from IndexedDB: ' + error);
      const found = FS.analyzePath(STORE_FILE);
      page.storeBytesAtLoad = found.exists ? found.object.usedBytes : 0;
      Module.removeRunDependency('ringtoss-save');
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  // The game's files: the boot pack before the game starts, the rest streaming.
  function putFilesInPlace() {
    Module.addRunDependency('ringtoss-files');
    files.bootInto(FS).then(() => Module.removeRunDependency('ringtoss-files'));
  }

  // A scene waits for its skins' packs (app/web/WebAssetArrivals.cpp); the
  // page shows how much of them is here, and says so when the network fails.
  page.shareOfPacksHere = function (names) {
    const share = files.shareHere(names);
    const isWaiting = share < 1;
    if (isWaiting && progress.style.display !== 'block') page.sceneWaits++;
    progress.style.display = isWaiting ? 'block' : 'none';
    progress.firstElementChild.style.width = Math.round(share * 100) + '%';
    if (isWaiting) setStatus(files.stream.lastError ? 'Waiting for the network…' : 'Loading…');
    else if (page.firstFrameMs !== null) setStatus('');
    return share;
  };
  page.isOnItsWay = files.isOnItsWay;
  page.expect = files.expect;

  // Offline and installed: the worker caches this build's files once the game runs.
  function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').then(() => { page.serviceWorker = 'registered'; }, (error) => {
      page.serviceWorker = 'failed: ' + error.message;
      console.error('ringtoss: the service worker could not be registered: ' + error.message);
    });
  }

  // A scripted input (the game's --input format), only from this page's own site.
  function fetchInputScript() {
    if (!query.has('input')) return;
    const url = new URL(query.get('input'), location.href);
    FS.mkdir('/run');
    Module.addRunDependency('ringtoss-input');
    const fetched = url.origin === location.origin
      ? fetch(url).then((r) => (r.ok ? r.text() : Promise.reject(new Error('HTTP ' + r.status))))
      : Promise.reject(new Error('not on this site'));
    // Unread, the file is missing and the game refuses to start, as the desktop's does.
    fetched.then((text) => FS.writeFile(INPUT_FILE, text))
      .catch((error) => console.error('ringtoss: the input script ' + url + ' cannot be read: ' + error.message))
      .finally(() => Module.removeRunDependency('ringtoss-input'));
  }

  // One sync at a time; saves made meanwhile go in the next one.
  page.syncSave = function () {
    if (page.isSyncing) {
      page.isSyncWanted = true;
      return;
    }
    page.isSyncing = true;
    page.isSyncWanted = false;
    FS.syncfs(false, (error) => {
      page.isSyncing = false;
      if (error) {
        page.syncError = String(error);
        console.error('ringtoss: the save could not be copied to IndexedDB: ' + error);
      } else {
        page.syncsDone++;
      }
      if (page.isSyncWanted) page.syncSave();
    });
  };

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // Browsers start sound suspended until the player touches the page.
  const UNLOCK_EVENTS = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  function unlockAudio() {
    const context = audioContext();
    if (!context || document.hidden) return;
    const unlocked = () => {
      page.isAudioUnlocked = true;
      for (const type of UNLOCK_EVENTS) document.removeEventListener(type, unlockAudio, true);
    };
    if (context.state === 'running') unlocked();
    else context.resume().then(() => { if (context.state === 'running') unlocked(); }).catch(() => {});
  }
  for (const type of UNLOCK_EVENTS) document.addEventListener(type, unlockAudio, true);

  // The game pauses itself while hidden (WebPlatform); its sound stops here,
  // and the save is copied once more in case the tab never comes back.
  document.addEventListener('visibilitychange', () => {
    const context = audioContext();
    if (document.hidden) {
      if (context && context.state === 'running') context.suspend();
      if (Module.calledRun) page.syncSave();
    } else if (context && page.isAudioUnlocked) {
      context.resume();
    }
  });
  window.addEventListener('pagehide', () => { if (Module.calledRun) page.syncSave(); });

  // The system's share sheet when it takes files, else the screenshot is downloaded.
  page.share = function (text, url, imagePath) {
    let bytes;
    try {
      bytes = FS.readFile(imagePath);
    } catch (error) {
      console.error('ringtoss: the screenshot ' + imagePath + ' cannot be read: ' + error);
      return;
    }
    const file = new File([bytes], 'ringtoss.png', { type: 'image/png' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ text: text, url: url, files: [file] }).catch((error) => {
        if (error.name !== 'AbortError') console.error('ringtoss: sharing failed: ' + error);
      });
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  };

  page.onFirstFrame = function () {
    page.firstFrameMs = performance.now();
    // What came over the network (compressed, headers included) before this frame; 0 from the cache.
    const loaded = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
    page.bytesBeforeFirstFrame = loaded.reduce((sum, entry) => sum + (entry.transferSize || 0), 0);
    setStatus('');
    files.streamTheRest();
    registerServiceWorker();
    console.log('ringtoss: first frame ' + Math.round(page.firstFrameMs) + ' ms after the page began loading');
  };

  page.onExit = function (exitCode) {
    page.exitCode = exitCode;
    console.log('ringtoss: the run ended with exit code ' + exitCode);
    if (exitCode !== 0 && page.firstFrameMs === null) setStatus('The game could not start (see the console).');
  };

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    preRun: [putFilesInPlace, mountSaveFolder, fetchInputScript],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    setStatus: (text) => {
      if (page.firstFrameMs === null && page.exitCode === null) setStatus(text ? 'Loading… ' + text.replace(/^Downloading data\.\.\. /, '') : 'Loading…');
    },
    onAbort: (what) => setStatus('The game stopped: ' + what),
    ringtossPage: page,
  };

  // What automated checks read: the state a scripted run leaves behind, and the page's figures.
  window.ringtoss = {
    page: page,
    state: () => (Module.calledRun ? JSON.parse(Module.ccall('ringtoss_state', 'string', [], [])) : null),
    paceByDisplay: () => Module.ccall('ringtoss_pace_by_display', null, [], []),
    recordFrame: (directory) => Module.ccall('ringtoss_record_draw_list', null, ['string'], [directory]),
    isSaveSynced: () => !page.isSyncing && !page.isSyncWanted,
  };
})();
