#!/usr/bin/python3
"""Times what the player waits for on a real X server, against bare Qt windows.

Start-up: from process start to the start picture's first full frame on the
screen, and the resident memory at that moment (game against a bare window
showing the same picture, and against that window loading the 29 pictures of
a deal first). Space: from the Space key press to the whole board on the
screen (game against a bare window drawing the score text in the same font on
its first key press), with Space pressed about half a second after the start
picture showed, and again at once, before the game has loaded its font. The
runs alternate between the programs.

The screen is watched with the DAMAGE extension on the root window: after each
batch of drawing, a few rows of the window's area are read back and compared
with a reference frame taken once the program had settled.
"""

import argparse
import collections
import glob
import json
import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage, xtest

LEFT, TOP = 30, 30
BOARD = (800, 620)
START = (700, 600)
SPACE_KEYSYM = 0x20
TIMEOUT = 10.0


class Screen:
    def __init__(self, name):
        self.d = display.Display(name)
        self.root = self.d.screen().root
        self.d.damage_query_version()
        self.damage = self.root.damage_create(damage.DamageReportRawRectangles)
        self.space = self.d.keysym_to_keycode(SPACE_KEYSYM)
        # Keep the pointer off the window so no movement reaches it.
        self.root.warp_pointer(1015, 760)
        self.d.sync()

    def drain(self):
        self.d.sync()
        while self.d.pending_events():
            self.d.next_event()

    def wait_damage(self, deadline):
        """Waits for drawing; returns the time the last pending report arrived."""
        got = None
        while got is None:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError('nothing drawn')
            if not self.d.pending_events():
                select.select([self.d.fileno()], [], [], left)
            while self.d.pending_events():
                event = self.d.next_event()
                if event.type == self.d.extension_event.DamageNotify:
                    got = time.monotonic()
        return got

    def rows(self, ys, width):
        return [self.root.get_image(LEFT, TOP + y, width, 1, X.ZPixmap, 0xFFFFFFFF).data for y in ys]

    def frame(self, size):
        return [bytes(r) for r in self.rows(range(size[1]), size[0])]

    def settle(self, quiet=0.25, limit=TIMEOUT, first=False):
        """Waits until nothing has been drawn for `quiet` seconds (after some drawing if `first`)."""
        end = time.monotonic() + limit
        if first:
            self.wait_damage(end)
        last = time.monotonic()
        while time.monotonic() - last < quiet:
            if time.monotonic() > end:
                raise TimeoutError('never settles')
            if select.select([self.d.fileno()], [], [], quiet)[0] or self.d.pending_events():
                while self.d.pending_events():
                    self.d.next_event()
                last = time.monotonic()

    def window_of(self, pid):
        atom = self.d.intern_atom('_NET_WM_PID')
        for child in self.root.query_tree().children:
            prop = child.get_full_property(atom, X.AnyPropertyType)
            if prop and prop.value[0] == pid and child.get_attributes().map_state == X.IsViewable:
                return child
        raise LookupError('no window for pid %d' % pid)

    def press_space(self):
        xtest.fake_input(self.d, X.KeyPress, self.space)
        self.d.flush()
        t = time.monotonic()
        xtest.fake_input(self.d, X.KeyRelease, self.space)
        self.d.flush()
        return t


def rss_kib(pid):
    with open('/proc/%d/status' % pid) as status:
        for line in status:
            if line.startswith('VmRSS:'):
                return int(line.split()[1])
    return 0


def decoded_kib(folder):
    """Decoded size of every picture, 4 bytes a pixel, from the PNG headers."""
    total = 0
    for path in glob.glob(os.path.join(folder, '*.[pP][nN][gG]')):
        with open(path, 'rb') as f:
            header = f.read(24)
        total += int.from_bytes(header[16:20], 'big') * int.from_bytes(header[20:24], 'big') * 4
    return total / 1024.0


