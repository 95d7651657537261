#!/usr/bin/env python3
"""The browser build's figures: the page's transfer size (gzip of ringtoss.wasm,
.js and .data, as a server compressing them would send them) and the time from
the start of loading to the first frame drawn, in headless Chromium from
127.0.0.1, each load with a fresh profile (nothing cached), the way a player
opens it: animation frames, no timer mode.

    page_bench.py [PAGE_DIR] [LOADS]     defaults: build/web, 5
"""
import gzip
import os
import statistics
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(REPO, "scripts", "web"))
from browser import Browser, PageServer  # noqa: E402

SIZE_GOAL_MB = 8.0
FIRST_FRAME_GOAL_S = 1.5
MB = 1_000_000


def transfer_size(page_dir):
    total = 0
    for name in ("ringtoss.wasm", "ringtoss.js", "ringtoss.data"):
        with open(os.path.join(page_dir, name), "rb") as f:
            raw = f.read()
        packed = len(gzip.compress(raw, compresslevel=9))
        total += packed
        print("  %-14s %7.2f MB raw  %7.2f MB gzip" % (name, len(raw) / MB, packed / MB))
    return total


def first_frame_seconds(url):
    with Browser() as browser:
        browser.navigate(url)
        ms = browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs", 60)
    if not ms:
        raise RuntimeError("the page drew no frame within a minute")
    return ms / 1000.0


def main():
    page_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build", "web"))
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    print("web page (%s)" % page_dir)
    total = transfer_size(page_dir)
    print("transfer size (gzip -9 of wasm + js + data): %.2f MB  (goal: under %.0f MB)" % (total / MB, SIZE_GOAL_MB))
    with PageServer(page_dir) as server:
        times = [first_frame_seconds(server.url + "index.html") for _ in range(loads)]
    print("load to first frame, headless Chromium, %d cold loads: median %.2f s, slowest %.2f s  (goal: under %.1f s)"
          % (loads, statistics.median(times), max(times), FIRST_FRAME_GOAL_S))


if __name__ == "__main__":
    main()
