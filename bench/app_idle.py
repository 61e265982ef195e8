#!/usr/bin/env python3
"""Start-up, memory and idle cost of the application under Xvfb, against a peer.

Starts the real executable on a private X server with a temporary HOME, several times
(interleaved with the peer: one start at a time, the idle windows of the programs already up
running on beside it), and prints the median and range of: time to the first frame,
time to the main view, resident memory after 10 s, CPU seconds over the idle window and the
frames drawn per second while idle. The application reports its frames through its frame-log
debug switch; the peer (a Qt Widgets program) is timed by its window appearing on the X
server, and its frame rate is not measured. Every figure is printed with the load average.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PAGE_SIZE = os.sysconf("SC_PAGE_SIZE")
SCREEN = (1600, 1000)
WINDOW = (1280, 780)  # the window's size on a fresh HOME, centred on the screen
# Where a sidebar row sits in the window on a fresh HOME (the sidebar expanded).
SIDEBAR_ROWS = {"monitor": (60, 279)}
# Each start runs in a network namespace of its own with only the loopback interface up
# (the X server is reached through its socket file).
LOOPBACK_ONLY = ["unshare", "--net", "sh", "-c", 'ip link set lo up && exec "$0" "$@"']


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def descendants(pid):
    """The process and every process below it that is alive now."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except OSError:
            continue
    found, queue = [], [pid]
    while queue:
        p = queue.pop()
        found.append(p)
        queue.extend(children.get(p, []))
    return found


def cpu_seconds(pid):
    """CPU time of the process tree: its own, its waited-for children's and live ones'."""
    total = 0
    for p in descendants(pid):
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        total += sum(int(v) for v in fields[11:15])  # utime stime cutime cstime
    return total / CLOCK_TICKS


def rss_mib(pid):
    with open(f"/proc/{pid}/statm") as f:
        return int(f.read().split()[1]) * PAGE_SIZE / (1024 * 1024)


