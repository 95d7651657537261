#!/usr/bin/env python3
"""The browser build's figures, in headless Chromium on a page served as a
compressing web server would serve it (scripts/web/page_server.py):

- the whole game as served (brotli where it helps), and what each picture
  format would weigh (the asset stage's measurement);
- on an emulated mid-range phone (393 x 852 at a device scale factor of 3,
  touch, CPU slowed 4 x, 9 Mbps down with 150 ms latency): the bytes that
  came over the network before the first drawn frame, and the time to that
  frame, cold (a fresh profile) and from the service worker's cache (the
  next start of the same profile);
- on the emulated phone, the frame times (animation frame to animation
  frame) over 30 s of a main game at level 12, played by a scripted input
  (level12.txt beside this file) from a fixed seed; beside them, the same
  figures of the plain WebGL page (replay/): a level-12 frame of that play,
  recorded on the page as a draw list, drawn again on every frame by
  nothing but the same SDL build and WebGL, the same canvas on the same
  emulated phone. It leaves out all the game decides and steps (physics,
  tweens, layout, the draw order, the sound), and the game's own cost is the
  ratio of the two;
- without emulation, from 127.0.0.1: the time to the first frame, cold.

    page_bench.py [PAGE_DIR] [LOADS] [WEB_BUILD]     defaults: build/web, 3, build-web

The frame part needs the plain page built into WEB_BUILD (make web-bench
builds it). LOADS 0 leaves the loads out and times the frames alone.
"""
import base64
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(REPO, "scripts", "web"))
from browser import Browser, PageServer  # noqa: E402

MB = 1_000_000
WHOLE_GAME_GOAL_MB = 6.0
FIRST_FRAME_BYTES_GOAL_MB = 2.5
COLD_GOAL_S, CACHED_GOAL_S = 3.5, 1.5
FIRST_FRAME = "window.ringtoss && ringtoss.page.firstFrameMs"
WORKER_READY = """navigator.serviceWorker.getRegistration().then((r) =>
  !!(r && r.active && r.active.state === 'activated' && navigator.serviceWorker.controller))"""


def served_size(path):
    for suffix in (".br", ".gz"):
        if os.path.exists(path + suffix):
            return os.path.getsize(path + suffix)
    return os.path.getsize(path)


def whole_game(page_dir):
    """Every file the service worker keeps, as the server sends it."""
    listed = {}
    for folder, _, names in os.walk(page_dir):
        for name in names:
            if name.endswith((".br", ".gz")):
                continue
            path = os.path.join(folder, name)
            group = os.path.relpath(path, page_dir).split(os.sep)[0]
            if group == "packs":
                group = "packs/" + name.split(".")[0]
                group = group if group in ("packs/boot", "packs/thumbnails") else "packs/skin-*"
            listed[group] = listed.get(group, 0) + served_size(path)
    for group in sorted(listed):
        print("  %-20s %6.2f MB" % (group, listed[group] / MB))
    return sum(listed.values())


def phone_loads(url):
    """The first frame's bytes and time on an emulated phone, cold and then from the cache."""
    with Browser() as browser:
        browser.emulate_phone()
        browser.navigate(url)
        cold_ms = browser.wait_for(FIRST_FRAME, 120)
        cold_bytes = browser.evaluate("ringtoss.page.bytesBeforeFirstFrame")
        if not cold_ms or not browser.wait_for(WORKER_READY, 240):
            raise RuntimeError("the page drew no frame, or its worker never took charge")
        browser.reopen()
        browser.emulate_phone()
        browser.navigate(url)
        cached_ms = browser.wait_for(FIRST_FRAME, 120)
        cached_bytes = browser.evaluate("ringtoss.page.bytesBeforeFirstFrame")
    return cold_bytes, cold_ms / 1000, cached_bytes, cached_ms / 1000


# Every animation frame's time from the one before, for the given time.
COLLECT_FRAMES = """((ms) => {
  window.frameTimes = [];
  window.isTimed = false;
  let last = null;
  const end = performance.now() + ms;
  const step = (now) => {
    if (last !== null) frameTimes.push(now - last);
    last = now;
    if (now < end) requestAnimationFrame(step); else isTimed = true;
  };
  requestAnimationFrame(step);
  return true;
})(%d)"""
PLAY_SECONDS = 30
ROUNDS = 3  # the game and the plain page take turns, PLAY_SECONDS / ROUNDS each
LEVEL = 12
HERE = os.path.dirname(os.path.abspath(__file__))
# The scripted play and its screen (make-level12-input.py made the input for them).
SCREEN = "886x1920"  # the emulated phone's: 393 x 852 at 3, at most 1920 tall
PLAY_QUERY = "?timer=1&seed=1&clock=2026-01-05%2010:00:00&scene=MainGame&size=" + SCREEN + "&input=bench/level12.txt"
PAST_BANNER_FRAMES = 180
LEVEL_NOW = "(() => { const s = ringtoss.state(); return s && s.MainGameManager ? s.MainGameManager.Difficulty : 0; })()"


