"""Headless Chromium driven over the DevTools protocol on a pipe, for the
page's test and benchmark (which serve the page with page_server.py).
Standard library only: the protocol's messages go NUL-terminated over file
descriptors 3 and 4.
"""
import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time

from page_server import PageServer  # noqa: F401  (the test and bench serve through it)

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
    "--disable-component-update", "--no-first-run", "--no-default-browser-check",
    "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
    # WebGL without a GPU: SwiftShader, which newer Chromium only uses when asked.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--window-size=540,960", "--remote-debugging-pipe",
]


class BrowserError(RuntimeError):
    pass


class Browser:
    """One headless Chromium with one page; a fresh profile unless one is given."""

    def __init__(self, profile=None):
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="ringtoss-chromium-")
        self.console = []
        self.worker_versions = {}  # a service worker version's id -> its status, once ServiceWorker is enabled
        self.next_id = 0
        self.buffer = b""

    def __enter__(self):
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()
        # Chromium reads commands on fd 3 and writes answers on fd 4; copies
        # first, so that neither end is overwritten by the other's move.
        def wire_fds():
            commands, answers = os.dup(to_chrome_r), os.dup(from_chrome_w)
            os.dup2(commands, 3)
            os.dup2(answers, 4)
        chromium = shutil.which("chromium") or "chromium"
        self.process = subprocess.Popen(
            [chromium, *CHROMIUM_FLAGS, "--user-data-dir=" + self.profile, "about:blank"],
            pass_fds=(3, 4, to_chrome_r, from_chrome_w), preexec_fn=wire_fds,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        try:
            self._attach_to_page()
        except (BrowserError, OSError, StopIteration) as error:
            self.__exit__(None, None, None)
            raise BrowserError("Chromium did not start: %s" % error) from error
        return self

    def _attach_to_page(self):
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self._attach(page["targetId"])

    def _attach(self, target_id):
        self.target = target_id
        self.session = self.call("Target.attachToTarget", targetId=target_id, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime"):
            self.call(domain + ".enable", session=True)

    def reopen(self):
        """Closes the page and opens a new one in the same browser, as a player
        closing the app and starting it again: no page of the old one is left."""
        fresh = self.call("Target.createTarget", url="about:blank")["targetId"]
        old = self.target
        self.call("Target.closeTarget", targetId=old)
        # Closing returns before the page is gone; until it is, it still holds
        # its service worker, and a new build waiting behind it is not started.
        deadline = time.monotonic() + 20
        while any(t["targetId"] == old for t in self.call("Target.getTargets")["targetInfos"]):
            if time.monotonic() > deadline:
                raise BrowserError("the closed page is still there after 20 s")
            time.sleep(0.05)
        self._attach(fresh)

    def wait_for_waiting_worker_to_start(self, timeout=60):
        """Until no service worker waits: the one that did is in charge. It
        starts once the closed page's last requests through the old one are done."""
        self.call("ServiceWorker.enable", session=True)
        deadline = time.monotonic() + timeout
        self.worker_versions = {}
        while not self.worker_versions or "installed" in self.worker_versions.values():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)
            self.call("Runtime.evaluate", session=True, expression="0")  # reads the events that came
        return True

    def emulate_phone(self, cpu_slowdown=4, down_mbps=9, latency_ms=150):
        """A mid-range phone: its viewport and touch at a device scale factor
        of 3, its CPU slowed, a mobile data link."""
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=393, height=852, deviceScaleFactor=3,
                  mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})
        self.call("Emulation.setTouchEmulationEnabled", session=True, enabled=True, maxTouchPoints=5)
        self.call("Emulation.setCPUThrottlingRate", session=True, rate=cpu_slowdown)
        self.set_network(latency_ms=latency_ms, down_mbps=down_mbps)

    def set_network(self, offline=False, latency_ms=0, down_mbps=0):
        """The page's network as CDP emulates it; 0 for no limit."""
        self.call("Network.enable", session=True)
        rate = down_mbps * 1_000_000 / 8 if down_mbps else -1
        self.call("Network.emulateNetworkConditions", session=True, offline=offline, latency=latency_ms,
                  downloadThroughput=rate, uploadThroughput=-1)

    def __exit__(self, *exc):
        try:
            self.call("Browser.close", timeout=5)
        except (BrowserError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_chrome)
        os.close(self.from_chrome)
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            # A read waits only until the deadline: a call Chromium never answers is an error, not a hang.
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([self.from_chrome], [], [], remaining)[0]:
                raise BrowserError("Chromium did not answer in time")
            chunk = os.read(self.from_chrome, 1 << 16)
            if not chunk:
                raise BrowserError("Chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def _note_event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            params = message["params"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append((params["type"], text))
        elif message.get("method") == "ServiceWorker.workerVersionUpdated":
            for version in message["params"]["versions"]:
                self.worker_versions[version["versionId"]] = version["status"]
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append(("exception", details.get("exception", {}).get("description", details["text"])))

    def call(self, method, session=False, timeout=60, **params):
        self.next_id += 1
        request = {"id": self.next_id, "method": method, "params": params}
        if session:
            request["sessionId"] = self.session
        os.write(self.to_chrome, json.dumps(request).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise BrowserError("%s: %s" % (method, message["error"].get("message")))
                return message.get("result", {})
            self._note_event(message)

    def navigate(self, url):
        self.call("Page.navigate", session=True, url=url)

    def reload(self):
        self.call("Page.reload", session=True, ignoreCache=True)

    def evaluate(self, expression, timeout=60):
        result = self.call("Runtime.evaluate", session=True, timeout=timeout, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    def wait_for(self, expression, timeout, poll=0.1):
        """Polls a JavaScript expression until it is truthy; its value, or None on time-out."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression, timeout=10)
            except BrowserError:
                value = None  # the page is between documents, or its promise never settled
            if value:
                return value
            time.sleep(poll)
        return None

    def screenshot(self, file):
        data = self.call("Page.captureScreenshot", session=True, format="png")["data"]
        with open(file, "wb") as out:
            out.write(base64.b64decode(data))
