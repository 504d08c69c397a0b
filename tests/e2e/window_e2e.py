#!/usr/bin/python3
"""Plays the built game in a real X session and checks what reaches the screen.

Everything runs on a private Xvfb display with openbox as the window manager;
input goes in through XTEST, the screen comes back through XGetImage and the
window's outline through the Shape extension. What the screen must show is
composed from the committed pictures in the order the game paints them.
"""

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageDraw
from Xlib import X, XK, Xatom, display as xdisplay, error as xerror
from Xlib.ext import shape, xtest
from Xlib.protocol import event as xevent

WINDOW_W, WINDOW_H = 800, 620
SCREEN_W, SCREEN_H = 1280, 1024
ROOT_RGB = (90, 20, 110)  # an odd colour, so pixels outside the shape stand out
TOLERANCE = 4             # per channel, for Qt's alpha blending
SCORE_BOX = (712, 84, 792, 128)  # where the score digits may darken the score box
GLYPH_DARKER = 60         # a pixel this much darker than the box counts as ink

CARD_W, CARD_H = 75, 100

# Window points the tests point at.
MINIMISE_POINT = (600, 30)
DRAG_POINT = (675, 30)
CLOSE_POINT = (740, 30)
HELP_BUTTON_POINT = (690, 230)
HELP_CLOSE_POINT = (350, 130)    # over card (3, 0), hidden under the panel
NEW_GAME_POINT = (317, 300)      # on the new-game button, between card columns
RESTING_POINT = (317, 485)       # between cards, in no zone
DRAG_HANDLE = (700, 40)


def card_corner(column, row):
    return 30 + 100 * column, 50 + 110 * row


def card_centre(column, row):
    x, y = card_corner(column, row)
    return x + 37, y + 50


class Abort(Exception):
    """A check failed in a way that leaves nothing sensible to test after it."""


class Timeout(Exception):
    pass


def _on_alarm(signum, frame):
    raise Timeout("the suite ran out of time")


def _die_with_parent():
    # A runner killed from outside must not leave a server or a game behind.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def worst_channel(image):
    return max(high for _, high in image.getextrema())


def same_image(a, b, tolerance=TOLERANCE):
    return worst_channel(ImageChops.difference(a, b)) <= tolerance


# ---------------------------------------------------------------- what the screen must show


class Pictures:
    def __init__(self, directory):
        self.directory = directory
        self.cache = {}

    def get(self, name):
        if name not in self.cache:
            self.cache[name] = Image.open(os.path.join(self.directory, name)).convert("RGBA")
        return self.cache[name]

    def face(self, picture):
        return self.get("%d.PNG" % (picture + 1)).convert("RGB")

    def shape_of(self, name):
        """The pixels of a picture whose alpha is not zero, on an 800x620 window."""
        mask = Image.new("L", (WINDOW_W, WINDOW_H), 0)
        mask.paste(self.get(name).getchannel("A").point(lambda a: 255 if a else 0), (0, 0))
        return mask


class Expected:
    """The layers in paint order, clipped to the window's shape.

    Pixels that the pictures leave partly transparent blend over a window
    background that the pictures do not fix, so each pixel has a range: the
    layers over black up to the layers over white. `score` is the number that
    the score box must show (None: no score box).
    """

    def __init__(self, pictures, layers, shape_picture, score=None):
        over_black = Image.new("RGBA", (WINDOW_W, WINDOW_H), (0, 0, 0, 255))
        over_white = Image.new("RGBA", (WINDOW_W, WINDOW_H), (255, 255, 255, 255))
        for name, spot in layers:
            over_black.alpha_composite(pictures.get(name), spot)
            over_white.alpha_composite(pictures.get(name), spot)
        outside = Image.new("RGB", (WINDOW_W, WINDOW_H), ROOT_RGB)
        mask = pictures.shape_of(shape_picture)
        self.lo = Image.composite(over_black.convert("RGB"), outside, mask)
        self.hi = Image.composite(over_white.convert("RGB"), outside, mask)
        self.score = score

    def compare(self, actual):
        """None when the screen matches, else a short reason and a picture of the bad pixels."""
        lo = self.lo
        if self.score is not None:
            # The digits come from a system font: in their box only ink may darken.
            lo = lo.copy()
            lo.paste((0, 0, 0), SCORE_BOX)
        diff = ImageChops.lighter(ImageChops.subtract(lo, actual), ImageChops.subtract(actual, self.hi))
        worst = worst_channel(diff)
        if worst > TOLERANCE:
            r, g, b = diff.split()
            bad = ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 255 if v > TOLERANCE else 0)
            return "differs by up to %d in %s" % (worst, bad.getbbox()), bad
        if self.score is not None:
            bbox = self.ink(actual).getbbox()
            if bbox is None:
                return "no score digits in the score box", diff
            if not 718 <= bbox[0] + SCORE_BOX[0] <= 726:
                return "score digits start at x=%d, not at 720" % (bbox[0] + SCORE_BOX[0]), diff
        return None

    def ink(self, actual):
        """The score box's pixels that the digits darken, as a mask."""
        background = self.hi.crop(SCORE_BOX).convert("L")
        shown = actual.crop(SCORE_BOX).convert("L")
        return ImageChops.subtract(background, shown).point(lambda v: 255 if v >= GLYPH_DARKER else 0)


