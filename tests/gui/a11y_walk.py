#!/usr/bin/env python3
"""The accessibility walk: what a screen reader finds in Vitaforge.

Starts the program on its own virtual display, with its own session bus and
accessibility bus, walks the accessibility tree of the main window, of every
page and of the education and experience item dialogs, and fails listing
every focusable control that has no name or no role.

Usage: a11y_walk.py VITAFORGE TEMPLATE
With A11Y_WALK_VERBOSE=1 it lists every focusable control it finds.
Exits 77 (skipped) when Xvfb, dbus-run-session or pyatspi are missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER = "VITAFORGE_A11Y_WALK_INNER"
# Everything must finish well inside the test's time limit.
DEADLINE = time.monotonic() + 45


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def start_display():
    """Starts Xvfb on a display it picks itself; returns (process, name)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        number = reader.readline().strip()
    if not number or not accepts_connections(number):
        xvfb.kill()
        skip("Xvfb did not start")
    return xvfb, ":" + number


def accepts_connections(number, seconds=10):
    """Waits until the display's socket takes a connection: the number can
    come before the server listens, and a program started then cannot open
    the display."""
    import socket
    path = "/tmp/.X11-unix/X" + number
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            probe.connect(path)
            return True
        except OSError:
            time.sleep(0.1)
        finally:
            probe.close()
    return False


def outer(argv):
    """Gives the walk a display and a session bus of its own."""
    for tool in ("Xvfb", "dbus-run-session"):
        if shutil.which(tool) is None:
            skip(tool + " is not installed")
    xvfb, display = start_display()
    try:
        env = dict(os.environ, DISPLAY=display, **{INNER: "1"})
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        done = subprocess.run(["dbus-run-session", "--", sys.executable, __file__] + argv[1:],
                              env=env, timeout=55)
        return done.returncode
    finally:
        # Terminated, not killed: Xvfb then removes its lock and socket.
        xvfb.terminate()
        xvfb.wait()


class Walk:
    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.seen = set()
        self.faults = []
        self.focusable = 0

    def visit(self, node, path, where):
        """Records every showing focusable control under node without a name or role."""
        if time.monotonic() > DEADLINE:
            raise TimeoutError("the walk took too long")
        try:
            states = node.getState()
            role = node.getRole()
            name = node.name or ""
        except Exception:
            return
        if states.contains(self.pyatspi.STATE_SHOWING) and states.contains(
                self.pyatspi.STATE_FOCUSABLE) and path not in self.seen:
            self.seen.add(path)
            self.focusable += 1
            if os.environ.get("A11Y_WALK_VERBOSE"):
                print("  %s: %s '%s' (%s)" % (where, node.getRoleName(), name, node.description))
            unnamed = not name.strip() or (role == self.pyatspi.ROLE_COMBO_BOX
                                           and not self.combo_named(node))
            roleless = role in (self.pyatspi.ROLE_UNKNOWN, self.pyatspi.ROLE_INVALID)
            if unnamed or roleless:
                self.faults.append("%s: %s %s%s" % (
                    where, node.getRoleName() or "(no role)", describe(node),
                    " has no name" if unnamed else " has no role"))
        # A combo box's list is the box's own part, named by its items.
        if role == self.pyatspi.ROLE_COMBO_BOX:
            return
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                self.visit(child, path + (index, ), where)

    def combo_named(self, combo):
        """Qt's bridge gives a combo box its current text as its name; only
        a label tied to it (labelled by) tells what the box is for."""
        return any(relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY
                   for relation in combo.getRelationSet())


def describe(node):
    """Where a control sits: its place on the screen, its parent's role and
    the names of its named ancestors."""
    names = []
    parent = node.parent
    while parent is not None and len(names) < 2:
        if parent.name:
            names.append("'%s'" % parent.name)
        parent = parent.parent
    try:
        box = node.queryComponent().getExtents(0)
        where = "at %d,%d size %dx%d " % (box.x, box.y, box.width, box.height)
    except Exception:
        where = ""
    parent_role = node.parent.getRoleName() if node.parent is not None else "nothing"
    return "%sin a %s in %s" % (where, parent_role, " / ".join(names))


