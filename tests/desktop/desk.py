"""Drives the real program as a person does: finds controls by their accessible names over AT-SPI,
acts on them with real pointer and key events from xdotool, and checks what reached the server
or the files."""
import ctypes
import os
import subprocess
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

SHOTS = os.environ.get('DESKTOP_SHOTS', '.')
TIMEOUT = float(os.environ.get('DESKTOP_TIMEOUT', '20'))
# Qt reports places over AT-SPI in device-independent pixels; X and xdotool work in real ones.
SCALE = float(os.environ.get('QT_SCALE_FACTOR', '1'))


class StepFailed(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it returns something true; fails naming what was awaited."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except gi.repository.GLib.Error:
            value = None  # a window that went away while it was read
        if value:
            return value
        if time.monotonic() > end:
            raise StepFailed('timed out waiting for ' + what)
        time.sleep(0.1)


def application(name='quorvex'):
    def probe():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        return None
    return wait_for('the application on the accessibility bus', probe)


def _walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    try:
        # Hidden parts (other pages, closed lists) are not searched: each look-up is a round trip.
        if depth > 1 and not node.get_state_set().contains(Atspi.StateType.SHOWING):
            return
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    # Long lists stay out of the walk: their rows are reached through the list itself.
    if node.get_role() in (Atspi.Role.TREE, Atspi.Role.TABLE, Atspi.Role.TREE_TABLE, Atspi.Role.LIST) and count > 40:
        count = 40
    for i in range(count):
        yield from _walk(node.get_child_at_index(i), depth + 1)


def find_all(root, name=None, role=None, showing=True):
    found = []
    for node in _walk(root):
        try:
            if name is not None and node.get_name() != name:
                continue
            if role is not None and node.get_role() not in (role if isinstance(role, tuple) else (role,)):
                continue
            if showing and not node.get_state_set().contains(Atspi.StateType.SHOWING):
                continue
        except gi.repository.GLib.Error:
            continue
        found.append(node)
    return found


def find(root, name, role=None, timeout=TIMEOUT):
    return wait_for('"%s"' % name, lambda: (find_all(root, name, role) or [None])[0], timeout)


def window(app, title, timeout=TIMEOUT):
    """A top-level window of the application with this exact title."""
    def probe():
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and w.get_name() == title and w.get_state_set().contains(Atspi.StateType.SHOWING):
                return w
        return None
    return wait_for('the window "%s"' % title, probe, timeout)


def window_gone(app, title, timeout=TIMEOUT):
    # Asked of the X server: the accessibility bus may still answer for a window just destroyed.
    del app
    wait_for('the window "%s" to close' % title, lambda: window_geometry(title) is None, timeout)


def extents(node):
    e = node.get_extents(Atspi.CoordType.SCREEN)
    return tuple(int(round(v * SCALE)) for v in (e.x, e.y, e.width, e.height))


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def xdo(*args):
    started = time.monotonic()
    subprocess.run(['xdotool', *[str(a) for a in args]], check=True)
    took = time.monotonic() - started
    if took > 5:  # a wait inside xdotool: named, so that a slow step is not blamed on the program
        print('slow: xdotool %s took %.1f s' % (' '.join(str(a) for a in args), took), file=sys.stderr, flush=True)


def pointer():
    out = subprocess.run(['xdotool', 'getmouselocation', '--shell'], capture_output=True, text=True).stdout
    values = dict(line.split('=', 1) for line in out.split() if '=' in line)
    return int(values['X']), int(values['Y'])


def move_pointer(x, y):
    """Moves the pointer and waits until X has it there. Not `mousemove --sync`: whatever its manual says,
    xdotool 3.20160805 then polls until the pointer leaves where it was, 500 times 30 ms apart, so a move
    to where it already is (a second click on the same button) takes 15 s, program or no program."""
    if pointer() == (x, y):
        return
    xdo('mousemove', x, y)
    wait_for('the pointer at %d,%d' % (x, y), lambda: pointer() == (x, y), timeout=5)


def click(node, button=1, double=False):
    x, y = centre(node)
    move_pointer(x, y)
    time.sleep(0.05)
    xdo('click', '--repeat', 2 if double else 1, '--delay', 80, button)
    time.sleep(0.15)


def click_at(x, y):
    move_pointer(x, y)
    time.sleep(0.05)
    xdo('click', 1)
    time.sleep(0.15)


def type_text(text):
    xdo('type', '--delay', 15, '--', text)
    time.sleep(0.1)


_keyboard = []


def bind_keys(chars):
    """Gives each character a key of its own on the X keyboard, once, so that `xdotool type` presses a key
    the program already knows. Without one xdotool binds a spare key per character and unbinds it straight
    after: the program reads the keymap after that and drops or confuses characters unless typing is slow."""
    x11 = ctypes.cdll.LoadLibrary('libX11.so.6')
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    low, high, width = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    keysyms = x11.XGetKeyboardMapping(display, ctypes.c_ubyte(low.value), count, ctypes.byref(width))
    # Keys without symbols or with only media-key ones (XF86...), which no step presses.
    spare = [low.value + i for i in range(count)
             if all(sym == 0 or sym >= 0x1008FF00 for sym in keysyms[i * width.value:(i + 1) * width.value])]
    x11.XFree(keysyms)
    needed = sorted({c for c in chars if ord(c) > 0x7E})
    if len(needed) > len(spare):
        raise StepFailed('%d characters for %d spare keys' % (len(needed), len(spare)))
    for code, char in zip(spare, needed):
        x11.XChangeKeyboardMapping(display, code, 1, (ctypes.c_ulong * 1)(0x01000000 | ord(char)), 1)
    x11.XSync(display, 0)
    # Held open: Xvfb resets its keymap when its last client leaves.
    _keyboard.append(display)


def key(*keys):
    xdo('key', '--delay', 40, *keys)
    time.sleep(0.15)


def text_of(node):
    t = node.get_text_iface()
    return t.get_text(0, t.get_character_count()) if t else None


def is_checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def screenshot(name):
    path = os.path.join(SHOTS, name + '.png')
    subprocess.run(['import', '-window', 'root', path], check=False)
    return path


def snapshot(name, geometry):
    """A picture of one window, for looking at the layout (DESKTOP_SNAP_ALL)."""
    x, y, w, h = geometry
    path = os.path.join(SHOTS, 'window-' + ''.join(c if c.isalnum() else '-' for c in name) + '.png')
    subprocess.run(['import', '-window', 'root', '-crop', '%dx%d+%d+%d' % (w, h, x, y), path], check=False)
    return path


def window_geometry(title):
    """The X window's position and size as the X server has it (not as the program believes)."""
    out = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % title], capture_output=True,
                         text=True).stdout.split()
    if not out:
        return None
    geo = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', out[-1]], capture_output=True,
                         text=True).stdout
    values = dict(line.split('=', 1) for line in geo.split() if '=' in line)
    return int(values['X']), int(values['Y']), int(values['WIDTH']), int(values['HEIGHT'])