class XServer:
    def __init__(self):
        self.display = None
        self.process = None

    def __enter__(self):
        for number in range(90, 140):
            if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            self.display = f":{number}"
            self.process = subprocess.Popen(
                ["Xvfb", self.display, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                if subprocess.run(["xdpyinfo", "-display", self.display], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0:
                    return self
                if self.process.poll() is not None:
                    break
                time.sleep(0.05)
            self.process.kill()
            self.process.wait()
        raise RuntimeError("no X server could be started")

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def window_widths(self, name):
        """The widths of the mapped top-level windows of that name."""
        out = subprocess.run(["xwininfo", "-display", self.display, "-root", "-tree"],
                             capture_output=True, text=True).stdout
        widths = []
        for line in out.splitlines():
            if f'"{name}": ("' in line:
                widths.append(int(line.split(")", 1)[1].split()[0].split("x")[0]))
        return widths


def fresh_home(root, reduce_motion):
    home = tempfile.mkdtemp(prefix="home-", dir=root)
    env = {
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_STATE_HOME": os.path.join(home, ".local/state"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
    }
    for key, folder in env.items():
        os.makedirs(folder, mode=0o700, exist_ok=True)
    # The peer quits at start when it finds no autostart folder.
    os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "autostart"))
    # Onboarding done, so the window opens on the start page.
    folder = os.path.join(env["XDG_CONFIG_HOME"], "zelmor_tarvo")
    os.makedirs(folder)
    with open(os.path.join(folder, "preferences.conf"), "w") as f:
        # The update check asks a loopback address that answers nothing.
        f.write("[General]\nzt.has_completed_onboarding=true\n"
                "zt.zelmor_portal_url=https://127.0.0.1:9\n")
        if reduce_motion:
            f.write("zt.reduce_motion=on\n")
    return env


def click(display, x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                   env={**os.environ, "DISPLAY": display}, check=False)


class Session:
    """One start of `target` ("app" variants or "peer") on an X server of its own, advanced a
    step at a time by `poll`, so that several sessions' idle windows run side by side."""

    def __init__(self, target, options, scratch):
        self.target = target
        self.options = options
        self.figures = {}
        self.error = None
        self.done = False
        self.x = XServer().__enter__()
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "QSG_", "XDG_"))}
        env.update(fresh_home(scratch, target.get("reduce_motion", False)))
        env.update({"DISPLAY": self.x.display, "QT_QPA_PLATFORM": "xcb", "NO_AT_BRIDGE": "1"})
        self.home = env["HOME"]
        self.log_path = os.path.join(self.home, "frames.log")
        if target["kind"] == "app":
            env["ZELMOR_TARVO_FRAME_LOG"] = "1"
        self.log = open(self.log_path, "w")
        self.started = time.monotonic()
        self.process = subprocess.Popen(LOOPBACK_ONLY + target["command"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=self.log,
                                        start_new_session=True)
        self.figures["load"] = load_average()
        self.first = None
        self.main = None
        self.clicked = not target.get("page")
        self.idle_started = None
        self.rss = None

    def started_up(self):
        """True once the window shows its page (and the page asked for is opened): the next
        session may start without competing with this one's start."""
        return self.done or (self.main is not None and self.clicked)

    def poll(self):
        if self.done:
            return
        try:
            self._step(time.monotonic())
        except RuntimeError as error:
            self.error = error
            self.stop()

    def _step(self, now):
        if self.process.poll() is not None:
            raise RuntimeError(f"{self.target['name']} quit")
        if self.main is None:
            if now > self.started + 30.0:
                raise RuntimeError(f"{self.target['name']} showed no page")
            if self.target["kind"] == "app":
                self.first, self.main = shown_frames(self.log_path, self.started)
            else:
                self.first, self.main = shown_window(self.x, self.target["window"], self.started,
                                                     self.first)
            return
        if not self.clicked:
            if now >= self.started + self.main + 1.0:
                left = (SCREEN[0] - WINDOW[0]) // 2
                top = (SCREEN[1] - WINDOW[1]) // 2
                dx, dy = SIDEBAR_ROWS[self.target["page"]]
                click(self.x.display, left + dx, top + dy)
                self.clicked = True
            return
        if self.rss is None and now >= self.started + 10.0:
            self.rss = rss_mib(self.process.pid)
        # Idle window: from settled to the end; memory at 10 s after the start.
        if self.idle_started is None:
            if now >= self.started + max(self.options.settle, self.main + 2.0):
                self.cpu_before = cpu_seconds(self.process.pid)
                self.frames_before = count_frames(self.log_path)
                self.idle_started = now
            return
        if now < self.idle_started + self.options.idle:
            return
        idle = now - self.idle_started
        self.figures["first_frame"] = self.first
        self.figures["main_view"] = self.main
        self.figures["cpu"] = (cpu_seconds(self.process.pid) - self.cpu_before) * self.options.idle / idle
        self.figures["rss"] = self.rss if self.rss is not None else rss_mib(self.process.pid)
        if self.target["kind"] == "app":
            self.figures["fps"] = (count_frames(self.log_path) - self.frames_before) / idle
        self.figures["load"] = max(self.figures["load"], load_average())
        self.stop()

    def stop(self):
        if self.done:
            return
        self.done = True
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=10)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait()
        self.log.close()
        self.x.__exit__()
        shutil.rmtree(self.home, ignore_errors=True)


def count_frames(path):
    with open(path) as f:
        return sum(1 for line in f if line.startswith("frame "))


def shown_frames(path, started):
    """Seconds from the start to the first frame and to the first frame of the page, each
    None until it is drawn."""
    first = main = None
    origin = started * 1000.0
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) != 3 or parts[0] != "frame":
                continue
            at = (float(parts[1]) - origin) / 1000.0
            if first is None:
                first = at
            if parts[2] == "page" and main is None:
                main = at
    return first, main


def shown_window(x, name, started, first):
    """Seconds to the first window of that name (a splash), and to a main-sized one."""
    widths = x.window_widths(name)
    now = time.monotonic() - started
    if widths and first is None:
        first = now
    return first, (now if any(w >= 800 for w in widths) else None)