class Board:
    """The game as the player should see it, to compose the expected screen."""

    STRIPS = {"minimise": "sec13.png", "drag": "sec12.png", "close": "sec11.png"}

    def __init__(self, pictures):
        self.pictures = pictures
        self.deal = None
        self.new_deal()

    def new_deal(self, deal=None):
        self.deal = deal
        self.state = {(c, r): "down" for c in range(6) for r in range(5)}
        self.hover = None       # "minimise", "drag" or "close"
        self.help_lit = False
        self.help_open = False
        self.help_close_lit = False
        self.won = False
        self.new_game_lit = False

    def picture_at(self, column, row):
        return self.deal[row * 6 + column]

    def score(self):
        return 5 * (sum(1 for s in self.state.values() if s == "gone") // 2)

    def expected(self):
        layers = [("screen2232.png", (0, 0))]
        if self.hover:
            layers.append((self.STRIPS[self.hover], (568, 0)))
        if self.won:
            layers.append(("posd.png", (30, 50)))
            layers.append(("cnach2.png" if self.new_game_lit else "cnach1.png", (100, 200)))
        layers.append(("vop2.png" if self.help_lit else "vop1.png", (620, 150)))
        layers.append(("chet.png", (610, 80)))
        if not self.won:
            for r in range(5):
                for c in range(6):
                    if self.state[(c, r)] == "down":
                        layers.append(("ball2.png", card_corner(c, r)))
                    elif self.state[(c, r)] == "up":
                        layers.append(("%d.PNG" % (self.picture_at(c, r) + 1), card_corner(c, r)))
        if self.help_open:
            layers.append(("help3.png", (100, 100)))
            layers.append(("help2.png" if self.help_close_lit else "help1.png", (300, 110)))
        return Expected(self.pictures, layers, "screen2232.png", score=self.score())


def read_deals(path):
    """The card pictures per seed, from the deal table (not the pool table after it)."""
    with open(path) as source:
        text = source.read()
    table = re.search(r"deals\[60\]\[30\]\s*=\s*\{(.*?)\n\};", text, re.S)
    deals = {}
    for row in re.finditer(r"\{([0-9, ]+)\},\s*//\s*(\d+)", table.group(1) if table else ""):
        deals[int(row.group(2))] = [int(v) for v in row.group(1).split(",")]
    if len(deals) != 60 or any(len(d) != 30 for d in deals.values()):
        raise SystemExit("cannot read 60 deals of 30 cards from %s" % path)
    return deals


# ---------------------------------------------------------------- X session


def end_process(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Session:
    """A private X display with openbox, and one connection that drives it."""

    def __init__(self, openbox_config, workdir):
        self.processes = []
        self.workdir = workdir
        self.display_name = self._start_xvfb()
        self.d = xdisplay.Display(self.display_name)
        for extension in ("XTEST", "SHAPE"):
            if not self.d.has_extension(extension):
                raise Abort("the X server lacks %s" % extension)
        self.screen = self.d.screen()
        self.root = self.screen.root
        pixel = self.screen.default_colormap.alloc_color(*(v * 257 for v in ROOT_RGB)).pixel
        self.root.change_attributes(background_pixel=pixel)
        self.root.clear_area(0, 0, 0, 0)
        self.d.sync()
        self._start_openbox(os.path.abspath(openbox_config))  # openbox changes to $HOME

    def atom(self, name):
        return self.d.intern_atom(name)

    def spawn(self, argv, env, log):
        with open(log, "wb") as out:
            process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        self.processes.append(process)
        return process

    def _start_xvfb(self):
        # -displayfd: the server takes a free display number itself and tells it.
        read_end, write_end = os.pipe()
        log = os.path.join(self.workdir, "xvfb.log")
        with open(log, "wb") as out:
            process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (SCREEN_W, SCREEN_H),
                 "-dpi", "96", "-noreset", "-nolisten", "tcp"],
                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                pass_fds=(write_end,), preexec_fn=_die_with_parent)
        self.processes.append(process)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        try:
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    with open(log, "rb") as text:
                        raise Abort("Xvfb did not start: %s" % text.read().decode(errors="replace"))
                number += chunk
        finally:
            os.close(read_end)
        return ":" + number.decode().strip()

    def _start_openbox(self, config):
        env = self.environment()
        env["XDG_CONFIG_HOME"] = os.path.join(self.workdir, "config")
        os.makedirs(env["XDG_CONFIG_HOME"], exist_ok=True)
        openbox = self.spawn(["openbox", "--sm-disable", "--config-file", config], env,
                             os.path.join(self.workdir, "openbox.log"))
        # Ready only once it manages a window: a mapped probe must get WM_STATE.
        probe = self.root.create_window(10, 10, 20, 20, 0, self.screen.root_depth)
        probe.map()
        self.d.sync()
        deadline = time.monotonic() + 20
        while probe.get_full_property(self.atom("WM_STATE"), X.AnyPropertyType) is None:
            if time.monotonic() > deadline or openbox.poll() is not None:
                raise Abort("openbox did not take over the display")
            time.sleep(0.02)
        probe.destroy()
        self.d.sync()
        # Without its file openbox falls back to stock bindings that grab clicks and Alt+F4.
        used = self.root.get_full_property(self.atom("_OB_CONFIG_FILE"), X.AnyPropertyType)
        if used is None or used.value.decode() != config:
            raise Abort("openbox runs with %r, not with %s" % (used and used.value, config))

    def environment(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "WAYLAND_", "XDG_SESSION", "FAKETIME")) and k != "LD_PRELOAD"}
        env["DISPLAY"] = self.display_name
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        return env

    def close(self):
        try:
            self.d.close()
        except Exception:
            pass
        for process in reversed(self.processes):
            end_process(process)


