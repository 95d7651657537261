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
  frame) over 30 s of a main game played by the built-in player (--autoplay)
  from a fixed seed, with the level it reached;
- without emulation, from 127.0.0.1: the time to the first frame, cold.

    page_bench.py [PAGE_DIR] [LOADS]     defaults: build/web, 3
"""
import os
import statistics
import sys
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


# Every animation frame's time from the one before, from now on.
COLLECT_FRAMES = """(() => {
  window.frameTimes = [];
  let last = null;
  const step = (now) => { if (last !== null) frameTimes.push(now - last); last = now; requestAnimationFrame(step); };
  requestAnimationFrame(step);
  return true;
})()"""
PLAY_SECONDS = 30


def play_frame_times(url):
    """Frame times over a play by the built-in player on the emulated phone; and the level it reached."""
    with Browser() as browser:
        browser.emulate_phone()
        browser.navigate(url + "?seed=1&scene=MainGame&autoplay=1")
        if not browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs && "
                                "ringtoss.state().scene === 'MainGame'", 180):
            raise RuntimeError("the main game did not start")
        browser.evaluate(COLLECT_FRAMES)
        time.sleep(PLAY_SECONDS)
        times = browser.evaluate("frameTimes")
        level = browser.evaluate("ringtoss.state().MainGameManager.Difficulty")
    return sorted(times), level


def percentile(values, share):
    return values[min(len(values) - 1, int(share * len(values)))]


def plain_cold_seconds(url):
    with Browser() as browser:
        browser.navigate(url)
        return browser.wait_for(FIRST_FRAME, 60) / 1000


def main():
    page_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build", "web"))
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    print("web page (%s)" % page_dir)
    total = whole_game(page_dir)
    print("whole game as served: %.2f MB  (goal: at most %.1f MB)" % (total / MB, WHOLE_GAME_GOAL_MB))
    formats = os.path.join(REPO, "build-web", "formats.txt")
    if os.path.exists(formats):
        print("pictures by format (bytes; the stage keeps the smaller of each picture):")
        with open(formats) as f:
            print("".join("  " + line for line in f))
    with PageServer(page_dir) as server:
        url = server.url + "index.html"
        runs = [phone_loads(url) for _ in range(loads)]
        plain = [plain_cold_seconds(url) for _ in range(loads)]
        frames, level = play_frame_times(url)
    cold_bytes = statistics.median(r[0] for r in runs)
    print("phone, bytes before the first drawn frame: %.2f MB cold, %.2f MB from the cache  (goal: at most %.1f MB)"
          % (cold_bytes / MB, statistics.median(r[2] for r in runs) / MB, FIRST_FRAME_BYTES_GOAL_MB))
    for label, index, goal in (("cold", 1, COLD_GOAL_S), ("from the cache", 3, CACHED_GOAL_S)):
        times = [r[index] for r in runs]
        print("phone, first drawn frame %s, %d loads: median %.2f s, slowest %.2f s  (goal: within %.1f s)"
              % (label, loads, statistics.median(times), max(times), goal))
    print("phone, %d s of a play by the built-in player (level %s reached): %d frames, frame time median %.1f ms, "
          "95th percentile %.1f ms  (goal at level 12: within 16.7 ms)"
          % (PLAY_SECONDS, level, len(frames), statistics.median(frames), percentile(frames, 0.95)))
    print("no emulation, 127.0.0.1, first drawn frame cold, %d loads: median %.2f s, slowest %.2f s"
          % (loads, statistics.median(plain), max(plain)))


if __name__ == "__main__":
    main()
