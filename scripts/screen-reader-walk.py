"""Reads the demo window as a screen reader does, through AT-SPI, and says what it finds wrong.

Run by scripts/check-screen-reader.sh inside its own D-Bus session on an X server:
    /usr/bin/python3 scripts/screen-reader-walk.py PROGRAM RUN_FOLDER
It starts the accessibility bus (at-spi-bus-launcher, which starts at-spi2-registryd) and
`PROGRAM --simulate`, then
  1. walks the window before a search: no interactive control without a name, no two
     controls of one kind under one parent with the same name;
  2. puts the focus on the search button and presses it through the button's action, as a
     screen reader's user does: the focus must move once, to the message area, which then
     holds the result;
  3. walks the window again;
  4. waits while the virtual foot switch presses its pedals: a pedal's name label must
     change its accessible name to "<pedal>：押されています".
With --dialogs it also opens the standard and the advanced dialog of the centre pedal and
walks every tab of each the same way (not part of the test command yet: the dialogs' own
names are not all there). Every wait is bounded; every process it starts is ended. Exit code 0 when all holds.
"""

import os
import signal
import subprocess
import sys
import time

TITLE = "VELKIN Tredbox QX7"
SEARCH_BUTTON = "フットスイッチを見つける"
MESSAGE_AREA = "メッセージ"
PRESSED = "：押されています"

started = []  # processes this script started, ended at exit
failures = []


def fail(message):
    failures.append(message)
    print("check-screen-reader: FAILED: " + message, file=sys.stderr)


def start(arguments, **options):
    # Each in a session of its own, so that its children (the bus launcher's dbus-daemon and
    # registry) end with it.
    process = subprocess.Popen(arguments, start_new_session=True, **options)
    started.append(process)
    return process