class GameWindow:
    """One running game and its top-level window, driven as a player would."""

    def __init__(self, session, process):
        self.s = session
        self.d = session.d
        self.process = process
        self.window = None
        self.x, self.y = 30, 30  # where screenshots and pointer positions are taken from

    def find(self, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Abort("the game ended on its own with status %s" % self.process.returncode)
            clients = self.s.root.get_full_property(self.s.atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
            for wid in (clients.value if clients else []):
                window = self.d.create_resource_object("window", wid)
                try:
                    pid = window.get_full_property(self.s.atom("_NET_WM_PID"), Xatom.CARDINAL)
                    state = window.get_full_property(self.s.atom("WM_STATE"), X.AnyPropertyType)
                except xerror.BadWindow:
                    continue
                if pid and pid.value[0] == self.process.pid and state and state.value[0] == 1:
                    self.window = window
                    return
            time.sleep(0.02)
        raise Abort("no managed window of the game appeared")

    # --- what the window system knows of the window

    def title(self):
        name = self.window.get_full_property(self.s.atom("_NET_WM_NAME"), self.s.atom("UTF8_STRING"))
        return name.value.decode() if name else None

    def position(self):
        where = self.s.root.translate_coords(self.window, 0, 0)
        return where.x, where.y

    def size(self):
        geometry = self.window.get_geometry()
        return geometry.width, geometry.height

    def frame_extents(self):
        extents = self.window.get_full_property(self.s.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
        return list(extents.value) if extents else None

    def wm_state(self):
        state = self.window.get_full_property(self.s.atom("WM_STATE"), X.AnyPropertyType)
        return state.value[0] if state else None

    def wait_wm_state(self, wanted, timeout=5):
        deadline = time.monotonic() + timeout
        while self.wm_state() != wanted and time.monotonic() < deadline:
            time.sleep(0.02)
        return self.wm_state()

    def net_states(self):
        states = self.window.get_full_property(self.s.atom("_NET_WM_STATE"), Xatom.ATOM)
        return [self.d.get_atom_name(a) for a in (states.value if states else [])]

    def shape(self):
        """The window's bounding shape as an 800x620 mask."""
        reply = self.window.shape_get_rectangles(shape.SK.Bounding)
        mask = Image.new("L", (WINDOW_W, WINDOW_H), 0)
        draw = ImageDraw.Draw(mask)
        for r in reply.rectangles:
            if r.width and r.height:
                draw.rectangle((r.x, r.y, r.x + r.width - 1, r.y + r.height - 1), fill=255)
        return mask

    def screenshot(self, box=(0, 0, WINDOW_W, WINDOW_H)):
        left, top, right, bottom = box
        image = self.s.root.get_image(self.x + left, self.y + top, right - left, bottom - top,
                                      X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (right - left, bottom - top), image.data, "raw", "BGRX")

    # --- input through XTEST

    def point(self, x, y):
        self.point_on_screen(self.x + x, self.y + y)

    def point_on_screen(self, gx, gy):
        xtest.fake_input(self.d, X.MotionNotify, x=gx, y=gy)
        self.d.sync()

    def press(self, button=1):
        xtest.fake_input(self.d, X.ButtonPress, button)
        self.d.sync()

    def release(self, button=1):
        xtest.fake_input(self.d, X.ButtonRelease, button)
        self.d.sync()

    def click(self, x, y, button=1):
        self.point(x, y)
        self.press(button)
        self.release(button)

    def key(self, name, modifiers=()):
        held = [self.d.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        for c in held:
            xtest.fake_input(self.d, X.KeyPress, c)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for c in reversed(held):
            xtest.fake_input(self.d, X.KeyRelease, c)
        self.d.sync()

    # --- requests to the window manager

    def _tell_window_manager(self, name, data):
        message = xevent.ClientMessage(window=self.window, client_type=self.s.atom(name),
                                       data=(32, data + [0] * (5 - len(data))))
        self.s.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()

    def activate(self, timeout=5):
        """Keys reach the window only with the X focus."""
        self._tell_window_manager("_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0])  # 2: never refused
        deadline = time.monotonic() + timeout
        while self.d.get_input_focus().focus != self.window:
            if time.monotonic() > deadline:
                raise Abort("the game window never got the keyboard focus")
            time.sleep(0.02)

    def request_close(self):
        self._tell_window_manager("_NET_CLOSE_WINDOW", [X.CurrentTime, 2])

    def settle(self):
        """Gives the game time to handle what was sent; True if it still runs."""
        time.sleep(0.5)
        return self.process.poll() is None

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None


# ---------------------------------------------------------------- the suite


class Suite:
    def __init__(self, shots):
        self.shots = shots
        self.passed = 0
        self.failed = 0
        self.phase = ""
        self.inks = {}  # score -> the digits' masks seen for it

    def check(self, name, ok, detail="", images=None):
        if ok:
            self.passed += 1
            print("ok     %s: %s" % (self.phase, name), flush=True)
        else:
            self.failed += 1
            print("FAILED %s: %s%s" % (self.phase, name, " (%s)" % detail if detail else ""), flush=True)
            self.save(name, images or {})
        return bool(ok)

    def save(self, name, images):
        stem = re.sub(r"[^a-z0-9]+", "-", ("%s %s" % (self.phase, name)).lower()).strip("-")
        for kind, image in images.items():
            path = os.path.join(self.shots, "%s.%s.png" % (stem, kind))
            image.save(path)
            print("       saved %s" % path, flush=True)

    def wait_screen(self, game, expected, timeout=5.0):
        """Polls until the screen shows `expected` (or one of a list): None, or why not and pictures."""
        choices = expected if isinstance(expected, list) else [expected]
        deadline = time.monotonic() + timeout
        while True:
            actual = game.screenshot()
            verdicts = [e.compare(actual) for e in choices]
            if None in verdicts:
                shown = choices[verdicts.index(None)]
                if shown.score is not None:
                    self.inks.setdefault(shown.score, set()).add(shown.ink(actual).tobytes())
                return None
            if time.monotonic() > deadline or game.process.poll() is not None:
                reason, diff = verdicts[0]
                return reason, {"actual": actual, "expected": choices[0].lo, "diff": diff}
            time.sleep(0.02)

    def screen_shows(self, name, game, expected, timeout=5.0):
        failure = self.wait_screen(game, expected, timeout)
        return self.check(name, failure is None, *(failure or ()))

    def mask_equals(self, name, actual, wanted):
        bad = ImageChops.difference(actual, wanted).getbbox()
        return self.check(name, bad is None, "shape differs in %s" % (bad,),
                          {"shape": actual, "expected-shape": wanted})


class Context:
    def __init__(self, suite, pictures, deals, args):
        self.suite = suite
        self.pictures = pictures
        self.deals = deals
        self.args = args
        self.board = Board(pictures)
        self.game = None


def start_game(session, args, name, fake_clock=False):
    env = session.environment()
    env["QT_QPA_PLATFORM"] = "xcb"
    if fake_clock:
        # Preloaded directly: the faketime wrapper forks, and the pid would not be the game's.
        env["LD_PRELOAD"] = args.faketime_lib
        env["FAKETIME"] = "@" + args.fake_clock
        env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
    process = session.spawn([args.game], env, os.path.join(session.workdir, name + ".log"))
    game = GameWindow(session, process)
    game.find()
    return game


# ---------------------------------------------------------------- phases of the first game


def phase_start_up(ctx):
    suite, game, pictures = ctx.suite, ctx.game, ctx.pictures
    start = Expected(pictures, [("screen6.png", (0, 0))], "screen6.png")
    suite.check("window is titled Corvanel", game.title() == "Corvanel", repr(game.title()))
    suite.check("window stands at (30, 30)", game.position() == (30, 30), str(game.position()))
    suite.check("window is 800x620", game.size() == (WINDOW_W, WINDOW_H), str(game.size()))
    extents = game.frame_extents()
    frame = game.window.query_tree().parent.get_geometry()
    suite.check("openbox draws no frame round it",
                extents in (None, [0, 0, 0, 0]) and (frame.width, frame.height) == (WINDOW_W, WINDOW_H),
                "frame extents %s, frame %dx%d" % (extents, frame.width, frame.height))
    suite.mask_equals("window shape is the start picture's alpha mask", game.shape(),
                      pictures.shape_of("screen6.png"))
    if not suite.screen_shows("screen shows the start picture", game, start, timeout=10):
        raise Abort("the start picture never showed")


def phase_inert_before_start(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    game.activate()
    for name, modifiers in (("a", ()), ("1", ()), ("Return", ()), ("Escape", ()), ("Tab", ()),
                            ("Left", ()), ("F1", ()), ("F4", ("Alt_L",)), ("Delete", ("Control_L",))):
        game.key(name, modifiers)
    # (740, 30) lies outside the start picture's shape: that press reaches the root window.
    for x, y in (CLOSE_POINT, MINIMISE_POINT, card_centre(0, 0), HELP_BUTTON_POINT):
        game.click(x, y)
    game.click(*card_centre(2, 2), button=3)
    game.click(*card_centre(3, 3), button=2)
    # A paint can lag well behind its input. A move with a button held is the one input that
    # shows before Space; once it shows, everything sent before it has been handled.
    game.point(650, 300)
    game.press()
    game.point(*MINIMISE_POINT)
    game.release()
    lit_start = Expected(ctx.pictures, [("screen6.png", (0, 0)), ("sec13.png", (568, 0))], "screen6.png")
    suite.screen_shows("before Space a move with a button held lights the control, inside the shape only",
                       game, lit_start)
    suite.check("presses and other keys before Space leave the game running", game.process.poll() is None,
                "exit status %s" % game.process.poll())
    suite.check("presses before Space do not minimise the window", game.wm_state() == 1,
                "WM_STATE %s" % game.wm_state())
    after = game.screenshot()
    suite.check("presses and other keys before Space show nothing but the start picture",
                lit_start.compare(after) is None, "", {"after": after, "expected": lit_start.lo})
    board.hover = "minimise"  # left from the move, until the next one


def phase_space(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    game.point_on_screen(SCREEN_W - 20, SCREEN_H - 20)  # off the window: no move reaches it
    game.activate()
    game.key("space")
    wanted = ctx.pictures.shape_of("screen2232.png")
    deadline = time.monotonic() + 10
    outline = game.shape()
    while ImageChops.difference(outline, wanted).getbbox() and time.monotonic() < deadline:
        time.sleep(0.02)
        outline = game.shape()
    suite.mask_equals("Space gives the window the board picture's shape", outline, wanted)
    # The first paint after Space can take most of a second on a cold font cache.
    if not suite.screen_shows("Space shows the playing board with 30 card backs, the highlight kept",
                              game, board.expected(), timeout=10):
        raise Abort("the board never showed")


def phase_hover(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    # The minimise control is lit already, from the move before Space: it comes last.
    for where, hover in ((DRAG_POINT, "drag"), (CLOSE_POINT, "close"), (MINIMISE_POINT, "minimise")):
        game.point(*where)
        board.hover = hover
        suite.screen_shows("pointer over the %s control lights it, card (5, 0) over it" % hover,
                           game, board.expected())
    game.point(*HELP_BUTTON_POINT)
    board.hover = None
    board.help_lit = True
    suite.screen_shows("pointer over the help button lights it", game, board.expected())
    game.point(*RESTING_POINT)
    board.help_lit = False
    suite.screen_shows("pointer away from every control lights none", game, board.expected())


def phase_help_panel(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    game.click(*HELP_BUTTON_POINT)
    board.help_lit = True
    board.help_open = True
    suite.screen_shows("press on the lit help button opens the help panel over the cards",
                       game, board.expected())
    game.point(*HELP_CLOSE_POINT)
    board.help_lit = False
    board.help_close_lit = True
    suite.screen_shows("pointer over the panel's close button lights it", game, board.expected())
    game.press()
    game.release()
    board.help_open = False
    board.help_close_lit = False
    suite.screen_shows("press on the lit close button closes the panel and turns no card",
                       game, board.expected())


def identify_face(game, pictures, column, row):
    x, y = card_corner(column, row)
    shown = game.screenshot((x, y, x + CARD_W, y + CARD_H))
    for picture in range(15):
        face = pictures.face(picture)
        if same_image(shown.crop((0, 0) + face.size), face):
            return picture
    return None


def phase_mismatch(ctx):
    suite, game, board, pictures = ctx.suite, ctx.game, ctx.board, ctx.pictures
    game.click(*card_centre(0, 0))
    deadline = time.monotonic() + 5
    shown = identify_face(game, pictures, 0, 0)
    while shown is None and time.monotonic() < deadline:
        time.sleep(0.02)
        shown = identify_face(game, pictures, 0, 0)
    # The fake clock starts at its second; a slow start-up may have dealt a second or two later.
    first = int(ctx.args.fake_clock[-2:])
    seconds = [s % 60 for s in range(first, first + 3) if ctx.deals[s % 60][0] == shown]
    if not suite.check("first pick shows a card face of the deal the clock predicts", seconds,
                       "face %s fits no deal of seconds %d..%d" % (shown, first, first + 2),
                       {"actual": game.screenshot()}):
        raise Abort("cannot tell the deal")
    board.deal = ctx.deals[seconds[0]]
    board.state[(0, 0)] = "up"
    suite.screen_shows("first pick turns exactly that card up", game, board.expected())

    other = next((c, r) for r in range(5) for c in range(6) if board.picture_at(c, r) != board.picture_at(0, 0))
    other_face = pictures.face(board.picture_at(*other))
    ox, oy = card_corner(*other)
    game.click(*card_centre(*other))
    board.state[(0, 0)] = "down"
    expected = board.expected()
    glimpses = []
    settled_at = None
    looks = 0
    deadline = time.monotonic() + 5
    # The card alone is cheap to read, so it is read far more often than the whole board;
    # and read on for a while after the board settles, in case the face flashes up late.
    while time.monotonic() < deadline and (settled_at is None or time.monotonic() < settled_at + 0.4):
        area = game.screenshot((ox, oy, ox + CARD_W, oy + CARD_H))
        if same_image(area.crop((0, 0) + other_face.size), other_face):
            glimpses.append(area)
        looks += 1
        if settled_at is None and looks % 8 == 0 and expected.compare(game.screenshot()) is None:
            settled_at = time.monotonic()
    suite.check("mismatching second card never shows its face", not glimpses,
                "%d screenshots showed it" % len(glimpses), {"glimpse": glimpses[0]} if glimpses else None)
    suite.screen_shows("mismatch turns the first card face down again", game, expected)


def phase_whole_game(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    groups = {}
    for r in range(5):
        for c in range(6):
            groups.setdefault(board.picture_at(c, r), []).append((c, r))
    pairs = [(cards[i], cards[i + 1]) for cards in groups.values() for i in range(0, len(cards), 2)]
    for number, (a, b) in enumerate(pairs, 1):
        game.click(*card_centre(*a))
        board.state[a] = "up"
        failure = suite.wait_screen(game, board.expected())
        if failure:
            suite.check("every first pick of a pair shows its face", False,
                        "pair %d, card %s: %s" % (number, a, failure[0]), failure[1])
            raise Abort("the game went astray")
        game.click(*card_centre(*b))
        board.state[a] = board.state[b] = "gone"
        board.won = number == len(pairs)
        if board.won:
            break
        failure = suite.wait_screen(game, board.expected())
        if failure:
            suite.check("every found pair leaves the board, the board picture in its place", False,
                        "pair %d, cards %s and %s: %s" % (number, a, b, failure[0]), failure[1])
            raise Abort("the game went astray")
    suite.check("every first pick of a pair shows its face", True)
    suite.check("every found pair leaves the board, the board picture in its place", True)
    if not suite.screen_shows("fifteenth pair brings the win screen, its button unlit", game, board.expected()):
        raise Abort("no win screen")
    scores = list(range(0, 80, 5))
    per_score = {s: len(suite.inks.get(s, ())) for s in scores}
    different = len(set().union(*(suite.inks.get(s, set()) for s in scores)))
    suite.check("the score box shows one set of digits per score, and another for each new score",
                all(n == 1 for n in per_score.values()) and different == len(scores),
                "%d different digit pictures for %d scores; per score %s" % (different, len(scores), per_score))


def phase_new_game(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    game.point(*NEW_GAME_POINT)
    board.new_game_lit = True
    suite.screen_shows("pointer over the new-game button lights it", game, board.expected())
    game.press()
    game.release()
    # One pixel on, still between cards: a repaint however the press itself repaints.
    game.point(NEW_GAME_POINT[0] + 1, NEW_GAME_POINT[1])
    board.new_deal(board.deal)
    suite.screen_shows("press on the lit new-game button deals 30 card backs, score 0",
                       game, board.expected())
    suite.check("score 0 of the new deal reads as at the start", len(suite.inks.get(0, ())) == 1)


def phase_minimise(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    game.point(*MINIMISE_POINT)
    board.hover = "minimise"
    suite.screen_shows("pointer over the minimise control lights it", game, board.expected())
    lit = board.expected()
    # As a hand would: the button comes up only after the window has gone, so the game never sees it.
    game.press()
    state = game.wait_wm_state(3)
    game.release()
    suite.check("press on the minimise control iconifies the window (WM_STATE)", state == 3,
                "WM_STATE %s" % state)
    suite.check("the iconified window is _NET_WM_STATE_HIDDEN", "_NET_WM_STATE_HIDDEN" in game.net_states(),
                str(game.net_states()))
    suite.check("the minimised game keeps running", game.settle(), "status %s" % game.process.poll())

    game.point_on_screen(SCREEN_W - 20, SCREEN_H - 20)
    game.activate()
    game.wait_wm_state(1)
    board.hover = None
    # Mapping again shows what was last painted, and the press asked for no paint.
    if not suite.screen_shows("restored window shows the board again", game, [lit, board.expected()]):
        raise Abort("the window did not come back")
    game.key("space")
    suite.screen_shows("after the minimise press the next paint lights no control", game, board.expected())
    before = game.position()
    game.point(*DRAG_POINT)
    board.hover = "drag"
    suite.screen_shows("after the restore the drag area lights up under the pointer", game, board.expected())
    suite.check("after the restore the window does not follow a pointer with no button held",
                game.position() == before, "moved from %s to %s" % (before, game.position()))


def phase_drag(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    game.point(*DRAG_HANDLE)
    board.hover = "drag"
    suite.screen_shows("pointer on the drag area lights it", game, board.expected())
    gx, gy = game.x + DRAG_HANDLE[0], game.y + DRAG_HANDLE[1]
    game.press()
    trail = []
    followed = True
    # Steps small enough to stay in the drag zone even before the window has caught up.
    for _ in range(10):
        gx, gy = gx + 10, gy + 12
        game.point_on_screen(gx, gy)
        wanted = (gx - 700, gy - 40)
        deadline = time.monotonic() + 5
        while game.position() != wanted and time.monotonic() < deadline:
            time.sleep(0.01)
        trail.append(game.position())
        if trail[-1] != wanted:
            followed = False
            break
    game.release()
    game.x, game.y = game.position()
    suite.check("dragged window's top-left follows the pointer at (gx-700, gy-40)", followed,
                "pointer at (%d, %d), window at %s; trail %s" % (gx, gy, trail[-1], trail))
    suite.check("openbox still draws no frame after the drag",
                game.frame_extents() in (None, [0, 0, 0, 0]), str(game.frame_extents()))
    suite.screen_shows("dragged window shows the board at its new place", game, board.expected())

    # After the release, the drag zone only lights up: through the minimise control and back.
    resting = game.position()
    game.point(*MINIMISE_POINT)
    board.hover = "minimise"
    suite.screen_shows("after the release the pointer lights the minimise control", game, board.expected())
    game.point(680, 35)
    board.hover = "drag"
    suite.screen_shows("after the release the drag area lights up again", game, board.expected())
    suite.check("after the release the window stays put", game.position() == resting,
                "moved from %s to %s" % (resting, game.position()))


def phase_close_control(ctx):
    suite, game, board = ctx.suite, ctx.game, ctx.board
    game.point(*CLOSE_POINT)
    board.hover = "close"
    suite.screen_shows("pointer over the close control lights it", game, board.expected())
    game.press()
    game.release()
    status = game.wait_exit()
    suite.check("press on the drawn close control ends the game with status 0", status == 0,
                "status %s" % status)


FIRST_GAME = [
    ("start-up", phase_start_up),
    ("before Space", phase_inert_before_start),
    ("Space", phase_space),
    ("hover", phase_hover),
    ("help panel", phase_help_panel),
    ("mismatch", phase_mismatch),
    ("whole game", phase_whole_game),
    ("new game", phase_new_game),
    ("minimise", phase_minimise),
    ("drag", phase_drag),
    ("close control", phase_close_control),
]


def phase_window_system_close(ctx):
    suite, game = ctx.suite, ctx.game
    game.activate()
    game.key("space")
    suite.screen_shows("second game starts on Space", game, Board(ctx.pictures).expected(), timeout=10)
    game.request_close()
    status = game.wait_exit()
    suite.check("window system's close request ends the game with status 0", status == 0,
                "status %s" % status)


def run_phases(ctx, phases):
    for index, (name, phase) in enumerate(phases):
        ctx.suite.phase = name
        began = time.monotonic()
        try:
            phase(ctx)
            print("       (%s took %.1f s)" % (name, time.monotonic() - began), flush=True)
        except (Abort, xerror.XError) as reason:
            images = {}
            try:
                images["screen"] = ctx.game.screenshot()
            except Exception:
                pass
            ctx.suite.check("phase could go on", False, str(reason) or type(reason).__name__, images)
            for skipped, _ in phases[index + 1:]:
                ctx.suite.phase = skipped
                ctx.suite.check("not run after an earlier failure", False)
            return


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="the built game")
    parser.add_argument("--img", required=True, help="the committed pictures")
    parser.add_argument("--deals", required=True, help="the deal table header")
    parser.add_argument("--openbox-config", required=True)
    parser.add_argument("--shots", required=True, help="where a failed run leaves its screenshots")
    parser.add_argument("--faketime-lib", required=True)
    parser.add_argument("--fake-clock", default="2026-03-01 10:15:07")
    parser.add_argument("--time-limit", type=int, default=100)
    args = parser.parse_args()

    shutil.rmtree(args.shots, ignore_errors=True)
    os.makedirs(args.shots)
    workdir = tempfile.mkdtemp(prefix="corvanel-e2e-")
    signal.signal(signal.SIGALRM, _on_alarm)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    signal.alarm(args.time_limit)

    suite = Suite(args.shots)
    ctx = Context(suite, Pictures(args.img), read_deals(args.deals), args)
    session = None
    began = time.monotonic()
    try:
        session = Session(args.openbox_config, workdir)
        print("display %s" % session.display_name, flush=True)

        ctx.game = start_game(session, args, "game-1", fake_clock=True)
        run_phases(ctx, FIRST_GAME)
        end_process(ctx.game.process)

        ctx.game = start_game(session, args, "game-2")
        run_phases(ctx, [("window-system close", phase_window_system_close)])
        end_process(ctx.game.process)
    except (Abort, Timeout, xerror.XError) as reason:
        suite.check("the session could run", False, str(reason) or type(reason).__name__)
    finally:
        signal.alarm(0)
        if session:
            session.close()
        if suite.failed:
            for log in ("game-1.log", "game-2.log", "openbox.log", "xvfb.log"):
                if os.path.exists(os.path.join(workdir, log)):
                    shutil.copy(os.path.join(workdir, log), args.shots)
            print("screenshots and logs are in %s" % args.shots)
        shutil.rmtree(workdir, ignore_errors=True)

    print("ran in %.1f s" % (time.monotonic() - began))
    print("e2e: %d passed, %d failed" % (suite.passed, suite.failed))
    return 1 if suite.failed else 0


if __name__ == "__main__":
    sys.exit(main())
