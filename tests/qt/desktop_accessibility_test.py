#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
"""The program as a screen reader meets it on a Linux desktop.

Starts the built program on a private X server (Xvfb) with a private D-Bus
message bus and the AT-SPI bus, and talks to it through the real assistive
technology client (pyatspi): the tree with roles, names and values, the
fields' Increase/Decrease actions, Value and EditableText, and the button's
press, whose new picture is read back from the X server and described anew,
and the descriptions of the colour schemes. What a reader must
find is the control table, as TABLE (a program of the build) writes it in JSON.
Everything it starts ends with it, also on failure; it then checks that nothing
is left.

Usage: desktop_accessibility_test.py PROGRAM TABLE
Exit status 77 (skipped) when a tool it needs is missing.
"""

import ctypes
import importlib.util
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
SYSTEM_PYTHON = "/usr/bin/python3"
LAUNCHER_PLACES = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 800
# Only guards against a hang; nothing here measures speed.
PATIENCE_SECONDS = 60

# The table's roles as AT-SPI names them.
ROLES = {"window": "frame", "label": "label", "field": "spin button", "button": "push button", "group": "panel",
         "item": "radio button", "picture": "image"}


def read_table(table_program):
    return json.loads(subprocess.run([table_program], check=True, capture_output=True,
                                     timeout=PATIENCE_SECONDS).stdout)


def expected_element(entry, values=None):
    """role, name, (value, minimum, maximum, step) or None: what a reader must find of an entry."""
    return ROLES[entry["accessible"]["role"]], entry["accessible"]["name"], values


def expected_elements(table):
    """What a reader must find of the whole table, the window first."""
    entries = ([table["window"]] + table["labels"] + [table["button"], table["group"]] + table["group"]["items"]
               + [table["picture"]])
    return [expected_element(entry) for entry in entries] + [
        expected_element(field, (field["value"], field["minimum"], field["maximum"], field["step"]))
        for field in table["fields"]]


class Failure(Exception):
    pass


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIPPED)


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe):
    """Polls probe() until it returns something true; fails after the patience is spent."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.1)


def find_tools():
    tools = {}
    for name, package in (("Xvfb", "xvfb"), ("dbus-daemon", "dbus"), ("import", "imagemagick")):
        tools[name] = shutil.which(name)
        if not tools[name]:
            skip(f"{name} is missing (package {package})")
    tools["launcher"] = next((p for p in LAUNCHER_PLACES if os.access(p, os.X_OK)), None)
    if not tools["launcher"]:
        skip("at-spi-bus-launcher is missing (package at-spi2-core)")
    return tools


def ensure_pyatspi():
    """pyatspi lives with the system's Python; another interpreter re-runs this under it."""
    if importlib.util.find_spec("pyatspi"):
        return
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.access(SYSTEM_PYTHON, os.X_OK):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    skip("pyatspi is missing (package python3-pyatspi)")


def die_with_parent():
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)


class Processes:
    """Everything this test starts. As a subreaper it also inherits what they leave orphaned."""

    def __init__(self, marker):
        self.marker = marker
        self.started = []
        libc = ctypes.CDLL(None, use_errno=True)
        PR_SET_CHILD_SUBREAPER = 36
        if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
            raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")

    def start(self, args, env, **kwargs):
        # Should this script be killed outright, what it started goes with it.
        process = subprocess.Popen(args, env=env, preexec_fn=die_with_parent, **kwargs)
        self.started.append(process)
        return process

    def descendants(self):
        parents = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if fields[0] != "Z":
                parents[int(entry)] = int(fields[1])
        found, frontier = set(), {os.getpid()}
        while frontier:
            frontier = {pid for pid, parent in parents.items() if parent in frontier} - found
            found |= frontier
        return found

    def marked(self):
        """Processes anywhere on the machine that carry this run's private runtime directory."""
        needle = self.marker.encode()
        found = set()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if needle in environ.read():
                        found.add(int(entry))
            except OSError:
                continue
        return found

    def reap(self):
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return

    def end_all(self):
        """Ends in reverse order of starting, then whatever is left. Returns what had to be killed."""
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass
        killed = []
        for sig in (signal.SIGTERM, signal.SIGKILL):
            self.reap()
            rest = self.descendants() | self.marked()
            killed += [describe(pid) for pid in rest if sig == signal.SIGTERM]
            for pid in rest:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            for _ in range(30):
                self.reap()
                if not self.descendants() | self.marked():
                    return killed
                time.sleep(0.1)
        return killed


