#!/usr/bin/env python3
"""Puts the page together in OUT after emscripten's link: the staged assets
in packs, their catalogue, the service worker with the list of every file of
this build, and a brotli and a gzip copy of each file for the server to send.

Packs: "boot" holds what any first screen needs (data tables, fonts, sounds,
the interface's pictures, the settings); each skin's pictures are a pack of
their own ("skin-1001": its background and lanes), so a first screen waits
only for the skins it shows; "thumbnails" holds the skin list's small
pictures. A pack's name carries a hash of its bytes, so a new build never
reuses an old name for other bytes.

    make-page.py STAGE_DIR CONFIG_FILE OUT       packs, catalogue, service worker
    make-page.py --worker-only OUT               the service worker again, for files changed in OUT
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKIN_FOLDERS = ("Background", "Lane", "Prize", "Ring")
# The page's own files, beside the packs; the icons are under icons/.
# What the first screen needs: the boot pack and the packs of the default skins
# (a first play shows them). The page asks for them, and for the module, from
# its first lines (preload hints), not after its scripts have run.
FIRST_PACKS = ("boot", "skin-1", "skin-1001", "skin-2001")
PAGE_FILES = ("index.html", "stream.js", "shell.js", "ringtoss.js", "ringtoss.wasm", "assets.json", "manifest.webmanifest")
PRELOADS_MARK = "<!-- preloads -->"
COMPRESSED = (".html", ".js", ".wasm", ".json", ".webmanifest", ".pack")


def pack_of(relative):
    """The pack of a file under the game folder ("assets/Ring/10_back.webp")."""
    parts = relative.split("/")
    if len(parts) == 3 and parts[0] == "assets":
        if parts[1] == "Thumbnail":
            return "thumbnails"
        skin = re.match(r"(\d+)", parts[2])
        if parts[1] in SKIN_FOLDERS and skin:
            return "skin-" + skin.group(1)
    return "boot"


def picture_size(path):
    """Width and height from a PNG's or a lossless WebP's header."""
    with open(path, "rb") as f:
        head = f.read(30)
    if head[:8] == b"\x89PNG\r\n\x1a\n":
        return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
    if head[:4] == b"RIFF" and head[12:16] == b"VP8L":
        bits = int.from_bytes(head[21:25], "little")
        return (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1
    raise ValueError("%s: not a PNG or a lossless WebP" % path)


def game_files(stage_dir, config_file):
    files = {"config/settings.json": config_file}
    for folder, _, names in os.walk(stage_dir):
        for name in names:
            path = os.path.join(folder, name)
            files["assets/" + os.path.relpath(path, stage_dir).replace(os.sep, "/")] = path
    return files


def write_packs(files, out):
    """Each pack's bytes in OUT/packs; the catalogue the page reads."""
    grouped = {}
    for relative in sorted(files):
        grouped.setdefault(pack_of(relative), []).append(relative)
    shutil.rmtree(os.path.join(out, "packs"), ignore_errors=True)
    os.makedirs(os.path.join(out, "packs"))
    catalogue = {"first": list(FIRST_PACKS), "packs": [], "pictures": {}}
    for name in sorted(grouped):
        blob, entries = bytearray(), []
        for relative in grouped[name]:
            with open(files[relative], "rb") as f:
                data = f.read()
            entries.append([relative, len(blob), len(data)])
            blob += data
            if relative.endswith((".png", ".webp")):
                catalogue["pictures"][relative] = picture_size(files[relative])
        url = "packs/%s.%s.pack" % (name, hashlib.sha256(blob).hexdigest()[:12])
        with open(os.path.join(out, url), "wb") as f:
            f.write(blob)
        catalogue["packs"].append({"name": name, "url": url, "bytes": len(blob), "files": entries})
    with open(os.path.join(out, "assets.json"), "w") as f:
        json.dump(catalogue, f, separators=(",", ":"))
    return catalogue


def write_page(catalogue, out):
    """index.html with its preload hints: the module, the catalogue and the
    first packs start downloading together, as soon as the page's head is read."""
    urls = {pack["name"]: pack["url"] for pack in catalogue["packs"]}
    wanted = ["ringtoss.wasm", "assets.json"] + [urls[name] for name in FIRST_PACKS if name in urls]
    # crossorigin: the same credentials mode as the page's fetch(), or the preload is not reused.
    hints = "".join('<link rel="preload" href="%s" as="fetch" crossorigin>\n' % url for url in wanted)
    with open(os.path.join(REPO, "web", "index.html")) as f:
        page = f.read()
    if PRELOADS_MARK not in page:
        raise ValueError("web/index.html has no %s line for the preload hints" % PRELOADS_MARK)
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(page.replace(PRELOADS_MARK + "\n", hints))


def copy_page_sources(out):
    for name in ("stream.js", "shell.js", "manifest.webmanifest"):
        shutil.copyfile(os.path.join(REPO, "web", name), os.path.join(out, name))
    shutil.rmtree(os.path.join(out, "icons"), ignore_errors=True)
    shutil.copytree(os.path.join(REPO, "web", "icons"), os.path.join(out, "icons"))


def listed_files(out):
    names = list(PAGE_FILES)
    for folder in ("packs", "icons"):
        names += sorted(folder + "/" + n for n in os.listdir(os.path.join(out, folder)) if not n.endswith((".br", ".gz")))
    return names


def write_worker(out):
    """sw.js: the worker's code with this build's files and their hashes; any
    changed file changes it, which is how the browser learns of an update."""
    files = []
    for name in listed_files(out):
        with open(os.path.join(out, name), "rb") as f:
            files.append([name, hashlib.sha256(f.read()).hexdigest()])
    version = hashlib.sha256(json.dumps(files).encode()).hexdigest()[:16]
    with open(os.path.join(REPO, "web", "sw.js")) as f:
        code = f.read()
    head = "const VERSION = %s;\nconst FILES = %s;\n" % (json.dumps(version), json.dumps(files))
    with open(os.path.join(out, "sw.js"), "w") as f:
        f.write(head + code)
    return version


def compress_all(out):
    """A .br and a .gz beside every file that compresses, for the server."""
    for folder, _, names in os.walk(out):
        for name in names:
            path = os.path.join(folder, name)
            if not name.endswith(COMPRESSED + (".js",)) or name.endswith((".br", ".gz")):
                continue
            if is_fresh(path + ".br", path) and is_fresh(path + ".gz", path):
                continue
            subprocess.run(["brotli", "-f", "-q", "11", "-o", path + ".br", path], check=True)
            with open(path, "rb") as f, open(path + ".gz", "wb") as g:
                g.write(gzip.compress(f.read(), compresslevel=9, mtime=0))


def is_fresh(copy, path):
    return os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(path)


def main():
    if sys.argv[1] == "--worker-only":
        out = sys.argv[2]
    else:
        stage_dir, config_file, out = sys.argv[1:4]
        copy_page_sources(out)
        write_page(write_packs(game_files(stage_dir, config_file), out), out)
    version = write_worker(out)
    compress_all(out)
    print("The page's files are in %s (version %s)" % (out, version))


if __name__ == "__main__":
    main()