def screen_size():
    out = subprocess.run(['xdotool', 'getdisplaygeometry'], capture_output=True, text=True).stdout.split()
    return int(out[0]), int(out[1])


class Database:
    """Reads the poll server's database directly, to check what the program's actions stored."""

    def __init__(self, env):
        self.socket = env['DB_SOCKET']
        self.name = env['DB_NAME']

    def rows(self, sql):
        out = subprocess.run(['mariadb', '--no-defaults', '--default-character-set=utf8mb4', '--socket=' + self.socket,
                              '-N', '-B', self.name, '-e', sql],
                             capture_output=True, text=True, encoding='utf-8', check=True).stdout
        return [line.split('\t') for line in out.splitlines()]

    def value(self, sql):
        rows = self.rows(sql)
        return rows[0][0] if rows else None


def read_env(path):
    env = {}
    with open(path) as f:
        for line in f:
            if '=' in line:
                k, v = line.rstrip('\n').split('=', 1)
                env[k] = v
    return env


class Steps:
    """Runs named steps in order; a failed step saves a screenshot and ends the run."""

    def __init__(self):
        self.failed = None

    def run(self, name, fn):
        if self.failed:
            print('SKIP  ', name)
            return
        started = time.monotonic()
        try:
            fn()
        except Exception as e:  # noqa: BLE001 - any failure ends the run with a picture
            self.failed = name
            shot = screenshot('failed-' + name.replace(' ', '-'))
            print('FAIL  ', name, '-', repr(e), '- screenshot', shot, flush=True)
            return
        print('PASS   %s (%.1f s)' % (name, time.monotonic() - started), flush=True)
