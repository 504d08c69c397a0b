#!/usr/bin/python3
"""Prints the benchmark table: per figure the medians over the rounds and the
median of the per-round ratios game / floor (each ratio taken within one round,
so a busy moment of the machine weighs on both sides of it), and where
callgrind ran, the ratio of the instructions executed per iteration."""

import csv
import json
import statistics
import sys


def offscreen_rounds(paths):
    """{(function, row): [value per round]} from Qt Test CSV files, one per round."""
    rounds = []
    for path in paths:
        values = {}
        with open(path, newline='') as f:
            for record in csv.reader(f):
                if len(record) >= 4:
                    values[(record[0], record[1])] = float(record[3])
        rounds.append(values)
    return rounds


def paired(rounds, game, floor):
    pairs = [(r[game], r[floor]) for r in rounds if game in r and floor in r]
    games = [g for g, _ in pairs]
    floors = [f for _, f in pairs]
    ratios = [g / f for g, f in pairs if f > 0]
    return statistics.median(games), statistics.median(floors), statistics.median(ratios), len(pairs)


def verdict(ratio, goal):
    if goal is None:
        return ''
    return 'ok' if ratio <= goal else 'ABOVE'


def main():
    args = sys.argv[1:]
    xfile = None
    cores = '?'
    if '--x' in args:
        i = args.index('--x')
        xfile = args[i + 1]
        del args[i:i + 2]
    callgrind = {}
    if '--callgrind' in args:
        i = args.index('--callgrind')
        callgrind = offscreen_rounds([args[i + 1]])[0]
        del args[i:i + 2]
    if '--cores' in args:
        i = args.index('--cores')
        cores = args[i + 1]
        del args[i:i + 2]
    rounds = offscreen_rounds(args)

    rows = []

    def add(figure, unit, game, floor, ratio, n, goal, floor_is, instr=None):
        counted = ''
        if instr and instr[0] in callgrind and instr[1] in callgrind:
            counted = '%.3fx' % (callgrind[instr[0]] / callgrind[instr[1]])
        rows.append((figure, '%s %s' % (game, unit), '%s %s' % (floor, unit), '%.2fx' % ratio,
                     counted, '' if goal is None else '<= %.2fx' % goal, verdict(ratio, goal), str(n),
                     floor_is))

    if rounds:
        g, f, r, n = paired(rounds, ('paint', 'game'), ('paint', 'floor'))
        add('paint, busiest scene', 'ms', '%.3f' % g, '%.3f' % f, r, n, 1.10,
            'bare QPainter, same 36 pixmaps + text, same image',
            (('paint', 'game'), ('paint', 'floor')))
        g, f, r, n = paired(rounds, ('deal', 'game'), ('deal', 'floor'))
        add('deal (newGame), cache emptied', 'ms', '%.2f' % g, '%.2f' % f, r, n, 1.10,
            '29 x QPixmap(file), cache emptied', (('deal', 'game'), ('deal', 'floor')))
        g, f, r, n = paired(rounds, ('deal', 'game'), ('deal', 'floor-reader'))
        add('  same deal', 'ms', '%.2f' % g, '%.2f' % f, r, n, None,
            '29 x QImageReader -> QPixmap::fromImage(moved)',
            (('deal', 'game'), ('deal', 'floor-reader')))
        g, f, r, n = paired(rounds, ('deal', 'game-cached'), ('deal', 'floor'))
        add('  later deal (cache hits)', 'ms', '%.3f' % g, '%.2f' % f, r, n, None,
            '29 x QPixmap(file), cache emptied')
        per_s = lambda ms: 10000.0 / (ms / 1000.0)
        g, f, r, n = paired(rounds, ('pointer', 'game'), ('pointer', 'floor'))
        add('pointer, 10,000 moves', 'moves/s', '%.0f' % per_s(g), '%.0f' % per_s(f), r, n, None,
            'bare paints clipped to the window shape (ratio of times)')
        g, f, r, n = paired(rounds, ('pointer', 'game'), ('pointer', 'floor-unclipped'))
        add('  same moves', 'moves/s', '%.0f' % per_s(g), '%.0f' % per_s(f), r, n, None,
            'bare paints, no clip (ratio of times)')

    if xfile:
        with open(xfile) as f:
            x = json.load(f)

        def xpair(game, floor):
            pairs = list(zip(x[game], x[floor]))
            return (statistics.median(x[game]), statistics.median(x[floor]),
                    statistics.median([a / b for a, b in pairs if b > 0]), len(pairs))

        g, f, r, n = xpair('start_game', 'start_bare')
        add('start-up to first frame', 'ms', '%.1f' % g, '%.1f' % f, r, n, 1.10,
            'bare 700x600 shaped pixmap window')
        g, f, r, n = xpair('start_game', 'start_loaded')
        add('  same start-up', 'ms', '%.1f' % g, '%.1f' % f, r, n, None,
            'that window after 29 x QPixmap(file), as a deal loads them')
        g, f, r, n = xpair('rss_game', 'rss_bare')
        pictures_kib = x.get('pictures_kib', 0)
        limit = f + pictures_kib + 2048
        rows.append(('  resident memory then', '%.1f MiB' % (g / 1024), '%.1f MiB' % (f / 1024),
                     '%+.1f MiB' % ((g - f) / 1024), '', '<= %+.1f MiB' % ((limit - f) / 1024),
                     'ok' if g <= limit else 'ABOVE', str(n),
                     'budget: 30 decoded pictures (%.1f MiB) + 2 MiB' % (pictures_kib / 1024)))
        g, f, r, n = xpair('space_game', 'space_bare')
        add('Space to board on screen', 'ms', '%.1f' % g, '%.1f' % f, r, n, 1.20,
            'bare window drawing the score text on its first key')
        if x.get('space_early_game'):
            g, f, r, n = xpair('space_early_game', 'space_bare')
            add('  Space at the first frame', 'ms', '%.1f' % g, '%.1f' % f, r, n, None,
                'same; the game has not loaded its font yet')
        g, f, r, n = xpair('rss_space_game', 'rss_space_bare')
        rows.append(('  resident memory then', '%.1f MiB' % (g / 1024), '%.1f MiB' % (f / 1024),
                     '%+.1f MiB' % ((g - f) / 1024), '', '', '', str(n), 'bare text window'))

    header = ('figure', 'game (median)', 'floor (median)', 'ratio', 'instr. ratio', 'goal', '',
              'runs', 'floor is')
    widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]
    line = lambda row: '| ' + ' | '.join(str(c).ljust(w) for c, w in zip(row, widths)) + ' |'
    print('Cores (nproc): %s' % cores)
    print(line(header))
    print('|' + '|'.join('-' * (w + 2) for w in widths) + '|')
    for row in rows:
        print(line(row))


if __name__ == '__main__':
    main()