def sample_rows(before, after, count=24):
    """Rows that differ between two frames, spread out, last one included."""
    changed = [y for y, (a, b) in enumerate(zip(before, after)) if a != b]
    if not changed:
        raise RuntimeError('the reference frames do not differ')
    step = max(1, len(changed) // count)
    picked = changed[::step]
    if changed[-1] not in picked:
        picked.append(changed[-1])
    return picked


RUNNING = []


class Program:
    def __init__(self, screen, argv, env):
        self.screen = screen
        self.argv = argv
        self.env = env
        self.process = None

    def start(self):
        self.screen.drain()
        started_at = time.monotonic()
        self.process = subprocess.Popen(self.argv, env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        RUNNING.append(self)
        return started_at

    def stop(self):
        if self in RUNNING:
            RUNNING.remove(self)
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None
        # Let the screen forget the window before the next run.
        self.screen.settle(0.1)

    def wait_for(self, since, rows, want, width):
        """Time from `since` until the sampled rows show `want`, and the RSS then."""
        deadline = since + TIMEOUT
        while True:
            seen = self.screen.wait_damage(deadline)
            if self.screen.rows(rows, width) == want:
                return (seen - since) * 1000.0, rss_kib(self.process.pid)

    def focus(self, settle=True):
        window = self.screen.window_of(self.process.pid)
        self.screen.d.set_input_focus(window, X.RevertToParent, X.CurrentTime)
        self.screen.d.sync()
        if settle:
            self.screen.settle(0.2)


# One run of a program within a round. `start` and `space` are the frames
# (rows, want, width) waited for after the start and after Space; either may
# be None. Names are for the (time, memory) samples those waits give.
Run = collections.namedtuple(
    'Run', 'program start start_names space space_names space_at_once',
    defaults=(None, None, None, None, False))


def measure(args):
    parser = argparse.ArgumentParser()
    parser.add_argument('--display', required=True)
    parser.add_argument('--game', required=True)
    parser.add_argument('--bare', required=True)
    parser.add_argument('--img', required=True, help='the picture folder')
    parser.add_argument('--runs', type=int, default=9)
    parser.add_argument('--json', help='write every sample here')
    args = parser.parse_args(args)

    screen = Screen(args.display)
    if any(w.get_attributes().map_state == X.IsViewable for w in screen.root.query_tree().children):
        raise RuntimeError('the display already shows a window: use an empty one')
    env = dict(os.environ, DISPLAY=args.display, QT_QPA_PLATFORM='xcb')
    env.pop('QT_QPA_PLATFORMTHEME', None)
    game = Program(screen, [args.game], env)
    picture = Program(screen, [args.bare, 'picture'], env)
    loaded = Program(screen, [args.bare, 'loaded'], env)
    text = Program(screen, [args.bare, 'text'], env)

    # Reference frames from one settled run of each program.
    empty = screen.frame(START)
    refs = {}
    for name, program, size in (('game', game, START), ('picture', picture, START)):
        program.start()
        screen.settle(quiet=0.5, first=True)
        refs[name] = screen.frame(size)
        if name == 'game':
            program.focus()
            before_space = screen.frame(BOARD)
            program.screen.drain()
            program.screen.press_space()
            # The first text may take a second on a cold font cache.
            screen.settle(quiet=1.5, first=True)
            refs['board'] = screen.frame(BOARD)
            refs['board-before'] = before_space
        program.stop()
    if refs['game'] != refs['picture']:
        print('warning: the game and the bare window show different start frames', file=sys.stderr)
    text.start()
    screen.settle(quiet=0.5, first=True)
    text.focus()
    refs['text-before'] = screen.frame(BOARD)
    text.screen.press_space()
    screen.settle(quiet=1.5, first=True)
    refs['text'] = screen.frame(BOARD)
    text.stop()

    start_rows = sample_rows(empty, refs['picture'])
    start_want = [refs['picture'][y] for y in start_rows]
    board_rows = sample_rows(refs['board-before'], refs['board'])
    board_want = [refs['board'][y] for y in board_rows]
    text_rows = sample_rows(refs['text-before'], refs['text'])
    text_want = [refs['text'][y] for y in text_rows]

    samples = {k: [] for k in ('start_game', 'start_bare', 'rss_game', 'rss_bare',
                               'start_loaded', 'rss_loaded',
                               'space_game', 'space_bare', 'rss_space_game', 'rss_space_bare',
                               'space_early_game')}
    start = (start_rows, start_want, START[0])
    board = (board_rows, board_want, BOARD[0])
    board_text = (text_rows, text_want, BOARD[0])
    # Game and floor alternate within a round, so both sides of a ratio share
    # the same moments of the machine.
    plan = (
        Run(game, start=start, start_names=('start_game', 'rss_game'),
            space=board, space_names=('space_game', 'rss_space_game')),
        # Space as soon as the start picture shows: before the game has had
        # time to prepare its font, as if it never did.
        Run(game, start=start, space=board, space_names=('space_early_game', None),
            space_at_once=True),
        Run(picture, start=start, start_names=('start_bare', 'rss_bare')),
        Run(loaded, start=start, start_names=('start_loaded', 'rss_loaded')),
        Run(text, space=board_text, space_names=('space_bare', 'rss_space_bare')),
    )

    def keep(names, measured):
        """Files (time, memory) under `names`; a None name drops that sample."""
        if names is None:
            return
        for name, value in zip(names, measured):
            if name is not None:
                samples[name].append(value)

    for _ in range(args.runs):
        for run in plan:
            t0 = run.program.start()
            if run.start:
                keep(run.start_names, run.program.wait_for(t0, *run.start))
            if run.space:
                if run.space_at_once:
                    run.program.focus(settle=False)
                else:
                    # With no frame waited for, settle after its first drawing.
                    screen.settle(first=run.start is None)
                    run.program.focus()
                screen.drain()
                t0 = screen.press_space()
                keep(run.space_names, run.program.wait_for(t0, *run.space))
            run.program.stop()

    samples['pictures_kib'] = decoded_kib(args.img)
    if args.json:
        with open(args.json, 'w') as out:
            json.dump(samples, out)
    for key, values in samples.items():
        if not isinstance(values, list):
            continue
        print('%-16s median %8.1f   %s' % (key, statistics.median(values),
                                          ' '.join('%.0f' % v for v in values)))


def main():
    try:
        measure(sys.argv[1:])
    finally:
        for program in list(RUNNING):
            program.stop()


if __name__ == '__main__':
    main()