def end_all():
    for process in reversed(started):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    for process in reversed(started):
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(timeout=5)
        try:  # whatever the process group still holds
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def give_x_focus(extents):
    """Gives the X input focus to the top-level window at `extents` (x, y, width, height), as
    a window manager does when the user brings a window to the front; this X server runs
    none. Through libX11 (libx11-6, which Qt's X platform brings)."""
    import ctypes
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    ignore_errors = handler_type(lambda display, error: 0)
    x11.XSetErrorHandler(ignore_errors)
    display = x11.XOpenDisplay(None)
    if not display:
        return False
    try:
        root = x11.XDefaultRootWindow(display)
        root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        x11.XQueryTree(ctypes.c_void_p(display), ctypes.c_ulong(root), ctypes.byref(root_return),
                       ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
        for i in range(count.value):
            window = children[i]
            at_x, at_y = ctypes.c_int(), ctypes.c_int()
            width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
            x11.XGetGeometry(ctypes.c_void_p(display), ctypes.c_ulong(window), ctypes.byref(root_return),
                             ctypes.byref(at_x), ctypes.byref(at_y), ctypes.byref(width), ctypes.byref(height),
                             ctypes.byref(border), ctypes.byref(depth))
            if (width.value, height.value) == (extents[2], extents[3]):
                x11.XRaiseWindow(ctypes.c_void_p(display), ctypes.c_ulong(window))
                x11.XSetInputFocus(ctypes.c_void_p(display), ctypes.c_ulong(window), 2, 0)  # RevertToParent, CurrentTime
                x11.XSync(ctypes.c_void_p(display), 0)
                return True
        return False
    finally:
        x11.XCloseDisplay(ctypes.c_void_p(display))


def wait_for(condition, seconds, pump):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    pump()
    return condition()


def main():
    program, run_folder = sys.argv[1], sys.argv[2]
    walk_dialogs = "--dialogs" in sys.argv[3:]

    launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    # Whether the launcher started here owns the bus's name (asking the bus itself would
    # have D-Bus start another launcher).
    bus_up = lambda: "true" in subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
         "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
        capture_output=True, text=True).stdout
    if not wait_for(bus_up, 15, lambda: None):
        fail("the accessibility bus did not start (at-spi-bus-launcher ended with %s)" % launcher.poll())
        return

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi

    context = GLib.MainContext.default()

    def pump():
        while context.iteration(False):
            pass

    events = []
    # (type, source, detail1, the source's name as the event came)
    listener = lambda event: events.append((event.type, event.source, event.detail1, event.source.name))
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused",
                                           "object:property-change:accessible-name")

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(run_folder, "window.err"), "w")
    # The names it checks are the Japanese ones, whatever language this user chose.
    window_program = start([program, "--simulate", "--lang=ja"], cwd=run_folder, env=environment,
                           stdout=subprocess.DEVNULL, stderr=log)

    def find_frame():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                if app.get_process_id() != window_program.pid:
                    continue
                for window in app:
                    if window is not None and window.name.startswith(TITLE):
                        return window
            except Exception:
                continue
        return None

    frame = wait_for(find_frame, 30, pump)
    if frame is None:
        fail("the window did not appear on the accessibility bus within 30 s (program %s)"
             % ("still running" if window_program.poll() is None else "ended with %s" % window_program.poll()))
        return
    print("-- the window on the accessibility bus: " + frame.name)

    interactive = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
                   pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX,
                   pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_MENU_ITEM,
                   pyatspi.ROLE_MENU, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER}

    def naming_faults(root, where):
        faults = []

        def walk(node, path):
            seen = {}
            for child in node:
                if child is None:
                    continue
                role = child.getRole()
                name = child.name or ""
                here = "%s/%s" % (path, child.getRoleName())
                if not child.getState().contains(pyatspi.STATE_SHOWING) and role != pyatspi.ROLE_MENU_ITEM:
                    walk(child, here + "(" + name + ")")
                    continue
                if role in interactive:
                    if not name.strip():
                        faults.append("%s: %s has no name" % (where, here))
                    elif (role, name) in seen:
                        faults.append("%s: two controls under %s are both called %s %r" % (where, path, child.getRoleName(), name))
                    seen[(role, name)] = True
                walk(child, here + "(" + name + ")")

        walk(root, root.getRoleName())
        return faults

    def find(root, role, name=None, prefix=None):
        def match(node):
            return node is not None and node.getRole() == role and (
                (name is None or node.name == name) and (prefix is None or node.name.startswith(prefix)))
        return pyatspi.findDescendant(root, match)

    # 1. Before a search.
    for fault in naming_faults(frame, "before the search"):
        fail(fault)
    contents = [node for node in pyatspi.findAllDescendants(frame, lambda n: n.getRole() == pyatspi.ROLE_TEXT)
                if node.name.endswith("の設定内容")]
    if len(contents) != 3:
        fail("%d pedal-setting texts named in the tree, not 3" % len(contents))
    for text in contents:
        if text.getState().contains(pyatspi.STATE_EDITABLE):
            fail("the pedal-setting text %r is editable" % text.name)

    # 2. The search, pressed through the button's action with the focus on the button.
    search = find(frame, pyatspi.ROLE_PUSH_BUTTON, SEARCH_BUTTON)
    message = find(frame, pyatspi.ROLE_TEXT, MESSAGE_AREA)
    if search is None or message is None:
        fail("no search button %r or message area %r in the tree" % (SEARCH_BUTTON, MESSAGE_AREA))
        return
    # No window manager runs on this X server: the window is activated as a screen reader's
    # user would bring it to the front, through its own focus action.
    extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if not give_x_focus((extents.x, extents.y, extents.width, extents.height)):
        fail("no X window of the size of the window (%dx%d)" % (extents.width, extents.height))
    if not wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), 10, pump):
        fail("the window did not become active")
    # Twice: the second time every pedal control is on when the search switches it off.
    for round in ("first", "second"):
        search.queryComponent().grabFocus()
        focused_on = lambda node: lambda: node.getState().contains(pyatspi.STATE_FOCUSED)
        if not wait_for(focused_on(search), 10, pump):
            fail("the search button did not take the focus (%s search)" % round)
        time.sleep(0.3)
        pump()
        del events[:]
        action = search.queryAction()
        press = [i for i in range(action.nActions) if action.getName(i) in ("Press", "press", "click")]
        action.doAction(press[0] if press else 0)
        gained = lambda: [e for e in events if e[0] == "object:state-changed:focused" and e[2] == 1]
        if not wait_for(lambda: any(e[1] == message for e in gained()), 10, pump):
            fail(round + " search: afterwards the focus did not come to the message area (focus went to: %s)"
                 % [e[1].name for e in gained()])
        time.sleep(1.0)  # anything more that comes
        pump()
        moves = gained()
        if len(moves) != 1:
            fail("the %s search moved the focus %d times, not once: %s" % (round, len(moves), [e[1].name for e in moves]))
        result = message.queryText().getText(0, -1)
        if "現在の設定が下に表示されています" not in result:
            fail("the message area does not hold the search's result: %r" % result)
        if len(moves) == 1 and moves[0][1] == message:
            print("-- the " + round + " search gave the focus once, to the message area: " + result.splitlines()[0])


    # 3. After the search.
    for fault in naming_faults(frame, "after the search"):
        fail(fault)
    if find(frame, pyatspi.ROLE_PUSH_BUTTON, "中央ペダルの設定（標準）") is None:
        fail("no button named 中央ペダルの設定（標準） after the search")

    # 4. The virtual foot switch presses its pedals in turn (1.5 s each).
    pressed = lambda: [e for e in events if e[0] == "object:property-change:accessible-name"
                       and e[3] is not None and e[3].endswith(PRESSED)]
    if not wait_for(pressed, 10, pump):
        fail("no pedal's name changed to '...%s' in 10 s of the demo pressing its pedals" % PRESSED)
    else:
        print("-- a pressed pedal was announced: " + pressed()[0][3])

    if walk_dialogs:
        # Each settings dialog of the centre pedal, every tab of it in turn.
        for button in ("中央ペダルの設定（標準）", "中央ペダルの設定（高度）"):
            walk_dialog(frame, find(frame, pyatspi.ROLE_PUSH_BUTTON, button), naming_faults, find, pump, pyatspi)


def walk_dialog(frame, button, naming_faults, find, pump, pyatspi):
    button.queryAction().doAction(0)
    showing = lambda: next((w for w in frame.getApplication() if w is not None and w != frame
                            and w.getState().contains(pyatspi.STATE_SHOWING)), None)
    dialog = wait_for(showing, 10, pump)
    if dialog is None:
        fail("no dialog opened from %r" % button.name)
        return
    print("-- the dialog " + dialog.name)
    tabs = find(dialog, pyatspi.ROLE_PAGE_TAB_LIST)
    for i in range(tabs.childCount if tabs is not None else 1):
        if tabs is not None:
            tabs[i].queryAction().doAction(0)  # the tab's own press action
            time.sleep(0.3)
            pump()
        where = "%s, tab %s" % (dialog.name, tabs[i].name if tabs is not None else "-")
        for fault in naming_faults(dialog, where):
            fail(fault)
    cancel = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "キャンセル")
    if cancel is not None:
        cancel.queryAction().doAction(0)
    if not wait_for(lambda: showing() is None, 10, pump):
        fail("the dialog %s did not close on キャンセル" % dialog.name)

if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # a failure of the walk itself says what it was
        fail("%s: %s" % (type(error).__name__, error))
    finally:
        end_all()
    sys.exit(1 if failures else 0)
