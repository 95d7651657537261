#!/usr/bin/env python3
"""The browser build's test: serves the built page on 127.0.0.1, loads it in
headless Chromium in timer mode, plays the tutorial's first throw from a
scripted input, reloads the page and finds the save kept; then checks that the
first touch unlocks the sound and that a hidden tab pauses the game and its
sound; that the page is installable (Chromium's own manifest and
installability checks), starts offline once visited and saves a play there,
picks up a rebuilt page on its next start, and plays the same game on an
emulated phone as the desktop's headless run.

    web-test.py PAGE_DIR        (the output of `make web`, build/web)

Ends with the line "N passed, N failed"; exits 1 when a check failed.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, BrowserError, PageServer  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The reference screen and a fixed seed and clock: the run repeats the desktop's headless one.
RUN_QUERY = "timer=1&seed=1&size=1080x1920&clock=2026-01-05%2010:00:00"
FIRST_THROW = "checks/first-throw.txt"
SHARE_AND_REVIEW = "checks/share-and-review.txt"
SCREENSHOT = "/save/images/screenshot.png"  # where the share button leaves it, in the save folder
RUN_SECONDS = 120
READY_FRAMES = 150  # after the tutorial's start: it is up and its ring waits
DESKTOP_BUILDS = ("build/ringtoss", "build-release/ringtoss")

# The worker of this build is in charge of the page.
SERVICE_WORKER_READY = """navigator.serviceWorker.getRegistration().then((r) =>
  !!(r && r.active && r.active.state === 'activated' && navigator.serviceWorker.controller))"""
UPDATE_WAITING = "navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))"

# The save as IndexedDB holds it: IDBFS keeps each file under its path in the
# database named after the mount point.
STORED_BYTES = """new Promise((resolve) => {
  const open = indexedDB.open('/save');
  open.onerror = () => resolve(-1);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/prefs.sqlite3');
    get.onsuccess = () => resolve(get.result && get.result.contents ? get.result.contents.length : 0);
    get.onerror = () => resolve(-1);
  };
})"""

# Makes the page look hidden (or shown again) to everything that asks, and tells it.
SET_HIDDEN = """((hidden) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => hidden ? 'hidden' : 'visible' });
  document.dispatchEvent(new Event('visibilitychange'));
  return true;
})(%s)"""


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def expect(self, condition, what, detail=""):
        if condition:
            self.passed += 1
            print("ok    " + what)
        else:
            self.failed += 1
            print("FAIL  " + what + (": " + str(detail) if detail else ""))
        return condition


def serve_root(page_dir):
    """The built page and the checks' input scripts, side by side."""
    root = tempfile.mkdtemp(prefix="ringtoss-web-test-")
    for name in os.listdir(page_dir):
        os.symlink(os.path.join(page_dir, name), os.path.join(root, name))
    os.symlink(os.path.join(REPO, "web", "checks"), os.path.join(root, "checks"))
    return root


def run_scripted(browser, checks, url, label):
    """Loads `url` and waits for its scripted run to end; its final state."""
    browser.navigate(url)
    ended = browser.wait_for("window.ringtoss && ringtoss.page.exitCode !== null", RUN_SECONDS)
    checks.expect(ended, label + ": the scripted run ends")
    if not ended:
        return None
    checks.expect(browser.evaluate("ringtoss.page.exitCode") == 0, label + ": with exit code 0")
    return browser.evaluate("ringtoss.state()")


def first_throw_and_reload(browser, base, checks):
    url = base + "index.html?" + RUN_QUERY + "&input=" + FIRST_THROW
    state = run_scripted(browser, checks, url, "first load")
    if not state:
        return
    checks.expect(browser.evaluate("ringtoss.page.storeBytesAtLoad") == 0, "first load: a fresh profile has no save")
    checks.expect(state["scene"] == "Tutorial", "first load: the game starts in the tutorial", state["scene"])
    tutorial = state.get("TutorialManager", {})
    checks.expect(tutorial.get("SuccessCount") == 1, "first load: the first throw lands", tutorial)
    checks.expect(state["errors"] == [], "first load: no errors logged", state["errors"])
    checks.expect(state["player"] is not None, "first load: the player record is saved")

    synced = browser.wait_for("ringtoss.isSaveSynced() && ringtoss.page.syncsDone > 0", 10)
    checks.expect(synced and browser.evaluate("ringtoss.page.syncError") is None, "the save is synced to IndexedDB")
    stored = browser.evaluate(STORED_BYTES)
    checks.expect(stored and stored > 0, "IndexedDB holds the store file", stored)

    browser.evaluate("window.isBeforeReload = true")
    browser.reload()
    reloaded = browser.wait_for("!window.isBeforeReload && window.ringtoss && ringtoss.page.exitCode !== null",
                                RUN_SECONDS)
    checks.expect(reloaded, "reload: the scripted run ends")
    if not reloaded:
        return
    again = browser.evaluate("ringtoss.state()")
    at_load = browser.evaluate("ringtoss.page.storeBytesAtLoad")
    checks.expect(at_load == stored, "reload: the store is read back from IndexedDB", (at_load, stored))
    checks.expect(again["player"] == state["player"], "reload: the player record is kept",
                  json.dumps(again["player"]))
    checks.expect(again["errors"] == [], "reload: no errors logged", again["errors"])


