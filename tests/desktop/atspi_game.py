# SPDX-License-Identifier: GPL-3.0-or-later
"""The game played through the accessibility bus only, as a screen reader
or a switch-access tool plays it: buttons found by their names and pressed
by their actions; the counter, the stickers and the click log's table read
back; the table's row events of a move and of Clear Log received; each
window a frame or a dialog named by its title.

Run inside a private D-Bus session with an accessibility bus (see
run_atspi_stage.sh); TOLVANE_GAME names the program. Exit 77 with one line
where the bus answers nothing.
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def pump(seconds):
    """Lets events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(find, seconds=15.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # an object went away while we walked the tree
            found = None
        if found:
            return found
        pump(0.1)
    return None


def descendant(root, role, name=None, prefix=None):
    def matches(acc):
        if acc is None or acc.getRole() != role:
            return False
        if name is not None:
            return acc.name == name
        if prefix is not None:
            return acc.name.startswith(prefix)
        return True

    return pyatspi.findDescendant(root, matches)


def row_events(events):
    return [e for e in events if e[0].startswith("object:row")]


def press(acc):
    action = acc.queryAction()
    action.doAction(0)
    # The bridge merges actions closer together than about a tenth of a second.
    pump(0.4)


def main():
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.childCount
    except Exception as error:  # noqa: BLE001
        print(f"SKIP: screen-reader stage not run, the accessibility bus does not answer: {error}")
        return 77

    home = tempfile.mkdtemp()
    config = os.path.join(home, ".config")
    os.makedirs(config)
    with open(os.path.join(config, "tolvanepuzzle.txt"), "w") as prefs:
        prefs.write("#Window1Top 100\n#Window1Left 100\n#MySound SoundOff\n#ScrambleLevel 3\n")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([os.environ["TOLVANE_GAME"]], env=env)

    events = []

    def record(event):
        try:
            events.append((event.type, event.source.name, event.detail1, event.detail2))
        except Exception:  # noqa: BLE001
            events.append((event.type, "", event.detail1, event.detail2))

    for kind in ("object:row-inserted", "object:row-deleted",
                 "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(record, kind)

    try:
        app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                     if a is not None and a.name == "Tolvane Puzzle"), None))
        check(app is not None, "the game is on the accessibility bus")
        if app is None:
            return 1
        main_window = wait_for(lambda: descendant(app, pyatspi.ROLE_FRAME, "Tolvane Puzzle"))
        check(main_window is not None, "the main window is a frame named by its title")
        if main_window is None:
            return 1
        pump(1.0)

        # The log's window is hidden until Show Log; a reader finds it then.
        show_log = descendant(app, pyatspi.ROLE_MENU_ITEM, "Show Log")
        check(show_log is not None, "the Show Log menu item is found")
        press(show_log)
        log_window = wait_for(lambda: descendant(app, pyatspi.ROLE_FRAME, "Click Log"))
        check(log_window is not None, "the click log is a frame named Click Log")
        table = descendant(log_window, pyatspi.ROLE_TABLE, "Click log") if log_window else None
        check(table is not None, "the click log is a table named Click log")
        if table is None:
            return 1

        counter = descendant(main_window, pyatspi.ROLE_TEXT, prefix="Moves made")
        check(counter is not None and counter.name == "Moves made: 0", "the counter says 0 moves")

        # Move 12: top row to the left. The Right face's blue comes to the Front.
        move12 = descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, "Move 12: top row to the left")
        check(move12 is not None, "move 12 is found by its name")
        events.clear()
        press(move12)
        counter = wait_for(lambda: descendant(main_window, pyatspi.ROLE_TEXT, "Moves made: 1"))
        check(counter is not None, "after the move the counter's name says 1")
        if counter is not None:
            text = counter.queryText()
            check(text.getText(0, -1) == "1", "the counter reads 1")
        corner = descendant(main_window, pyatspi.ROLE_IMAGE, prefix="Front, row 1, column 1:")
        check(corner is not None and corner.name == "Front, row 1, column 1: blue",
              f"the Front's corner sticker is blue ({corner.name if corner else None})")
        check(any(e[0].startswith("object:property-change:accessible-name")
                  and e[1] == "Moves made: 1" for e in events),
              "a name change of the counter tells a reader about the move")

        check(any(e[0] == "object:row-inserted" and e[2:] == (0, 1) for e in events),
              f"the move's log row came as a row-inserted event ({row_events(events)})")
        rows = table.queryTable()
        check(rows.nRows == 1 and rows.nColumns == 2, "the table holds one row of two cells")
        check(rows.getAccessibleAt(0, 0).name == "1" and rows.getAccessibleAt(0, 1).name == "12",
              "its row reads click 1, button 12")

        move5 = descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, prefix="Move 5:")
        press(move5)
        check(wait_for(lambda: table.queryTable().nRows == 2, 5), "a second move adds a second row")
        check(any(e[0] == "object:row-inserted" and e[2:] == (1, 1) for e in events),
              "as row-inserted at row 1")

        # Clear Log by its button.
        clear = descendant(app, pyatspi.ROLE_PUSH_BUTTON, "Clear Log")
        events.clear()
        press(clear)
        check(wait_for(lambda: table.queryTable().nRows == 0, 5), "Clear Log empties the table")
        check(any(e[0] == "object:row-deleted" and e[2:] == (0, 2) for e in events),
              f"as row-deleted of both rows ({row_events(events)})")

        # Undo by its name: the counter goes back, a new log row comes.
        events.clear()
        press(descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, "Undo Last Move"))
        check(wait_for(lambda: descendant(main_window, pyatspi.ROLE_TEXT, "Moves made: 1"), 5) is not None,
              "Undo brings the counter to 1")
        check(table.queryTable().nRows == 1 and table.queryTable().getAccessibleAt(0, 1).name == "11",
              "and logs move 11, which undoes move 5")

        for item, role, title, text_name in (
                ("Show Help", pyatspi.ROLE_FRAME, "Help", "Help text"),
                ("Show Patterns", pyatspi.ROLE_FRAME, "Patterns", "Patterns text"),
                ("About...", pyatspi.ROLE_DIALOG, "About...", None),
                ("Show Links", pyatspi.ROLE_DIALOG, "Internet LInks", None),
                ("Check Now", pyatspi.ROLE_DIALOG, "Self Test", None)):
            kind = "frame" if role == pyatspi.ROLE_FRAME else "dialog"
            press(descendant(app, pyatspi.ROLE_MENU_ITEM, item))
            window = wait_for(lambda: descendant(app, role, title), 5)
            check(window is not None, f"{item} opens a {kind} named {title}")
            if window is not None and text_name:
                check(descendant(window, pyatspi.ROLE_TEXT, text_name) is not None,
                      f"its text area is named {text_name}")
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()

    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
