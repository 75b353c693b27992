#!/usr/bin/python3
"""What a screen reader finds of the running program, read through AT-SPI.

    atspi_check.py box TEXT       the one open alert "Polinom" shows a label whose name and text are
                                  TEXT
    atspi_check.py memo NAME      Form1 holds an empty read-only multi-line text area named NAME
    atspi_check.py text WINDOW LINE..
                                  the window WINDOW holds a read-only multi-line text area whose
                                  lines that are not empty are the LINEs (none: the text is empty)
    atspi_check.py named NAME..   something of the running programs is named each NAME, and no
                                  alert is open
    atspi_check.py frame TITLE    a window titled TITLE is a frame, which a screen reader names
                                  as it comes to it and reads by its read-title command
    atspi_check.py properties OBJECT NAME VALUE..
                                  OBJECT, clicked in Designer's object inspector, shows in the
                                  property editor each property NAME with its VALUE beside it
    atspi_check.py menu COMMAND.. COMMAND opens a menu that offers Copy and Select All, both
                                  disabled: the box is empty, so nothing is selected and
                                  there is nothing to select (as in Qt's own text boxes)

Each check looks again every 100 ms until it holds or TIMEOUT seconds (environment, default 15)
have passed; it then exits 0, or 1 with what it found last.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def descendants(accessible, depth=0):
    if accessible is None or depth > 12:
        return
    yield accessible
    for index in range(accessible.childCount):
        try:
            child = accessible.getChildAtIndex(index)
        except Exception:  # a window closing while we walk
            continue
        yield from descendants(child, depth + 1)


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None:
            yield application


def everything():
    for application in applications():
        yield from descendants(application)


def states(accessible):
    return accessible.getState()


def whole_text(accessible):
    text = accessible.queryText()
    return text.characterCount, text.getText(0, -1)


# The boxes are modal and open one at a time: a second alert is one that closed and is still listed,
# whose text must not stand for the open one's.
def check_box(expected):
    alerts = [each for each in everything() if each.getRole() == pyatspi.ROLE_ALERT and each.name == "Polinom"]
    if len(alerts) != 1:
        return False, f"{len(alerts)} alerts 'Polinom' open"
    labels = [each for each in descendants(alerts[0]) if each.getRole() == pyatspi.ROLE_LABEL]
    found = [(label.name, whole_text(label)[1]) for label in labels]
    return (expected, expected) in found, f"alert 'Polinom' labels (name, text): {found}, wanted {expected!r}"


def check_memo(name):
    for frame in everything():
        if frame.name != "Form1" or frame.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_APPLICATION):
            continue
        for memo in descendants(frame):
            if memo.name != name:
                continue
            state = states(memo)
            found = {
                "role": memo.getRoleName(),
                "read-only": state.contains(pyatspi.STATE_READ_ONLY),
                "editable": state.contains(pyatspi.STATE_EDITABLE),
                "multi-line": state.contains(pyatspi.STATE_MULTI_LINE),
                "text": whole_text(memo),
            }
            wanted = {"role": "text", "read-only": True, "editable": False, "multi-line": True, "text": (0, "")}
            return found == wanted, f"{name}: {found}, wanted {wanted}"
        return False, f"Form1 holds no {name}"
    return False, "no window Form1; top level: " + str([(each.getRoleName(), each.name) for application in applications() for each in application])


def check_text(window, *lines):
    texts = []
    for frame in everything():
        if frame.name != window or frame.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_APPLICATION):
            continue
        for memo in descendants(frame):
            state = states(memo)
            if memo.getRole() != pyatspi.ROLE_TEXT or not state.contains(pyatspi.STATE_MULTI_LINE):
                continue
            if not state.contains(pyatspi.STATE_READ_ONLY):
                continue
            found = [line for line in whole_text(memo)[1].splitlines() if line.strip()]
            if found == list(lines):
                return True, ""
            texts.append(found)
        return False, f"{window}'s read-only texts, lines not empty: {texts}"
    return False, f"no window {window}"


def check_named(*names):
    found = {}
    for accessible in everything():
        if accessible.getRole() == pyatspi.ROLE_ALERT:
            return False, f"an alert is open: {accessible.name}"
        if accessible.name in names:
            found[accessible.name] = accessible.getRoleName()
    return len(found) == len(names), f"found (name: role): {found}"


def check_frame(title):
    found = [(window.name, window.getRoleName()) for application in applications()
             for window in (application.getChildAtIndex(index) for index in range(application.childCount))
             if window is not None]
    return any(name == title and role == "frame" for name, role in found), f"windows (name, role): {found}"


def tree_in(frame_name):
    for frame in everything():
        if frame.name == frame_name and frame.getRole() == pyatspi.ROLE_FRAME:
            for tree in descendants(frame):
                if tree.getRole() == pyatspi.ROLE_TREE:
                    return tree
    return None


def cells(tree):
    return [tree.getChildAtIndex(index) for index in range(tree.childCount)]


def click(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


# The property editor is a tree whose rows are a property's name and its value, side by side: each
# name's cell is followed by its value's. The object is clicked as a person selects it, again each
# second while the editor shows another object (a click may come before the window takes it).
def check_properties(object_name, *pairs):
    inspector, editor = tree_in("Object Inspector"), tree_in("Property Editor")
    if inspector is None or editor is None:
        return False, "no Object Inspector or no Property Editor"
    names = [cell.name for cell in cells(editor)]
    shown = {names[at]: names[at + 1] for at in range(len(names) - 1)}
    if shown.get("objectName") != object_name:
        if time.monotonic() >= check_properties.next_click:
            named = [cell for cell in cells(inspector) if cell.name == object_name]
            if not named:
                return False, f"the Object Inspector lists no {object_name}"
            click(named[0])
            check_properties.next_click = time.monotonic() + 1
        return False, f"the Property Editor shows {shown.get('objectName')}"
    wanted = dict(zip(pairs[::2], pairs[1::2]))
    found = {name: shown.get(name) for name in wanted}
    if found != wanted and time.monotonic() >= check_properties.next_click:
        # The editor reads an object's properties when it is chosen: one chosen while the form was
        # still being read shows what it had then. Another object, then this one again, shows it
        # as it is now.
        others = [cell for cell in cells(inspector) if cell.name and cell.name != object_name
                  and cell.getRole() not in (pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER)]
        if others:
            click(others[0])
            check_properties.next_click = time.monotonic() + 1
    return found == wanted, f"property editor (name: value): {found}, wanted {wanted}"


check_properties.next_click = 0.0


def menu_items(menu):
    return {item.name: states(item).contains(pyatspi.STATE_ENABLED)
            for item in descendants(menu) if item.getRole() == pyatspi.ROLE_MENU_ITEM}


# A menu is a window of its own that the application's tree does not list (Qt leaves pop-ups out
# of it): it is found by the events it sends as it shows, and its items' when one is highlighted.
def check_menu(*command):
    found = {"items": None}

    def holds():
        items = found["items"]
        return items is not None and items.get("Copy") is False and items.get("Select All") is False

    def heard(event):
        node = event.source
        for _ in range(3):
            if node is None:
                return
            if node.getRole() in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU):
                found["items"] = menu_items(node)
                if holds():
                    pyatspi.Registry.stop()
                return
            node = node.parent

    events = ("object:state-changed:showing", "object:state-changed:focused", "focus:", "window:activate")
    pyatspi.Registry.registerEventListener(heard, *events)
    GLib.timeout_add(300, lambda: subprocess.run(command, check=False) and False)
    # Keyboard users reach the menu's first enabled entry with Down: its focus is an event too.
    down = ["wtype", "-k", "Down"] if os.environ.get("WAYLAND_DISPLAY") else ["xdotool", "key", "Down"]
    GLib.timeout_add(2000, lambda: subprocess.run(down, check=False) and False)
    GLib.timeout_add(int(float(os.environ.get("TIMEOUT", "15")) * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, *events)
    return holds(), f"menu items (name: enabled): {found['items']}"


def main():
    if sys.argv[1] == "menu":
        holds, found = check_menu(*sys.argv[2:])
        if not holds:
            print(f"AT-SPI: {found}", file=sys.stderr)
        return 0 if holds else 1
    checks = {"box": check_box, "memo": check_memo, "text": check_text, "named": check_named,
              "frame": check_frame, "properties": check_properties}
    check = checks[sys.argv[1]]
    deadline = time.monotonic() + float(os.environ.get("TIMEOUT", "15"))
    found = ""
    while time.monotonic() < deadline:
        try:
            holds, found = check(*sys.argv[2:])
        except Exception as error:  # the tree changes while it is read
            holds, found = False, f"{type(error).__name__}: {error}"
        if holds:
            return 0
        time.sleep(0.1)
    print(f"AT-SPI: {found}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