def touch(browser, x, y):
    browser.call("Input.dispatchTouchEvent", session=True, type="touchStart", touchPoints=[{"x": x, "y": y}])
    browser.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])


def sound_and_hidden_tab(browser, base, checks):
    browser.navigate(base + "index.html?" + RUN_QUERY)
    if not checks.expect(browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs", 60), "the page draws"):
        return
    sound = "Module.SDL2.audioContext.state"
    checks.expect(browser.evaluate(sound) == "suspended", "sound starts suspended", browser.evaluate(sound))
    touch(browser, 2, 2)  # in the letterbox's bar, where the game has nothing to press
    unlocked = browser.wait_for(sound + " === 'running' && ringtoss.page.isAudioUnlocked", 5)
    checks.expect(unlocked, "the first touch unlocks the sound", browser.evaluate(sound))

    def frame():
        return browser.evaluate("ringtoss.state().frame")
    browser.evaluate(SET_HIDDEN % "true")
    paused_at = frame()
    time.sleep(1.0)
    checks.expect(frame() == paused_at, "a hidden tab runs no frames", (paused_at, frame()))
    checks.expect(browser.wait_for(sound + " === 'suspended'", 5), "a hidden tab is silent")
    browser.evaluate(SET_HIDDEN % "false")
    resumed = browser.wait_for("ringtoss.state().frame > %d" % (paused_at + 10), 10)
    checks.expect(resumed, "the game goes on when the tab is shown again")
    checks.expect(browser.wait_for(sound + " === 'running'", 5), "and so does its sound")


def finger_throws_the_ring(browser, base, checks):
    """The first throw again, by a finger on the canvas: the browser's touch
    events through SDL and the desktop's pointer path, letterboxed."""
    browser.call("Emulation.setTouchEmulationEnabled", session=True, enabled=True, maxTouchPoints=5)
    browser.navigate(base + "index.html?" + RUN_QUERY)
    if not checks.expect(browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs", 60), "the page draws"):
        return
    checks.expect(swipe_first_throw(browser), "a finger's swipe throws the first ring onto its prize",
                  browser.evaluate("ringtoss.state().TutorialManager"))


def swipe_first_throw(browser, tries=3):
    """The scripted first throw's swipe by a finger, once the tutorial waits; whether it landed.
    A flick's speed in game frames hangs on how fast the protocol's events reach the page
    between frames, so a throw that falls short is thrown again, as a player would."""
    # Frames run while the first scene waits for its files: count from the tutorial's start.
    browser.wait_for("ringtoss.state().scene === 'Tutorial'", 60)
    started = browser.evaluate("ringtoss.state().frame")
    browser.wait_for("ringtoss.state().frame > %d" % (started + READY_FRAMES), 30)
    width, height = browser.evaluate("[innerWidth, innerHeight]")
    scale = min(width / 1080, height / 1920)
    def on_page(x, y):
        return {"x": (width - 1080 * scale) / 2 + x * scale, "y": (height - 1920 * scale) / 2 + y * scale}
    for _ in range(tries):
        # In the few steps the page takes in a quick flick; 310 px up is the middle lane's length,
        # where the tutorial's first prize stands.
        browser.call("Input.dispatchTouchEvent", session=True, type="touchStart", touchPoints=[on_page(540, 1600)])
        for y in (1497, 1393, 1290):
            browser.call("Input.dispatchTouchEvent", session=True, type="touchMove", touchPoints=[on_page(540, y)])
        browser.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])
        if browser.wait_for("ringtoss.state().TutorialManager.SuccessCount === 1", 8):
            return True
    return False