def serve_root(page_dir, web_build):
    """The built page, the bench's input beside it, and the plain page with its frame's files in replay/."""
    root = tempfile.mkdtemp(prefix="ringtoss-page-bench-")
    for name in os.listdir(page_dir):
        os.symlink(os.path.join(page_dir, name), os.path.join(root, name))
    os.mkdir(os.path.join(root, "bench"))
    os.symlink(os.path.join(HERE, "level12.txt"), os.path.join(root, "bench", "level12.txt"))
    replay = os.path.join(root, "replay")
    os.mkdir(replay)
    shutil.copy(os.path.join(HERE, "replay", "index.html"), replay)
    for name in ("replay.js", "replay.wasm"):
        built = os.path.join(web_build, name)
        if not os.path.exists(built):
            raise RuntimeError("no plain page in %s: make web-bench builds it" % web_build)
        shutil.copy(built, replay)
    return root


def play_to_level(browser, url):
    """The scripted play, back to back until it reaches level 12 and is past
    its banner: on a small canvas at full CPU, as on the phone it would take many minutes. The game's
    screen is the phone's all along (the query's size), so the play is the
    same; the phone's emulation comes back at level 12. The frame it did."""
    browser.emulate_phone()
    browser.call("Emulation.setDeviceMetricsOverride", session=True, width=131, height=284, deviceScaleFactor=1,
                 mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})
    browser.call("Emulation.setCPUThrottlingRate", session=True, rate=1)
    browser.navigate(url + PLAY_QUERY)
    if not browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs && %s >= %d" % (LEVEL_NOW, LEVEL), 240,
                            poll=0.5):
        raise RuntimeError("the scripted play did not reach level %d (level %s, page %s)"
                           % (LEVEL, browser.evaluate(LEVEL_NOW), browser.evaluate("ringtoss.page")))
    reached = browser.evaluate("ringtoss.state().frame")
    # Past the level's banner (1.6 s), which would fill most of the timed frames.
    if not browser.wait_for("ringtoss.state().frame >= %d" % (reached + PAST_BANNER_FRAMES), 60, poll=0.5):
        raise RuntimeError("the scripted play stopped at level %d" % LEVEL)
    return reached


def timed_frames(browser, seconds):
    """Animation frame to animation frame for `seconds`, after one to settle."""
    time.sleep(1)
    browser.evaluate(COLLECT_FRAMES % (seconds * 1000))
    if not browser.wait_for("isTimed", seconds + 30):
        raise RuntimeError("the page stopped drawing")
    return browser.evaluate("frameTimes")


def set_paused(browser, is_paused):
    """A page whose main loop is paused draws nothing, so the other one is timed alone."""
    browser.evaluate("Module.%s()" % ("pauseMainLoop" if is_paused else "resumeMainLoop"))


def game_at_level(browser, url, root):
    """The game at level 12 on the emulated phone, paced by the display from
    there on (each frame still 1/60 s of game time, so the play stays the
    scripted one), its next frame recorded for the plain page; the frame at
    which level 12 began."""
    reached = play_to_level(browser, url)
    browser.emulate_phone()
    browser.evaluate("ringtoss.paceByDisplay()")
    record_frame(browser, os.path.join(root, "replay", "list"))
    return reached


def check_still_at_level(browser):
    state = browser.evaluate("ringtoss.state()")
    manager = state.get("MainGameManager") or {}
    if state["scene"] != "MainGame" or manager.get("Difficulty") != LEVEL or manager.get("IsGameEnd"):
        raise RuntimeError("the timed play left level %d: scene %s, level %s, ended %s"
                           % (LEVEL, state["scene"], manager.get("Difficulty"), manager.get("IsGameEnd")))
    return state


def plain_page(browser, url):
    """The plain page drawing the recorded frame, on the same emulated phone."""
    browser.emulate_phone()
    browser.navigate(url + "replay/index.html?size=" + SCREEN)
    if not browser.wait_for("window.replay && (replay.error || (replay.isDrawing && Module._replay_frames() > 10))",
                            120):
        raise RuntimeError("the plain page drew nothing")
    if browser.evaluate("replay.error"):
        raise RuntimeError("the plain page: " + browser.evaluate("replay.error"))


def frame_times(url, root):
    """Both pages' frame times, in turns, so that the machine's load falls on both alike."""
    with Browser() as game, Browser() as plain:
        reached = game_at_level(game, url + "index.html", root)
        set_paused(game, True)
        plain_page(plain, url)
        set_paused(plain, True)
        game_times, plain_times, before = [], [], None
        for _ in range(ROUNDS):
            for browser, times in ((game, game_times), (plain, plain_times)):
                set_paused(browser, False)
                if before is None:
                    before = game.evaluate("ringtoss.state().frame")
                times += timed_frames(browser, PLAY_SECONDS / ROUNDS)
                set_paused(browser, True)
        set_paused(game, False)
        state = check_still_at_level(game)
        return sorted(game_times), sorted(plain_times), reached, state["frame"] - before, state["errors"]


