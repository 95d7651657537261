#!/usr/bin/env python3
"""Instructions per frame of the game's own work, by phase and by kind of object,
from a callgrind profile of bench_window --count N (see frame-phases.sh).

The costs are those of the N counted frames; callgrind counts the calls of the
whole run, so calls a frame are taken over all its frames (the settling ones
are the same field at level 12).

SDL, the GL driver and what they call are left out: the plain replay does the
same there. Box2D, libm, libc and libstdc++ called from the game count as the
game's. Costs under a function are split among its callers in proportion to
their calls, as callgrind's inclusive figures are.
"""
import collections
import re
import sys

DRIVER = re.compile(r'libSDL2|swrast|libGL|libX|libxcb|libglapi|libdrm|libgallium|libLLVM|libEGL|libexpat|^\?\?\?$')
FRAME = 'Engine::Runtime::Frame()'
DRAW = 'Engine::Renderer::DrawFrame()'


def parse(path):
    names = {'ob': {}, 'fl': {}, 'fn': {}}
    kinds = {'ob': 'ob', 'cob': 'ob', 'fl': 'fl', 'fi': 'fl', 'fe': 'fl', 'cfi': 'fl', 'cfl': 'fl', 'fn': 'fn', 'cfn': 'fn'}

    def name(kind, rest):
        m = re.match(r'\((\d+)\)(?: (.*))?', rest)
        if not m:
            return rest
        if m.group(2) is not None:
            names[kind][m.group(1)] = m.group(2)
        return names[kind][m.group(1)]

    own_cost, arcs, calls, objects = collections.Counter(), collections.Counter(), collections.Counter(), {}
    ob = fn = cob = cfn = None
    pending = None
    for line in open(path, encoding='utf-8', errors='replace'):
        line = line.rstrip('\n')
        if not line or line[0] == '#':
            continue
        if line[0].isdigit() or line[0] in '+-*':
            parts = line.split()
            if len(parts) < 2:
                continue
            cost = int(parts[1])
            if pending is not None:
                objects.setdefault(cfn, cob or ob)
                arcs[(fn, cfn)] += cost
                calls[(fn, cfn)] += pending
                pending, cob = None, None
            else:
                own_cost[fn] += cost
            continue
        key, _, rest = line.partition('=')
        if key == 'calls':
            pending = int(rest.split()[0])
        elif key in kinds:
            value = name(kinds[key], rest)
            if key == 'ob':
                ob, cob = value, None
            elif key == 'fn':
                fn, cob = value, None
                objects[fn] = ob
            elif key == 'cob':
                cob = value
            elif key == 'cfn':
                cfn = value
    return own_cost, arcs, calls, objects


class Profile:
    def __init__(self, path):
        self.self_cost, self.arcs, self.calls, self.objects = parse(path)
        self.out = collections.defaultdict(list)
        for (a, b), c in self.arcs.items():
            self.out[a].append((b, c))
        self.memo, self.active = {}, set()

    def library(self, f):
        return (self.objects.get(f) or '???').split('/')[-1]

    def is_driver(self, f):
        return bool(DRIVER.search(self.library(f)))

    def inclusive(self, f):
        return self.self_cost[f] + sum(c for _, c in self.out[f])

    def own(self, f):
        """f and what it calls, the driver left out."""
        if f in self.memo:
            return self.memo[f]
        if self.is_driver(f) or f in self.active:
            return 0
        self.active.add(f)
        total = self.self_cost[f]
        for g, c in self.out[f]:
            if g != f and not self.is_driver(g):
                total += c * self.share(g)
        self.active.discard(f)
        self.memo[f] = total
        return total

    def share(self, g):
        inclusive = self.inclusive(g)
        return self.own(g) / inclusive if inclusive else 0

    def arc(self, a, b):
        return self.arcs[(a, b)] * self.share(b)

    def callees(self, f, pattern):
        return [(g, self.arc(f, g), self.calls[(f, g)]) for g, _ in self.out[f] if re.search(pattern, g)]

    def count(self, f, pattern):
        return sum(n for g, _, n in self.callees(f, pattern))