def run_all(targets, options, scratch):
    """Every target `options.runs` times, each run's order turned by one. A session starts
    once the one before shows its page, so no two starts overlap, while the idle windows of
    the sessions already up run on beside it: each figure is still one program's own (its
    start alone, its own CPU time and memory), taken the same way for every target."""
    queue = [t for run in range(options.runs)
             for t in targets[run % len(targets):] + targets[:run % len(targets)]]
    results = {t["name"]: [] for t in targets}
    running = []
    starting = None
    try:
        while queue or running:
            if (starting is None or starting.started_up()) and queue:
                target = queue.pop(0)
                try:
                    starting = Session(target, options, scratch)
                    running.append(starting)
                except RuntimeError as error:
                    print(f"  {target['name']}: {error}", file=sys.stderr)
            for session in running:
                session.poll()
            for session in [s for s in running if s.done]:
                running.remove(session)
                if session.error:
                    print(f"  {session.target['name']}: {session.error}", file=sys.stderr)
                else:
                    results[session.target["name"]].append(session.figures)
            time.sleep(0.02)
    finally:
        for session in running:
            session.stop()
    return results


METRICS = [
    ("first_frame", "time to first frame", "s", 2),
    ("main_view", "time to main view", "s", 2),
    ("rss", "RSS at 10 s", "MiB", 0),
    ("cpu", "CPU over idle", "s", 2),
    ("fps", "frames/s at idle", "", 1),
    ("load", "load average", "", 1),
]


def summary(values, digits):
    return (f"{statistics.median(values):.{digits}f} "
            f"[{min(values):.{digits}f}-{max(values):.{digits}f}]")


def report(results, targets, options):
    peer = next((t for t in targets if t["kind"] == "peer"), None)
    print(f"idle window {options.idle:.0f} s, {options.runs} runs (each start alone, idle windows "
          f"side by side), median [range]")
    for target in targets:
        rows = results[target["name"]]
        if not rows:
            continue
        print(f"  {target['name']}")
        for key, label, unit, digits in METRICS:
            values = [r[key] for r in rows if key in r]
            if not values:
                continue
            line = f"    {label:<20} {summary(values, digits)} {unit}"
            if peer and target is not peer and key not in ("load", "fps") and results[peer["name"]]:
                theirs = statistics.median(r[key] for r in results[peer["name"]])
                if theirs > 0:
                    line += f"   x{statistics.median(values) / theirs:.2f} of {peer['name']}"
            print(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("executable")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=30.0, help="idle window in seconds")
    parser.add_argument("--settle", type=float, default=5.0,
                        help="seconds after the start before the idle window opens")
    parser.add_argument("--only", default="", help="comma-separated target names")
    options = parser.parse_args()

    targets = [
        {"name": "zelmor-tarvo start page", "kind": "app", "command": [options.executable]},
        {"name": "zelmor-tarvo reduce motion", "kind": "app", "command": [options.executable],
         "reduce_motion": True},
        {"name": "zelmor-tarvo monitor", "kind": "app", "command": [options.executable],
         "page": "monitor"},
        {"name": "zelmor-tarvo monitor, reduce motion", "kind": "app",
         "command": [options.executable], "page": "monitor", "reduce_motion": True},
    ]
    peer = shutil.which("stacer")
    if peer:
        targets.append({"name": "stacer", "kind": "peer", "command": [peer], "window": "Stacer"})
    else:
        print("stacer is not installed: no peer comparison")
    if not shutil.which("xdotool"):
        print("xdotool is not installed: the monitor page is not measured")
        targets = [t for t in targets if "page" not in t]
    if options.only:
        wanted = options.only.split(",")
        targets = [t for t in targets if any(w in t["name"] for w in wanted)]

    with tempfile.TemporaryDirectory(prefix="zt-bench-idle-") as scratch:
        results = run_all(targets, options, scratch)
    report(results, targets, options)


if __name__ == "__main__":
    main()
