#!/usr/bin/env python3
"""The browser build in a real browser: headless Chromium opens the built page on 127.0.0.1.

Each check opens the page with "report" in its address, so the page sends the game's reports and
offered files back to the server it came from (scripts/page_server.py), then closes the browser:
  played   the autoplay plays a few hundred frames of a match: every frame drawn, the clock and the
           score reported, the canvas the window's size times its pixel ratio at a phone's shape
           and at 1280x720, and the last frame passes the desktop's look check;
  address  an option in the address that a page has no use for is refused on the page;
  input    a finger held on the match's pause button, a mouse click on it, and the P key each
           pause the match (events made by the page's script);
  gesture  a touch sent as the browser's own input (DevTools over a pipe, no port): the sound the
           browser held back starts, and the match pauses;
  sim      a whole 5-minute match to full time, its sim JSON made in the page; opened again after
           the browser was closed, the career it stored is still there (one more match started);
  damaged  a settings file that is no database in the page's storage is moved aside and the game
           starts a fresh career, as on the desktop.
Ends with one line "N passed, N failed"; exit status 1 when any check failed.
"""

import argparse
import json
import os
import shutil
import select
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import page_server  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def chromium_path():
    for name in ("chromium", "chromium-browser"):
        found = shutil.which(name)
        if found:
            return found
    sys.exit("page_test: no chromium on PATH (Debian's chromium package)")