def main(path, counted):
    p = Profile(path)
    all_frames = p.calls[(FRAME, 'Engine::Runtime::EndFrame()')]
    all_steps = sum(n for (a, b), n in p.calls.items() if b == 'Engine::PhysicsWorld::Step(float)')
    # Costs over the counted frames; calls scaled down to them.
    frames = counted
    steps = all_steps * counted / all_frames if all_frames else 0
    for key in p.calls:
        p.calls[key] = p.calls[key] * counted / all_frames if all_frames else 0
    if not all_frames:
        sys.exit(f'{path}: no frame collected (the counted frames\' dump of bench_window --count, see frame-phases.sh)')
    # Under callgrind a frame takes long, so the clamped frame time brings more
    # fixed steps a frame: steps are counted as the game runs them at 60 frames
    # a second (50 Hz steps).
    native_steps = 50 / 60

    def row(name, instructions, note=''):
        print(f'  {name:<44} {instructions:>9,.0f}  {note}')

    print(f'{frames} frames counted, {steps:.0f} physics steps ({steps / frames:.2f} a frame under callgrind; {native_steps:.2f} at 60 Hz)')
    print('  phase                                        instructions a frame')
    phases = [
        ('input, messages, starts, the walks (Frame)', p.self_cost[FRAME] / frames, 'the frame loop\'s own code'),
        ('  platform events', sum(c for _, c, _ in p.callees(FRAME, r'PumpEvents')) / frames, ''),
    ]
    fixed = sum(c for _, c, _ in p.callees(FRAME, r'::FixedUpdate\(\)$')) / steps * native_steps
    physics = p.own('Engine::PhysicsWorld::Step(float)')
    physics_box2d = sum(p.arc('Engine::PhysicsWorld::Step(float)', g) for g, _ in p.out['Engine::PhysicsWorld::Step(float)'] if 'libbox2d' in p.library(g))
    phases += [
        ('fixed steps (components)', fixed, f'{p.count(FRAME, r"::FixedUpdate[(][)]$") / steps:.0f} calls a step'),
        ('physics step', physics / steps * native_steps, f'{physics / steps:,.0f} a step, Box2D {physics_box2d / steps:,.0f} of them'),
        ('updates', sum(c for _, c, _ in p.callees(FRAME, r'::Update\(\)$')) / frames, f'{p.count(FRAME, r"::Update[(][)]$") / frames:.0f} calls'),
        ('routines', sum(c for _, c, _ in p.callees(FRAME, r'ResumeRoutines')) / frames, ''),
        ('tweens', sum(c for _, c, _ in p.callees(FRAME, r'EngineHost|TweenManager')) / frames, ''),
        ('late updates', sum(c for _, c, _ in p.callees(FRAME, r'::LateUpdate\(\)$')) / frames, f'{p.count(FRAME, r"::LateUpdate[(][)]$") / frames:.0f} calls'),
        ('end of frame', sum(c for _, c, _ in p.callees(FRAME, r'EndFrame')) / frames, 'end-of-frame routines, destroys, loads'),
    ]
    ui = sum(c for _, c, _ in p.callees(DRAW, r'UiTree::Collect')) / frames
    draws = p.callees(DRAW, r'::Draw\(')
    draw_own = sum(c for _, c, _ in draws) / frames
    collection = p.own(DRAW) / frames - ui - draw_own
    phases += [
        ('the UI tree', ui, f'{p.count(DRAW, "UiTree::Collect") / frames:.0f} canvases'),
        ('the draw collection', collection, 'draw order, camera, content area, clears'),
        ('the draw calls\' own code, up to SDL', draw_own, ''),
    ]
    total = 0
    for name, value, note in phases:
        row(name, value, note)
        if not name.startswith('  '):
            total += value
    row('total', total)
    print('  per kind                                    calls a frame  instructions each')
    kinds = [(g, c, n) for g, c, n in p.callees(FRAME, r'::(FixedUpdate|Update|LateUpdate)\(\)$')] + draws
    for g, c, n in sorted(kinds, key=lambda k: -k[1]):
        scale = native_steps / (steps / frames) if 'FixedUpdate' in g else 1
        if c / frames * scale < 50:
            continue
        print(f'  {g.split("(")[0]:<44} {n / frames * scale:>7.1f} {c / max(n, 1):>10,.0f}')
    particles = sum(n for (a, b), n in p.calls.items() if a.startswith('Engine::ParticleSystem::Draw') and 'cosf' in b and 'sincos' not in b)
    bodies = sum(n for (a, b), n in p.calls.items() if b.startswith('b2Body::SetTransform'))
    tweens = sum(n for (a, b), n in p.calls.items() if b.startswith('Engine::TweenNode::MoveTo') and 'EngineHost' in a)
    print(f'  particles drawn {particles / frames:.0f} a frame; bodies re-placed {bodies / steps:.1f} a step; tweens stepped {tweens / frames:.1f} a frame')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit('usage: frame_phases.py callgrind.out.PID COUNTED_FRAMES')
    main(sys.argv[1], int(sys.argv[2]))