def wait_for(what, find, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise TimeoutError("waited in vain for " + what)


def find_all(node, test, found=None, depth=0):
    found = [] if found is None else found
    if depth > 40:
        return found
    try:
        if test(node):
            found.append(node)
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                find_all(child, test, found, depth + 1)
    except Exception:
        pass
    return found


def showing(pyatspi, node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def inner(argv):
    try:
        import pyatspi
    except ImportError:
        skip("python3-pyatspi is not installed")
    program, template = argv[1], argv[2]
    home = tempfile.mkdtemp(prefix="a11y-walk-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_DATA_HOME=home + "/.local/share", QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    shutil.copy(template, home + "/walk.vft")
    app_process = subprocess.Popen([program, home + "/walk.vft"], env=env)
    try:
        return walk_program(pyatspi, app_process)
    finally:
        app_process.kill()
        app_process.wait()
        shutil.rmtree(home, ignore_errors=True)


def find_application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            pass
    return None


def top_windows(pyatspi, app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None and showing(pyatspi, app.getChildAtIndex(i))]


def walk_program(pyatspi, app_process):
    def running_application():
        if app_process.poll() is not None:
            raise RuntimeError("the program ended with %d" % app_process.returncode)
        return find_application(pyatspi, app_process.pid)

    app = wait_for("the program on the accessibility bus", running_application)
    frame = wait_for("the main window", lambda: next(iter(top_windows(pyatspi, app)), None))
    walk = Walk(pyatspi)
    tabs = find_all(frame, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB)
    if not tabs:
        walk.visit(frame, (0, ), "main window")
    for tab in tabs:
        # The tab's action switches the page; Qt marks the current tab
        # focused while the tab bar has the focus (a page may take it into
        # one of its fields: then a moment's wait has to do).
        tab.queryAction().doAction(0)
        try:
            wait_for("the page " + tab.name, lambda: tab if tab.getState().contains(
                pyatspi.STATE_FOCUSED) else None, 2)
        except TimeoutError:
            pass
        time.sleep(0.3)
        walk.visit(frame, (0, ), "page '%s'" % tab.name)
        walk_item_dialog(pyatspi, app, frame, walk, tab.name)
    print("focusable controls: %d" % walk.focusable)
    print("unnamed focusable controls: %d" % len(walk.faults))
    for fault in walk.faults:
        print("  " + fault)
    return 1 if walk.faults else 0


def walk_item_dialog(pyatspi, app, frame, walk, page):
    """Opens the page's item dialog through its Add button, walks it and cancels it."""
    if page.replace("&", "") not in ("Education", "Experience"):
        return
    adds = find_all(frame, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                    and n.name.replace("&", "").startswith("Add") and showing(pyatspi, n))
    if not adds:
        walk.faults.append("page '%s': no Add button opens its item dialog" % page)
        return
    before = len(top_windows(pyatspi, app))
    adds[0].queryAction().doAction(0)
    dialog = wait_for("the item dialog of " + page, lambda: next(
        (w for w in top_windows(pyatspi, app) if w.getRole() == pyatspi.ROLE_DIALOG), None)
        if len(top_windows(pyatspi, app)) > before else None, 5)
    time.sleep(0.3)
    walk.visit(dialog, (1, page), "dialog '%s'" % dialog.name)
    cancels = find_all(dialog, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                       and n.name.replace("&", "") == "Cancel")
    if cancels:
        cancels[0].queryAction().doAction(0)
    wait_for("the item dialog to close",
             lambda: True if len(top_windows(pyatspi, app)) == before else None, 5)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(inner(sys.argv) if os.environ.get(INNER) else outer(sys.argv))