def first_visit(browser, url, checks, label):
    """Opens the page and waits for its worker to have cached this build."""
    browser.navigate(url)
    drew = browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs", 60)
    ready = drew and browser.wait_for(SERVICE_WORKER_READY, 90)
    return checks.expect(ready, label + ": the page draws and its service worker caches it and takes charge",
                         browser.evaluate("window.ringtoss && ringtoss.page.serviceWorker"))


def install_criteria(browser, base, checks):
    if not first_visit(browser, base + "index.html?" + RUN_QUERY, checks, "install"):
        return
    manifest = browser.call("Page.getAppManifest", session=True)
    checks.expect(not manifest.get("errors"), "install: the manifest parses without errors", manifest.get("errors"))
    data = json.loads(manifest.get("data") or "{}")
    icons = {(icon.get("sizes"), icon.get("purpose", "any")) for icon in data.get("icons", [])}
    checks.expect({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")} <= icons,
                  "install: icons of 192 and 512 pixels and a maskable one", icons)
    checks.expect(data.get("display") in ("fullscreen", "standalone") and data.get("orientation") == "portrait"
                  and data.get("short_name") and data.get("theme_color") and data.get("background_color"),
                  "install: full screen, upright, named and coloured", data)
    errors = browser.call("Page.getInstallabilityErrors", session=True).get("installabilityErrors")
    checks.expect(errors == [], "install: Chromium finds no installability errors", errors)
    touch_icon = browser.evaluate(
        "fetch(document.querySelector('link[rel=apple-touch-icon]').href).then((r) => r.ok && r.headers.get('Content-Type'))")
    checks.expect(touch_icon == "image/png", "install: Safari's home-screen icon is there", touch_icon)
    caches = browser.evaluate("caches.keys()")
    checks.expect(len(caches) == 1 and caches[0].startswith("ringtoss-"), "install: one cache, of this build", caches)


def offline_start_with_a_save(page_dir, checks):
    """After a first visit the server is gone and the network cut: the page
    starts from the worker's cache, and a play there is saved."""
    with Browser() as browser:
        root = serve_root(page_dir)
        with PageServer(root) as server:
            url = server.url + "index.html?" + RUN_QUERY
            if not first_visit(browser, url, checks, "offline"):
                return
            # The save of that visit goes (on a page of the site without the game), so
            # that the save made offline is the first there is.
            browser.navigate(server.url + "manifest.webmanifest")
            browser.wait_for("location.pathname.endsWith('.webmanifest')", 10)
            browser.evaluate("new Promise((done) => { const d = indexedDB.deleteDatabase('/save'); "
                             "d.onsuccess = d.onerror = d.onblocked = () => done(true); })")
        shutil.rmtree(root)
        browser.set_network(offline=True)
        browser.navigate(url)
        started = browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs", 60)
        if not checks.expect(started, "offline: a reload starts the game"):
            return
        checks.expect(swipe_first_throw(browser), "offline: a finger's throw lands")
        synced = browser.wait_for("ringtoss.isSaveSynced() && ringtoss.page.syncsDone > 0", 10)
        state = browser.evaluate("ringtoss.state()")
        stored = browser.evaluate(STORED_BYTES)
        checks.expect(synced and state["player"] is not None and stored > 0,
                      "offline: the play is saved to IndexedDB", (synced, stored))
        checks.expect(state["errors"] == [], "offline: no errors logged", state["errors"])
        browser.navigate(url)
        again = browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs && ringtoss.state()", 60)
        checks.expect(again and browser.evaluate("ringtoss.page.storeBytesAtLoad") == stored and
                      again["player"] == state["player"], "offline: the next start finds that save")


def update_on_next_start(page_dir, checks):
    """A rebuilt page with a changed file: the running page keeps its build,
    the next start runs the new one, and the old build's cache is gone."""
    root = tempfile.mkdtemp(prefix="ringtoss-web-update-")
    page = os.path.join(root, "page")
    shutil.copytree(page_dir, page)
    try:
        with PageServer(page) as server, Browser() as browser:
            url = server.url + "index.html?" + RUN_QUERY
            if not first_visit(browser, url, checks, "update"):
                return
            before = browser.evaluate("caches.keys()")
            with open(os.path.join(page, "shell.js"), "a") as f:
                f.write("\nwindow.ringtossBuildMark = 'rebuilt';\n")
            subprocess.run([sys.executable, os.path.join(REPO, "scripts", "web", "make-page.py"), "--worker-only",
                            page], check=True, stdout=subprocess.DEVNULL)
            # A start of the page looks for a new build (its registration of the worker does).
            browser.navigate(url)
            browser.wait_for("window.ringtoss && ringtoss.page.serviceWorker === 'registered'", 60)
            waiting = browser.wait_for(UPDATE_WAITING, 120)
            checks.expect(waiting, "update: the browser installs the rebuilt page beside the running one")
            browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs", 60)
            checks.expect(browser.evaluate("window.ringtossBuildMark") is None,
                          "update: a page started before it is served its own build whole")
            browser.reopen()
            # A player's next start comes after the closed page's last requests have ended.
            checks.expect(browser.wait_for_waiting_worker_to_start(),
                          "update: once the page is closed, the rebuilt page's worker takes over")
            browser.navigate(url)
            started = browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs", 60)
            checks.expect(started and browser.evaluate("window.ringtossBuildMark") == "rebuilt",
                          "update: the next start runs the rebuilt page")
            after = browser.wait_for("caches.keys().then((k) => k.length === 1 && k)", 10)
            checks.expect(after and after != before, "update: the old build's cache is deleted", (before, after))
    finally:
        shutil.rmtree(root)


def scene_waits_for_its_files(browser, base, checks):
    """A skin's pack that cannot be downloaded: the first scene waits, the
    page says so over a progress bar, and the game starts once the network is back."""
    browser.call("Network.enable", session=True)
    browser.call("Network.setBlockedURLs", session=True, urls=["*skin-1001.*"])
    browser.navigate(base + "index.html?" + RUN_QUERY)
    said = browser.wait_for("document.getElementById('progress').style.display === 'block' && "
                            "document.getElementById('status').textContent === 'Waiting for the network…'", 60)
    checks.expect(said, "a pack that fails: the page shows its progress and says it waits for the network",
                  browser.evaluate("document.getElementById('status').textContent"))
    state = browser.evaluate("ringtoss.state()")
    checks.expect(browser.evaluate("ringtoss.page.firstFrameMs") is None and state and state["scene"] == "Empty",
                  "a pack that fails: the first scene is not built without its pictures", state and state["scene"])
    browser.call("Network.setBlockedURLs", session=True, urls=[])
    started = browser.wait_for("ringtoss.page.firstFrameMs && ringtoss.state().scene === 'Tutorial'", 60)
    state = browser.evaluate("ringtoss.state()")
    checks.expect(started and state["errors"] == [] and
                  browser.evaluate("document.getElementById('progress').style.display") == "none",
                  "a pack that fails: once it comes, the tutorial starts and the bar goes", state["errors"])


def desktop_player_record(folder):
    """The first throw's "player" record from the desktop's headless run, or None without a desktop build."""
    binary = next((os.path.join(REPO, b) for b in DESKTOP_BUILDS if os.path.exists(os.path.join(REPO, b))), None)
    if not binary:
        return None
    state = os.path.join(folder, "state.json")
    subprocess.run([binary, "--headless", "--seed", "1", "--size", "1080x1920", "--clock", "2026-01-05 10:00:00",
                    "--data-dir", folder, "--input", os.path.join(REPO, "web", FIRST_THROW), "--state", state],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(state) as f:
        return json.load(f)["player"]


def same_game_on_a_phone(browser, base, checks):
    """The same scripted input and seed on an emulated phone (slowed, on mobile
    data) and in the desktop's headless run give the same player record."""
    folder = tempfile.mkdtemp(prefix="ringtoss-desktop-run-")
    try:
        desktop = desktop_player_record(folder)
    finally:
        shutil.rmtree(folder)
    if not checks.expect(desktop is not None, "phone: a desktop build to compare with (make build-test)"):
        return
    browser.emulate_phone()
    state = run_scripted(browser, checks, base + "index.html?" + RUN_QUERY + "&input=" + FIRST_THROW, "phone")
    if state:
        checks.expect(state["player"] == desktop, "phone: the same player record as the desktop's headless run",
                      (state["player"], desktop))


def browser_language(browser, base, checks):
    """The page speaks the browser's first language unless the query names one,
    and a Japanese browser gets the Japanese cadence of interstitials too."""
    browser.call("Emulation.setUserAgentOverride", session=True, userAgent=browser.evaluate("navigator.userAgent"),
                 acceptLanguage="ja-JP,en")
    for query, language, every in (("", "ja", 5), ("&lang=en-GB", "en", 3)):
        browser.navigate(base + "index.html?" + RUN_QUERY + query)
        if not checks.expect(browser.wait_for("window.ringtoss && ringtoss.page.firstFrameMs", 60), "the page draws"):
            return
        browser.wait_for("ringtoss.state().frame > 30", 30)  # the managers are up
        state = browser.evaluate("ringtoss.state()")
        ads = state.get("AdManager", {})
        checks.expect(state.get("language") == language and ads.get("InterstitialNeedCount") == every,
                      "language (%s): the texts in %s, an interstitial every %d"
                      % (query.lstrip("&") or "the browser's", language, every),
                      [state.get("language"), ads])


# Stands in for the browser's share sheet and new windows, recording what they get.
RECORD_SERVICES = """
window.recorded = { shared: [], opened: [], downloaded: [] };
navigator.canShare = (data) => !!(data && data.files);
navigator.share = (data) => {
  const file = data.files[0];
  return file.arrayBuffer().then((bytes) => {
    const signature = Array.from(new Uint8Array(bytes.slice(1, 4))).map((c) => String.fromCharCode(c)).join('');
    recorded.shared.push({ text: data.text, url: data.url, name: file.name, type: file.type, signature: signature });
  });
};
window.open = (url) => { recorded.opened.push(url); return null; };
HTMLAnchorElement.prototype.click = function () { recorded.downloaded.push(this.download); };
"""


def share_and_review(browser, base, checks):
    browser.call("Page.addScriptToEvaluateOnNewDocument", session=True, source=RECORD_SERVICES)
    state = run_scripted(browser, checks, base + "index.html?" + RUN_QUERY + "&scene=Title&input=" + SHARE_AND_REVIEW,
                         "title")
    if not state:
        return
    shared = browser.evaluate("recorded.shared")
    checks.expect(len(shared) == 1 and shared[0]["signature"] == "PNG" and shared[0]["url"],
                  "share: the share sheet gets the screenshot and the link", shared)
    opened = browser.evaluate("recorded.opened")
    checks.expect(len(opened) == 1 and opened[0].startswith("http"), "review: the store page opens", opened)
    # Without a share sheet that takes files, the screenshot is downloaded.
    browser.evaluate("navigator.canShare = undefined; navigator.share = undefined; true")
    browser.evaluate("Module.ringtossPage.share('text', 'https://example.com', '%s')" % SCREENSHOT)
    downloaded = browser.evaluate("recorded.downloaded")
    checks.expect(downloaded == ["ringtoss.png"], "share: with no share sheet the screenshot downloads", downloaded)


def bad_queries_are_refused(browser, base, checks):
    """What a link can put in the query: an input script from another site
    is never fetched, and a bad option stops the game with a word on the page."""
    cases = [("input=http://127.0.0.2:9/first-throw.txt", "an input script from another site is refused"),
             ("seed=-1", "a bad option is refused")]
    for query, what in cases:
        browser.navigate(base + "index.html?timer=1&" + query)
        ended = browser.wait_for("window.ringtoss && ringtoss.page.exitCode !== null", 30)
        checks.expect(ended and browser.evaluate("ringtoss.page.exitCode") == 2 and
                      browser.evaluate("ringtoss.page.firstFrameMs") is None, what + ": the game does not start")
        status = browser.evaluate("document.getElementById('status').textContent")
        checks.expect("could not start" in status, what + ": the page says so", status)


def main():
    page_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build", "web"))
    checks = Checks()
    if not os.path.exists(os.path.join(page_dir, "ringtoss.wasm")):
        print("No page in %s: run make web first" % page_dir)
        return 2
    root = serve_root(page_dir)
    with PageServer(root) as server:
        checks_in_order = (first_throw_and_reload, finger_throws_the_ring, sound_and_hidden_tab, share_and_review,
                           bad_queries_are_refused, browser_language, install_criteria, scene_waits_for_its_files,
                           same_game_on_a_phone)
        for check in checks_in_order:
            try:
                with Browser() as browser:
                    check(browser, server.url, checks)
                    errors = [text for kind, text in browser.console if kind == "exception"]
                    checks.expect(not errors, check.__name__ + ": no script errors on the page", errors[:3])
            except BrowserError as error:
                checks.expect(False, check.__name__, error)
    for check in (offline_start_with_a_save, update_on_next_start):
        try:
            check(page_dir, checks)
        except BrowserError as error:
            checks.expect(False, check.__name__, error)
    shutil.rmtree(root)  # the links only
    print("web-test: %d passed, %d failed" % (checks.passed, checks.failed))
    return 0 if checks.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