# A file of the page's file system, base64.
READ_FILE = """((path) => {
  const bytes = FS.readFile(path);
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(text);
})(%s)"""
RECORD_TO = "/tmp/frame"


def record_frame(browser, out):
    """The game's next frame recorded on the page as a draw list, copied with
    every picture it draws (the page's own files) into `out` for the plain page."""
    browser.evaluate("ringtoss.recordFrame(%s)" % json.dumps(RECORD_TO))
    if not browser.wait_for("FS.analyzePath(%s).exists" % json.dumps(RECORD_TO + "/draws.txt"), 60):
        raise RuntimeError("the page recorded no frame")
    names, lines = [], []
    for line in read_page_file(browser, RECORD_TO + "/draws.txt").decode().splitlines():
        if line.startswith("picture "):
            _, number, path = line.split(" ", 2)
            name = "pictures/%s%s" % (number, os.path.splitext(path)[1])
            os.makedirs(os.path.join(out, "pictures"), exist_ok=True)
            with open(os.path.join(out, name), "wb") as f:
                f.write(read_page_file(browser, path))
            names.append(name)
            line = "picture %s /list/%s" % (number, name)
        lines.append(line)
    with open(os.path.join(out, "draws.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(out, "files.txt"), "w") as f:
        f.write("\n".join(["draws.txt"] + names) + "\n")


def read_page_file(browser, path):
    return base64.b64decode(browser.evaluate(READ_FILE % json.dumps(path)))


def percentile(values, share):
    return values[min(len(values) - 1, int(share * len(values)))]


def plain_cold_seconds(url):
    with Browser() as browser:
        browser.navigate(url)
        return browser.wait_for(FIRST_FRAME, 60) / 1000


def main():
    page_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build", "web"))
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    web_build = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else os.path.join(REPO, "build-web"))
    print("web page (%s)" % page_dir)
    total = whole_game(page_dir)
    print("whole game as served: %.2f MB  (goal: at most %.1f MB)" % (total / MB, WHOLE_GAME_GOAL_MB))
    formats = os.path.join(web_build, "formats.txt")
    if os.path.exists(formats):
        print("pictures by format (bytes; the stage keeps the smallest form of each picture that passes its bound):")
        with open(formats) as f:
            print("".join("  " + line for line in f))
    root = serve_root(page_dir, web_build)
    try:
        with PageServer(root) as server:
            if loads:
                print_loads(server.url + "index.html", loads)
            print_frames(server.url, root)
    finally:
        shutil.rmtree(root)


def print_loads(url, loads):
    runs = [phone_loads(url) for _ in range(loads)]
    plain = [plain_cold_seconds(url) for _ in range(loads)]
    cold_bytes = statistics.median(r[0] for r in runs)
    print("phone, bytes before the first drawn frame: %.2f MB cold, %.2f MB from the cache  (goal: at most %.1f MB)"
          % (cold_bytes / MB, statistics.median(r[2] for r in runs) / MB, FIRST_FRAME_BYTES_GOAL_MB))
    for label, index, goal in (("cold", 1, COLD_GOAL_S), ("from the cache", 3, CACHED_GOAL_S)):
        times = [r[index] for r in runs]
        print("phone, first drawn frame %s, %d loads: median %.2f s, slowest %.2f s  (goal: within %.1f s)"
              % (label, loads, statistics.median(times), max(times), goal))
    print("no emulation, 127.0.0.1, first drawn frame cold, %d loads: median %.2f s, slowest %.2f s"
          % (loads, statistics.median(plain), max(plain)), flush=True)


def print_frames(url, root):
    frames, replayed, reached, game_frames, errors = frame_times(url, root)
    game_p95, plain_p95 = percentile(frames, 0.95), percentile(replayed, 0.95)
    print("phone, %d s at level %d, in %d turns each (reached at frame %d by the scripted play; %d game frames "
          "over its turns; %d errors logged):" % (PLAY_SECONDS, LEVEL, ROUNDS, reached, game_frames, len(errors)))
    print("  the game                %4d frames, frame time median %6.1f ms, 95th percentile %6.1f ms"
          % (len(frames), statistics.median(frames), game_p95))
    print("  plain WebGL, its frame  %4d frames, frame time median %6.1f ms, 95th percentile %6.1f ms"
          % (len(replayed), statistics.median(replayed), plain_p95))
    print("  ratio of the 95th percentiles: %.2f  (goal: the game's within 16.7 ms, or where the plain page's "
          "is over it, within 1.2 x)" % (game_p95 / plain_p95))

if __name__ == "__main__":
    main()