class Browser:
    """One headless Chromium on one page; its profile folder may be shared between runs."""

    def __init__(self, chromium, profile, log_path):
        self.chromium = chromium
        self.profile = profile
        self.log_path = log_path
        self.proc = None

    def open(self, url, width, height, scale=1, devtools=False):
        args = [
            self.chromium, "--headless", "--disable-gpu", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic",
            "--no-default-browser-check", "--enable-unsafe-swiftshader", "--mute-audio",
            f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
            f"--force-device-scale-factor={scale}", "--enable-logging=stderr", "--v=0",
        ]
        # Chromium's sandbox needs user namespaces that root is refused; only root goes without.
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        args.append(url)
        self.log = open(self.log_path, "ab")
        fds = ()
        if devtools:
            # The DevTools protocol over two pipes (fd 3 in, fd 4 out), no port opened: the test
            # sends the browser input as a person's, which the page trusts as a gesture.
            args.insert(1, "--remote-debugging-pipe")
            to_browser, self.cdp_out = os.pipe()
            self.cdp_in, from_browser = os.pipe()
            fds = (to_browser, from_browser)
        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                                     start_new_session=True, close_fds=not devtools,
                                     preexec_fn=(lambda: self._pipes(*fds)) if devtools else None)
        if devtools:
            os.close(fds[0])
            os.close(fds[1])
            self.cdp_buffer = b""
            self.cdp_id = 0

    @staticmethod
    def _pipes(to_browser, from_browser):
        # In the browser's process only: its ends of the pipes at fd 3 and 4, by way of numbers
        # no pipe can hold, so one never overwrites the other.
        high_in, high_out = os.dup2(to_browser, 200), os.dup2(from_browser, 201)
        os.dup2(high_in, 3)
        os.dup2(high_out, 4)
        os.closerange(5, 256)

    def devtools(self, method, params=None, session=None, timeout=20):
        """One DevTools command; its result (events met on the way are skipped)."""
        self.cdp_id += 1
        message = {"id": self.cdp_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.cdp_out, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while b"\0" in self.cdp_buffer:
                raw, self.cdp_buffer = self.cdp_buffer.split(b"\0", 1)
                reply = json.loads(raw)
                if reply.get("id") == self.cdp_id:
                    if "error" in reply:
                        raise RuntimeError(f"{method}: {reply['error']}")
                    return reply.get("result", {})
            ready, _, _ = select.select([self.cdp_in], [], [], 0.5)
            if ready:
                chunk = os.read(self.cdp_in, 65536)
                if not chunk:
                    raise RuntimeError("the browser closed its DevTools pipe")
                self.cdp_buffer += chunk
        raise RuntimeError(f"{method}: no answer within {timeout} s")

    def close(self):
        if self.proc is None:
            return
        # The browser's own process group: its renderer and GPU processes go with it.
        for sig, wait in ((signal.SIGTERM, 15), (signal.SIGKILL, 5)):
            try:
                os.killpg(self.proc.pid, sig)
            except ProcessLookupError:
                break
            try:
                self.proc.wait(timeout=wait)
                break
            except subprocess.TimeoutExpired:
                continue
        self.log.close()
        self.proc = None
        for fd in ("cdp_in", "cdp_out"):
            if hasattr(self, fd):
                os.close(getattr(self, fd))
                delattr(self, fd)


class PageRun:
    """Serves the page and an inbox for one browser run; the reports and files it sent back."""

    def __init__(self, page, workdir, name, port=0):
        self.inbox = os.path.join(workdir, name)
        os.makedirs(self.inbox, exist_ok=True)
        self.server = page_server.make_server(page, port, inbox=self.inbox,
                                              test_pages=os.path.join(HERE, "pages"), quiet=True)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.port = self.server.server_address[1]

    def url(self, path, query):
        return f"http://127.0.0.1:{self.port}/{path}?{query}{'&' if query else ''}report"

    def reports(self):
        try:
            with open(os.path.join(self.inbox, "reports.jsonl"), "rb") as f:
                return [json.loads(line) for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def final(self):
        done = [r for r in self.reports() if r.get("done")]
        return done[-1] if done else None

    def file(self, name):
        path = os.path.join(self.inbox, name)
        return path if os.path.exists(path) else None

    def wait(self, timeout, files=()):
        """The final report (None on time-out), and the files asked for once it came."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            final = self.final()
            if final is not None and (final.get("error") or all(self.file(f) for f in files)):
                return final
            time.sleep(0.2)
        return self.final() if all(self.file(f) for f in files) else None

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, what, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"  ok    {what}")
        else:
            self.failed += 1
            print(f"  FAIL  {what}{': ' + str(detail) if detail else ''}")
        return ok


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def console_lines(log_path):
    try:
        with open(log_path, "r", errors="replace") as f:
            return [line for line in f if "CONSOLE" in line]
    except FileNotFoundError:
        return []


def open_page(args, chromium, workdir, name, profile, path, query, size, scale=1, files=(), port=0):
    """One browser run: the final report (or None), the run's inbox, its time and its log. A page's
    storage belongs to its origin, port included: runs that share a career share the port."""
    run = PageRun(args.page, workdir, name, port)
    log = os.path.join(workdir, name + ".chromium.log")
    browser = Browser(chromium, profile, log)
    started = time.monotonic()
    try:
        browser.open(run.url(path, query), size[0], size[1], scale)
        final = run.wait(args.timeout, files)
    finally:
        browser.close()
        run.stop()
    seconds = time.monotonic() - started
    if final is None:
        print(f"  {name}: no final report within {args.timeout} s; the page's console:")
        for line in console_lines(log)[-15:]:
            print("    " + line.rstrip())
    return final, run, seconds, log


def check_played(args, chromium, workdir, checks):
    print("played: the autoplay's match drawn in the page")
    # A phone held sideways at pixel ratio 2 first (about 844x390 of page, the headless browser
    # keeping some of the window for itself); what its canvas reports tells how much it keeps, so
    # the next window gives the page 1280x720.
    phone = (844, 540)
    final, run, _, _ = open_page(args, chromium, workdir, "played-phone", tempfile.mkdtemp(dir=workdir),
                                 "index.html", "autoplay&scene=GamePlay&frames=60", phone, scale=2,
                                 files=("screenshot.png",))
    if not checks.check("a phone-shaped page plays its 60 frames", final is not None and final.get("frames") == 60,
                        final):
        return
    if args.out and run.file("screenshot.png"):
        os.makedirs(args.out, exist_ok=True)
        shutil.copy(run.file("screenshot.png"), os.path.join(args.out, "web-phone.png"))
    canvas = final.get("canvas", [0, 0])
    checks.check("the canvas is the window's width times the pixel ratio", canvas[0] == phone[0] * 2, canvas)
    kept = phone[1] - canvas[1] // 2
    checks.check("the canvas fills the window's height", 0 <= kept < 250 and canvas[1] % 2 == 0, canvas)

    frames = args.frames
    final, run, seconds, _ = open_page(args, chromium, workdir, "played", tempfile.mkdtemp(dir=workdir), "index.html",
                                       f"autoplay&scene=GamePlay&frames={frames}&seed=1", (1280, 720 + kept),
                                       files=("screenshot.png", "settings.db"))
    if not checks.check(f"the match page reports its end after {frames} frames", final is not None, final):
        return
    checks.check("no error", "error" not in final, final.get("error"))
    checks.check(f"{frames} frames played and {frames} drawn", final.get("frames") == frames and final.get("drawn") == frames,
                 (final.get("frames"), final.get("drawn")))
    checks.check("the match is on: GamePlay, its clock running", final.get("scene") == "GamePlay" and
                 final.get("minute", 0) > 0.5, (final.get("scene"), final.get("minute")))
    events = final.get("events", {})
    checks.check("the autoplay plays the ball (passes, tackles or shots)",
                 events.get("passes", 0) + events.get("tackles", 0) + events.get("shots", 0) > 0, events)
    checks.check("the canvas is 1280x720", final.get("canvas") == [1280, 720], final.get("canvas"))
    checks.check("the career reached lasting storage", final.get("stored") is True and final.get("storage_copies", 0) > 0,
                 (final.get("stored"), final.get("storage_copies")))
    progress = [r for r in run.reports() if not r.get("done")]
    checks.check("the page reported while it played", len(progress) >= frames // 30 - 1, len(progress))
    print(f"  frame rate in headless Chromium (software WebGL): {final.get('fps', 0):.1f} fps over {frames} frames,"
          f" {final.get('frame_ms_median', 0):.2f} ms median in the game's frame ({seconds:.0f} s with start-up)")
    shot = run.file("screenshot.png")
    if not checks.check("the last frame came back as a PNG", shot is not None):
        return
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        shutil.copy(shot, os.path.join(args.out, "web-match.png"))
    if args.look_check:
        env = dict(os.environ, FUTSAL_SMOKE_PNG=shot, FUTSAL_SMOKE_DATA=run.inbox)
        look = subprocess.run([args.look_check, "--gtest_filter=MatchScreenshot.*"], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        passed = look.returncode == 0 and "[  PASSED  ] 1 test" in look.stdout
        checks.check("the screenshot passes the desktop's look check", passed, look.stdout[-1500:])


def check_gesture(args, chromium, workdir, checks):
    print("gesture: a real finger (as the browser's own input) pauses the match and starts the sound")
    profile, port = tempfile.mkdtemp(dir=workdir), free_port()
    final, _, _, _ = open_page(args, chromium, workdir, "gesture-career", profile, "index.html", "sim&minutes=5",
                               (1280, 720), files=("settings.db",), port=port)
    if not checks.check("a career past the tutorial to play on", final is not None and final.get("unfinished") == 0, final):
        return
    run = PageRun(args.page, workdir, "gesture", port)
    browser = Browser(chromium, profile, os.path.join(workdir, "gesture.chromium.log"))
    try:
        browser.open(run.url("index.html", "scene=GamePlay&frames=420"), 1280, 863, devtools=True)
        page = None
        deadline = time.monotonic() + args.timeout
        while page is None and time.monotonic() < deadline:
            targets = browser.devtools("Target.getTargets")["targetInfos"]
            page = next((t for t in targets if t["type"] == "page"), None)
            time.sleep(0.2)
        session = browser.devtools("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True})["sessionId"]
        browser.devtools("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}, session)
        while time.monotonic() < deadline and not any(r.get("frames", 0) >= 90 for r in run.reports()):
            time.sleep(0.2)
        before = [r for r in run.reports() if r.get("frames", 0) >= 90][:1]
        # The pause button, 50 px in from the top right corner of the 1280x720 page.
        point = [{"x": 1230, "y": 48, "radiusX": 6, "radiusY": 6, "force": 1, "id": 1}]
        browser.devtools("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point}, session)
        time.sleep(0.6)
        browser.devtools("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []}, session)
        final = run.wait(args.timeout)
    finally:
        browser.close()
        run.stop()
    if not checks.check("the page reports its end", final is not None and "error" not in final, final):
        return
    state = {k: final.get(k) for k in ("audio", "panels", "time_scale", "touch_frames")}
    checks.check("before the touch the browser holds the sound back", bool(before) and before[0].get("audio") == "suspended",
                 before[0].get("audio") if before else None)
    checks.check("the touch started the sound", final.get("audio") == "running", state)
    checks.check("the touch paused the match", "PausePanel" in final.get("panels", []) and final.get("time_scale") == 0,
                 state)


def check_sim(args, chromium, workdir, checks):
    print("sim: a whole 5-minute match in the page, and the career kept after the browser closed")
    profile = tempfile.mkdtemp(dir=workdir)
    port = free_port()
    results = []
    for attempt in (1, 2):
        final, _, seconds, _ = open_page(args, chromium, workdir, f"sim-{attempt}", profile, "index.html",
                                         f"sim&minutes=5&seed={args.seed + attempt}", (1280, 720), files=("settings.db",),
                                         port=port)
        if not checks.check(f"sim run {attempt} reports its end", final is not None, final):
            return
        sim = final.get("sim") or [{}]
        match = sim[0]
        checks.check(f"sim run {attempt}: the match reached full time", match.get("reached_fulltime") is True and
                     final.get("unfinished") == 0, {k: match.get(k) for k in ("reached_fulltime", "frames", "game_seconds")})
        checks.check(f"sim run {attempt}: a sim JSON line with the match's figures",
                     all(k in match for k in ("score_player", "score_opponent", "goals", "career", "fulltime_at_s")) and
                     match.get("minutes") == 5 and match.get("fulltime_at_s", 0) > 0, sorted(match))
        results.append(match)
        print(f"  sim run {attempt}: {match.get('result')} {match.get('score_player')}-{match.get('score_opponent')},"
              f" {match.get('frames')} frames in {seconds:.0f} s")
        if args.out and attempt == 1:
            os.makedirs(args.out, exist_ok=True)
            with open(os.path.join(args.out, "web-sim.json"), "w") as f:
                f.write(json.dumps(match) + "\n")
    started = [m.get("career", {}).get("matches_started") for m in results]
    checks.check("the second page found the career the first one stored (one more match started)",
                 started[0] is not None and started[1] == started[0] + 1, started)


def check_address(args, chromium, workdir, checks):
    print("address: options a page has no use for are refused on the page")
    final, run, _, _ = open_page(args, chromium, workdir, "address", tempfile.mkdtemp(dir=workdir), "index.html",
                                 "autoplay&data-dir=/x", (800, 600))
    checks.check("the page shows why and plays nothing", final is not None and "data-dir" in final.get("error", "") and
                 "frames" not in final and not run.file("settings.db"), final)


def check_input(args, chromium, workdir, checks):
    print("input: a finger, a mouse click on the pause button, or the P key, pauses the match")
    # A career that has seen the match tutorial (a sim match plays through it), so no tutorial
    # screen stands over the match when the input comes.
    profile, port = tempfile.mkdtemp(dir=workdir), free_port()
    final, _, _, _ = open_page(args, chromium, workdir, "input-career", profile, "index.html", "sim&minutes=5",
                               (1280, 720), files=("settings.db",), port=port)
    if not checks.check("a career past the tutorial to play on", final is not None and final.get("unfinished") == 0, final):
        return
    for how, query in (("mouse", "mouse"), ("key", "key"), ("touch", "")):
        final, run, _, _ = open_page(args, chromium, workdir, f"input-{how}", profile, "test/touch.html", query,
                                     (1320, 900), port=port)
        if not checks.check(f"{how}: the match page reports its end", final is not None and "error" not in final, final):
            continue
        state = {k: final.get(k) for k in ("panels", "time_scale", "touch_frames", "frames")}
        checks.check(f"{how}: the pause panel is up and time stands still", "PausePanel" in final.get("panels", []) and
                     final.get("time_scale") == 0 and final.get("frames") == 360, state)
        if how == "touch":
            # The finger is seen by the game's input for as long as it is held (600 ms).
            checks.check("touch: the finger was down through several frames", final.get("touch_frames", 0) >= 3, state)


def check_damaged(args, chromium, workdir, checks):
    print("damaged: a settings file that is no database, left in the page's storage")
    profile = tempfile.mkdtemp(dir=workdir)
    port = free_port()
    final, _, _, _ = open_page(args, chromium, workdir, "damage", profile, "test/damage-store.html", "", (800, 600),
                               port=port)
    if not checks.check("the helper page left the damaged file", final is not None and final.get("damaged"), final):
        return
    final, run, _, log = open_page(args, chromium, workdir, "damaged", profile, "index.html",
                                   f"sim&minutes=5&seed={args.seed}", (1280, 720), files=("settings.db",), port=port)
    if not checks.check("the game still plays its match", final is not None and final.get("unfinished") == 0, final):
        return
    match = (final.get("sim") or [{}])[0]
    checks.check("on a fresh career (its first match)", match.get("career", {}).get("matches_started") == 1,
                 match.get("career"))
    lines = "".join(console_lines(log))
    checks.check("the damaged file was moved aside, as the log says", "damaged" in lines and "moved" in lines.lower(),
                 [line for line in console_lines(log) if "ettings" in line][:5])
    db = run.file("settings.db")
    with open(db, "rb") as f:
        checks.check("the store the game left is a database again", f.read(16) == b"SQLite format 3\x00")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("page", help="the built page (build-web/)")
    ap.add_argument("--look-check", help="the desktop's test_scenes, whose MatchScreenshot test checks the shot")
    ap.add_argument("--out", help="keep the screenshot and the sim JSON here")
    # Fifteen seconds: the first match opens with a tutorial screen and a kick-off the computer
    # keeps off for two seconds, and the built-in player passes only to a man in the clear, so
    # ten seconds may pass without a pass, a tackle or a shot.
    ap.add_argument("--frames", type=int, default=900)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=int, default=240, help="seconds a page may take to report its end")
    ap.add_argument("--only", choices=("played", "address", "input", "gesture", "sim", "damaged"))
    args = ap.parse_args()
    if not os.path.isfile(os.path.join(args.page, "index.html")):
        sys.exit(f"page_test: no built page in {args.page}; run make web first")
    chromium = chromium_path()
    checks = Checks()
    workdir = tempfile.mkdtemp(prefix="futsal-page-test-")
    try:
        for name, case in (("played", check_played), ("address", check_address), ("input", check_input),
                           ("gesture", check_gesture), ("sim", check_sim), ("damaged", check_damaged)):
            if args.only in (None, name):
                case(args, chromium, workdir, checks)
    finally:
        if checks.failed == 0:
            shutil.rmtree(workdir, ignore_errors=True)
        else:
            print(f"page_test: the runs' reports and browser logs are kept in {workdir}")
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