def describe(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            words = cmdline.read().split(b"\0")
        return f"{pid} " + " ".join(word.decode(errors="replace") for word in words).strip()
    except OSError:
        return str(pid)


def start_xvfb(processes, tools, env):
    read_end, write_end = os.pipe()
    processes.start([tools["Xvfb"], "-displayfd", str(write_end), "-screen", "0", f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24",
                     "-nolisten", "tcp", "-noreset"], env, pass_fds=(write_end,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    check(number.isdigit(), "Xvfb did not name its display")
    return f":{number}"


def start_message_bus(processes, tools, env):
    process = processes.start([tools["dbus-daemon"], "--session", "--nofork", "--print-address=1"], env,
                              stdout=subprocess.PIPE, text=True)
    address = process.stdout.readline().strip()
    check(address, "dbus-daemon did not print its address")
    return address


def screen_pixels(tools, env):
    """The whole X screen as raw RGB bytes, row by row."""
    return subprocess.run([tools["import"], "-silent", "-window", "root", "-depth", "8", "rgb:-"], env=env,
                          check=True, capture_output=True, timeout=PATIENCE_SECONDS).stdout


def region(pixels, extents):
    x, y, width, height = extents
    rows = []
    for row in range(y, y + height):
        start = (row * SCREEN_WIDTH + x) * 3
        rows.append(pixels[start:start + width * 3])
    return b"".join(rows)


def run(program, controls, tools, processes, env):
    env["DISPLAY"] = start_xvfb(processes, tools, env)
    env["DBUS_SESSION_BUS_ADDRESS"] = start_message_bus(processes, tools, env)
    processes.start([tools["launcher"], "--launch-immediately"], env)
    os.environ.clear()
    os.environ.update(env)

    import pyatspi  # only now: the client finds the buses through the environment
    from gi.repository import GLib

    # Names of the elements that announced a new value, as a reader hears them.
    announced = []
    pyatspi.Registry.registerEventListener(lambda event: announced.append(event.source.name),
                                           "object:property-change:accessible-value")

    # Names of the elements whose description changed.
    redescribed = []
    pyatspi.Registry.registerEventListener(lambda event: redescribed.append(event.source.name),
                                           "object:property-change:accessible-description")

    def heard(name, events=announced):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return name in events

    app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program_process = processes.start([program], app_env)

    def application():
        check(program_process.poll() is None, f"the program ended early ({program_process.returncode})")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == program_process.pid and app.childCount > 0:
                return app
        return None

    app = wait_for("the program on the accessibility bus", application)
    frame = app[0]

    # One row per element a reader reaches.
    def walk(node):
        yield node
        for child in node:
            if child is not None:
                yield from walk(child)

    table = []
    elements = {}
    for node in walk(frame):
        role, name = node.getRoleName(), node.name
        values = None
        try:
            value = node.queryValue()
            values = (value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement)
        except NotImplementedError:
            pass
        table.append((role, name, values))
        elements.setdefault((role, name), node)
    print("role | name | value, minimum, maximum, step")
    for role, name, values in table:
        if name:
            print(f"{role} | {name} | {'' if values is None else ', '.join(f'{v:g}' for v in values)}")

    expected = expected_elements(controls)
    check(table[0][:2] == expected[0][:2], f"the window reads as {table[0][:2]}, not as {expected[0][:2]}")
    for role, name, values in expected:
        matching = [row for row in table if row[:2] == (role, name)]
        check(matching, f"no {role} named {name!r}")
        if values is not None:
            check(matching[0][2] is not None and tuple(int(v) for v in matching[0][2]) == values,
                  f"{role} {name!r}: value, range and step {matching[0][2]}, expected {values}")
    for role, name, _ in table:
        check("\n" not in name and name == name.strip(), f"{role} name not one line of words: {name!r}")

    # Each scheme says what colours it gives, and the picture what it shows.
    for item in controls["group"]["items"]:
        role, name, _ = expected_element(item)
        description = elements[(role, name)].description
        check(description == item["accessible"]["description"], f"item {name!r} described as {description!r}")
    picture_entry = controls["picture"]
    picture = elements[expected_element(picture_entry)[:2]]
    check(picture.description == picture_entry["shownDescription"],
          f"the first picture described as {picture.description!r}")

    # The first field, through the actions, values and texts a reader uses.
    first = controls["fields"][0]
    named = first["accessible"]["name"]
    start, minimum, maximum, step = first["value"], first["minimum"], first["maximum"], first["step"]
    field = elements[("spin button", named)]
    value = field.queryValue()
    action = field.queryAction()
    actions = {action.getName(i).lower(): i for i in range(action.nActions)}
    check("increase" in actions and "decrease" in actions, f"{named!r} offers {sorted(actions)}")

    def reads(expected):
        return wait_for(f"{named!r} at {expected}",
                        lambda: int(value.currentValue) == expected and field.queryText().getText(0, -1)
                        == str(expected))

    # A step that changes the value is announced; one at the end of the range changes nothing.
    steps = [("increase", None, start + step), ("decrease", None, start), ("decrease", minimum, minimum),
             ("increase", maximum, maximum)]
    for name, set_to, expected in steps:
        if set_to is not None:
            value.currentValue = set_to
            reads(set_to)
        before = int(value.currentValue)
        announced.clear()
        check(action.doAction(actions[name]), f"{name} refused")
        reads(expected)
        if expected != before:
            wait_for(f"the {name} announced", lambda: heard(named))

    # Set through Value, in range and beyond it at either end, and typed through EditableText.
    inside = (minimum + maximum) // 2
    value.currentValue = inside
    reads(inside)
    value.currentValue = maximum * 50 + 1
    reads(maximum)
    value.currentValue = minimum - 1000
    reads(minimum)
    typed = minimum + (maximum - minimum) * 3 // 5
    check(field.queryEditableText().setTextContents(str(typed)), f"{named!r} refused a text")
    reads(typed)

    # The button's press makes a new picture; nothing else does meanwhile.
    image = elements[expected_element(controls["picture"])[:2]]
    extents = image.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    box = (extents.x, extents.y, extents.width, extents.height)
    check(box[2] > 0 and box[3] > 0 and box[0] + box[2] <= SCREEN_WIDTH and box[1] + box[3] <= SCREEN_HEIGHT,
          f"the picture's place on the screen {box}")
    last = [None]

    def steady():
        shot = region(screen_pixels(tools, env), box)
        same, last[0] = shot == last[0], shot
        return same

    wait_for("a steady picture", steady)
    before = last[0]
    colours = {before[i:i + 3] for i in range(0, len(before), 3 * 101)}
    check(len(colours) > 2, f"no picture on the screen, only {len(colours)} colours")
    time.sleep(0.5)
    check(region(screen_pixels(tools, env), box) == before, "the picture changed by itself")
    button = elements[expected_element(controls["button"])[:2]].queryAction()
    presses = [i for i in range(button.nActions) if button.getName(i).lower() == "press"]
    check(presses, "the button offers no press")
    redescribed.clear()
    check(button.doAction(presses[0]), "the press was refused")
    wait_for("a new picture after the press", lambda: region(screen_pixels(tools, env), box) != before)
    # Its description follows the count typed, and a reader hears of the change.
    start_count = f"{start} Rechtecke"
    check(start_count in picture_entry["shownDescription"], f"no {start_count!r} in the first description")
    described = picture_entry["shownDescription"].replace(start_count, f"{typed} Rechtecke")
    wait_for("the picture's description changed", lambda: heard(picture.name, redescribed))
    check(picture.description == described, f"the new picture described as {picture.description!r}, "
          f"not {described!r}")

    check(program_process.poll() is None, f"the program ended ({program_process.returncode})")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, table_program = (os.path.abspath(path) for path in sys.argv[1:])
    for path in (program, table_program):
        check(os.access(path, os.X_OK), f"no program at {path}")
    tools = find_tools()
    ensure_pyatspi()

    home = tempfile.mkdtemp(prefix="tavorlin-desktop-")
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "XDG_RUNTIME_DIR": runtime,
           "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_CACHE_HOME": os.path.join(home, "cache"),
           "LANG": "C.UTF-8"}
    for sanitizer in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if sanitizer in os.environ:
            env[sanitizer] = os.environ[sanitizer]
    processes = Processes(runtime)
    # A timeout's SIGTERM still runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAILED: terminated"))
    failure = None
    try:
        run(program, read_table(table_program), tools, processes, env)
    except Failure as error:
        failure = str(error)
    finally:
        leftovers = processes.end_all()
        shutil.rmtree(home, ignore_errors=True)
    if leftovers:
        print("ended only by force:\n  " + "\n  ".join(leftovers))
    rest = processes.descendants() | processes.marked()
    if rest:
        failure = (failure or "") + "\nstill running: " + ", ".join(describe(pid) for pid in rest)
    if failure:
        print(f"FAILED: {failure}")
        return 1
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
