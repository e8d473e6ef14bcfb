#!/usr/bin/env python3
"""Lists the implemented tableau layouts, building rules and reserve rules that no listed game
of data/games uses (a game counts only the piles it has in play).

    tools/code-gaps.py [GAMES_FOLDER] [--used]
"""
import os, re, sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
folder = next((a for a in sys.argv[1:] if not a.startswith('--')), os.path.join(ROOT, 'data/games'))

def parse(path):
    meta, params = {}, {}
    for line in open(path, encoding='latin-1'):
        line = line.split('#', 1)[0].strip()
        if not line or '=' not in line:
            continue
        key, value = (s.strip() for s in line.split('=', 1))
        if key in ('code', 'type', 'name', 'lists', 'new', 'large-screen', 'hidden', 'base') or key.startswith('rules-text'):
            meta[key] = value
            continue
        m = re.match(r'(\w+)\[(\d+)\]$', key)
        if m:
            params.setdefault(m.group(1), {})[int(m.group(2))] = int(value)
            continue
        values = []
        for item in value.split():
            if '*' in item:
                n, v = item.split('*')
                values += [int(v)] * int(n)
            else:
                values.append(int(item))
        params[key] = dict(enumerate(values)) if len(values) > 1 or key in ARRAYS else values[0]
    return meta, params

ARRAYS = {'TableauBuildRule', 'FoundationBuildRule', 'ReserveRule'}
games = {}
for name in sorted(os.listdir(folder)):
    if name.endswith('.game'):
        meta, params = parse(os.path.join(folder, name))
        games[int(meta['code'])] = (meta, params, name)

def resolved(code):
    meta, params, _ = games[code]
    if 'base' in meta:
        base = dict(resolved(int(meta['base'])))
        for k, v in params.items():
            if isinstance(v, dict) and isinstance(base.get(k), dict):
                merged = dict(base[k]); merged.update(v); base[k] = merged
            else:
                base[k] = v
        return base
    return params

def arr(p, key, i):
    v = p.get(key, 0)
    return v.get(i, 0) if isinstance(v, dict) else (v if i == 0 else 0)

used = {'layout': {}, 'build': {}, 'reserve': {}}
for code, (meta, _, name) in games.items():
    if meta.get('hidden') == 'yes':
        continue
    p = resolved(code)
    tc, fc, rc = p.get('TableauCount', 0), p.get('FoundationCount', 0), p.get('ReserveCount', 0)
    # A block places the foundations and the stock group too: a game without a tableau uses it.
    if tc or p.get('TableauLayout', 0):
        used['layout'].setdefault(p.get('TableauLayout', 0), []).append(code)
    for i in range(tc):
        used['build'].setdefault(arr(p, 'TableauBuildRule', i), set()).add(code)
    for i in range(fc):
        used['build'].setdefault(arr(p, 'FoundationBuildRule', i), set()).add(code)
    for i in range(rc):
        used['reserve'].setdefault(arr(p, 'ReserveRule', i), set()).add(code)

# The implemented table
impl = {'TableauLayout': set(), 'BuildingRule': set(), 'FoundationOnlyRule': set(), 'ReserveRule': set()}
for m in re.finditer(r'\{CodeKind::(\w+), (\d+), (\d+),', open(os.path.join(ROOT, 'engine/catalogue/implemented_codes.cpp')).read()):
    if m.group(1) in impl:
        impl[m.group(1)].update(range(int(m.group(2)), int(m.group(3)) + 1))

listed = sum(1 for m, _, _ in games.values() if m.get('hidden') != 'yes')
print('listed games:', listed, ' highest code:', max(games))
lay = sorted(c for c in impl['TableauLayout'] if c >= 51 and c not in used['layout'])
print('layout blocks unused (%d):' % len(lay), ' '.join(map(str, lay)))
br = sorted(c for c in impl['BuildingRule'] | impl['FoundationOnlyRule'] if 5 <= c <= 193 and c not in used['build'])
print('building rules 5-193 unused (%d):' % len(br), ' '.join(map(str, br)))
rr = sorted(c for c in impl['ReserveRule'] if c not in used['reserve'])
print('reserve rules unused (%d):' % len(rr), ' '.join(map(str, rr)))
if '--used' in sys.argv:
    for kind in used:
        for c in sorted(used[kind]):
            print(kind, c, sorted(used[kind][c]))
