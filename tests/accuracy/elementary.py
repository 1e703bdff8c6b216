#!/usr/bin/env python3
"""Compares talvo's mathematics functions (exp, log, log10, pow, sinh, cosh, tanh, sin, cos,
tan, asin, acos, atan, atan2) with mpmath at 256 bits and with the C library, over random
arguments and the hard ones (near overflow, subnormal results, near 1, exact powers,
near multiples of pi/2, huge, subnormal quotients). Not part of CI: run it by hand,
    tests/accuracy/elementary.py [count per function] [names...]
JOBS sets the number of processes computing the references (all the usable cores).
It builds tests/accuracy/elementary_driver.cpp with the g++ on PATH."""
import math
import multiprocessing
import os
import random
import struct
import subprocess
import sys
import tempfile

import mpmath
from mpmath import mp, mpf
from mpmath.libmp import to_float

mp.prec = 256
EXPONENTIAL = ['exp', 'log', 'log10', 'pow', 'sinh', 'cosh', 'tanh']
TRIGONOMETRIC = ['sin', 'cos', 'tan', 'asin', 'acos', 'atan', 'atan2']
REFERENCES = {'exp': mpmath.exp, 'log': mpmath.log, 'log10': mpmath.log10, 'pow': mpmath.power, 'sinh': mpmath.sinh,
              'cosh': mpmath.cosh, 'tanh': mpmath.tanh, 'sin': mpmath.sin, 'cos': mpmath.cos, 'tan': mpmath.tan,
              'asin': mpmath.asin, 'acos': mpmath.acos, 'atan': mpmath.atan, 'atan2': mpmath.atan2}
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def from_bits(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def finite_bits(rng, low=0, high=0x7FEFFFFFFFFFFFFF):
    return from_bits(rng.randint(low, high)) * rng.choice((1, -1))


def near_half_pi_multiples(rng, n):
    out = []
    for _ in range(n):
        k = rng.randint(1, 1 << rng.randint(1, 60))
        with mp.workprec(400):
            c = float(k * mp.pi / 2)
        c = math.nextafter(c, math.inf) if rng.random() < .5 else c
        for _ in range(rng.randint(0, 2)):
            c = math.nextafter(c, rng.choice((math.inf, -math.inf)))
        out.append(c)
    return out


def log_uniform(rng, lo, hi):
    return rng.choice((1, -1)) * 2.0 ** rng.uniform(lo, hi)


def exponential_round(name, rng):
    """One argument from each of eight families (pairs for pow), for the exponential,
    logarithmic, power and hyperbolic functions."""
    def positive_bits(low=1, high=0x7FEFFFFFFFFFFFFF):
        return from_bits(rng.randint(low, high))

    def result_near(x, low, high):  # (x, y) with x^y = e^z for a random z in [low, high]
        return x, rng.uniform(low, high) / math.log(x) if x != 1 else 3.0

    if name == 'exp':  # near overflow, subnormal results, near 0
        return [rng.uniform(-745.2, 709.8), finite_bits(rng, 0x3C00000000000000, 0x4087000000000000),
                log_uniform(rng, -60, 0), rng.uniform(709.0, 709.79), rng.uniform(-745.14, -708.3),
                rng.uniform(-1, 1), rng.uniform(-40, 40), log_uniform(rng, -1080, -20)]
    if name in ('log', 'log10'):  # near 1, subnormal arguments, powers of ten
        return [positive_bits(), 1 + rng.uniform(-2 ** -10, 2 ** -10), 1 + rng.randrange(-2000, 2000) * 2 ** -52,
                rng.uniform(0, 10), positive_bits(1, (1 << 52) - 1), 1 + log_uniform(rng, -52, -1),
                rng.uniform(0.5, 2), float(10 ** rng.randrange(-30, 30)) if name == 'log10' else rng.uniform(1, 1e6)]
    if name == 'pow':  # results near overflow and subnormal, bases near 1, negative bases, exact results
        return [result_near(positive_bits(), -745.3, 709.8),
                result_near(1 + log_uniform(rng, -52, -5), -745.3, 709.8),
                (rng.uniform(-3, 3), float(rng.randrange(-300, 300))),
                (rng.uniform(0, 5), rng.randrange(-600, 600) + .5),
                result_near(positive_bits(), -745.2, -708.3),
                (rng.uniform(0, 10), rng.uniform(-10, 10)),
                (float(rng.randrange(2, 2000)), float(rng.randrange(1, 60))),
                (positive_bits(), log_uniform(rng, -30, 10))]
    if name in ('sinh', 'cosh'):  # near 0, around 0.1 and 40, near overflow
        return [rng.uniform(-711, 711), log_uniform(rng, -30, 0), rng.choice((1, -1)) * rng.uniform(0.1, 0.15),
                rng.uniform(38, 42), rng.uniform(709.5, 710.6), rng.uniform(-3, 3), rng.uniform(-40, 40),
                finite_bits(rng, 0x3C00000000000000, 0x4086300000000000)]
    # tanh: near 0, around 0.1 and 20 (where it reaches 1)
    return [log_uniform(rng, -30, 5), rng.uniform(0.1, 0.15), rng.uniform(18, 22.5), rng.uniform(-3, 3),
            finite_bits(rng, 0x3C00000000000000, 0x4040000000000000), rng.uniform(-1, 1), log_uniform(rng, -28, -20),
            rng.uniform(0, 20)]


def arguments(name, n, rng):
    """About n argument tuples, as many from each of several families."""
    if name in EXPONENTIAL:
        rounds = [exponential_round(name, rng) for _ in range(n // 8)]
        return [a if name == 'pow' else (a,) for one_round in rounds for a in one_round]
    f = n // 5
    if name in ('sin', 'cos', 'tan'):
        xs = [finite_bits(rng) for _ in range(f)]
        xs += [rng.uniform(-10, 10) for _ in range(f)]
        xs += [log_uniform(rng, -30, 1023) for _ in range(f)]
        xs += near_half_pi_multiples(rng, f)
        xs += [log_uniform(rng, -28, 3) for _ in range(f)]
        xs += [6381956970095103 * 2.0 ** 797, 1e22, 2.0 ** 1023, float.fromhex('0x1.fffffffffffffp1023'),
               float.fromhex('0x1.921fb54442d18p-1'), float.fromhex('0x1.921fb54442d19p-1'), 2.0 ** -27, 5e-324]
        return [(x,) for x in xs]
    if name == 'atan':
        xs = [finite_bits(rng) for _ in range(f)]
        xs += [rng.uniform(-4, 4) for _ in range(f)]
        xs += [log_uniform(rng, -30, 70) for _ in range(f)]
        xs += [math.nextafter(1.0, 0) * rng.uniform(0.999, 1.001) for _ in range(f)]
        xs += [rng.uniform(-1, 1) for _ in range(f)]
        return [(x,) for x in xs]
    if name in ('asin', 'acos'):
        xs = [rng.uniform(-1, 1) for _ in range(2 * f)]
        xs += [rng.choice((1, -1)) * (1 - rng.randint(1, 1 << rng.randint(1, 52)) * 2.0 ** -53) for _ in range(f)]
        xs += [log_uniform(rng, -64, 0) for _ in range(f)]
        xs += [finite_bits(rng, 0, 0x3FF0000000000000) for _ in range(f)]
        xs += [1.0, -1.0, 0.5, -0.5, math.nextafter(0.5, 1), 2.0 ** -27, 2.0 ** -60, 5e-324]
        return [(x,) for x in xs]
    pairs = [(finite_bits(rng), finite_bits(rng)) for _ in range(f)]
    pairs += [(rng.uniform(-5, 5), rng.uniform(-5, 5)) for _ in range(f)]
    for _ in range(f):  # ratios around 2^-62 and 2^62, and subnormal quotients
        x = log_uniform(rng, -1000, 1000)
        d = rng.choice((rng.uniform(-66, -58), rng.uniform(58, 66), rng.uniform(-1080, -1015)))
        y = x * 2.0 ** d * rng.uniform(1, 2) if abs(d) < 100 else log_uniform(rng, -1074, -1000)
        if abs(d) >= 100:
            x = rng.choice((1, -1)) * rng.uniform(1, 2) * 2.0 ** rng.randint(0, 60)
        pairs.append((y, x))
    pairs += [(log_uniform(rng, -1070, 1020), log_uniform(rng, -1070, 1020)) for _ in range(f)]
    pairs += [(rng.uniform(-1, 1), rng.uniform(-1, 1) * 2.0 ** rng.randint(-3, 3)) for _ in range(f)]
    # quotients exactly halfway between two subnormals: y / x = odd * 2^-1075
    for _ in range(200):
        half = rng.randint(1, 1 << 20)
        odd = 2 * rng.randint(0, 1 << 30) + 1
        pairs.append((rng.choice((1, -1)) * odd * half * 2.0 ** -1074, rng.choice((1, -1)) * 2.0 * half))
    return pairs


def nearest_double(v):
    """v rounded to nearest, ties to even; infinite beyond the largest double (and NaN, infinities
    and zero as they are)."""
    if v != 0 and abs(v) < mpf(2) ** -1022:  # subnormal: round to the grid of 2^-1074
        return math.copysign(float(mpmath.nint(abs(v) * mpf(2) ** 1074)) * 2.0 ** -1074, v)
    return to_float(v._mpf_, rnd='n')


def exact(name, args):
    """The exactly rounded result, or None where the arguments are not checked."""
    if name == 'atan2' and 0 in args:
        return None
    v = REFERENCES[name](*map(mpf, args))
    if isinstance(v, mpmath.mpc):  # outside the real domain (a negative base with y not an integer)
        return math.nan
    if name == 'atan2' and abs(v) < mpf(2) ** -1022 and mpmath.frac(abs(v) * mpf(2) ** 1074) == mpf(1) / 2:
        # y / x is exactly halfway between two subnormals (256 bits cannot see
        # atan(q) = q - q^3/3 below it): the arc tangent rounds toward zero.
        return math.copysign(float(mpmath.floor(abs(v) * mpf(2) ** 1074)) * 2.0 ** -1074, v)
    return nearest_double(v)


def same(a, b):
    """Equal doubles, telling the zeros apart; NaN is the same as NaN."""
    return (math.isnan(a) and math.isnan(b)) or (a == b and math.copysign(1, a) == math.copysign(1, b))


def check(job):
    name, chunk = job
    misrounded, libm_differs, libm_right = [], 0, 0
    for args, ours, libm in chunk:
        want = exact(name, args)
        if want is None:
            continue
        if not same(ours, want):
            misrounded.append((args, ours, want))
        if not same(libm, ours):
            libm_differs += 1
            libm_right += same(libm, want)
    return misrounded, libm_differs, libm_right


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
    names = sys.argv[2:] or EXPONENTIAL + TRIGONOMETRIC
    unknown = set(names) - set(REFERENCES)
    if unknown:
        sys.exit(f'usage: {sys.argv[0]} [count per function] [names...]; no function {", ".join(sorted(unknown))}')
    rng = random.Random(20270104)
    with tempfile.TemporaryDirectory() as tmp:
        driver = os.path.join(tmp, 'driver')
        subprocess.run(['g++', '-O2', '-std=c++20', '-ffp-contract=off', '-I', os.path.join(ROOT, 'src'),
                        os.path.join(HERE, 'elementary_driver.cpp'),
                        os.path.join(ROOT, 'src/number/elementary_exponential.cpp'),
                        os.path.join(ROOT, 'src/number/elementary_trigonometric.cpp'), '-o', driver], check=True)
        with multiprocessing.Pool(int(os.environ.get('JOBS', len(os.sched_getaffinity(0))))) as pool:
            for name in names:
                args = arguments(name, n, rng)
                text = ''.join(' '.join(float.hex(float(a)) for a in t) + '\n' for t in args)
                out = subprocess.run([driver, name], input=text, capture_output=True, text=True, check=True).stdout
                rows = [(a, *map(float.fromhex, line.split())) for a, line in zip(args, out.splitlines())]
                chunks = [(name, rows[i:i + 2000]) for i in range(0, len(rows), 2000)]
                bad, differs, right = [], 0, 0
                for b, d, r in pool.imap_unordered(check, chunks):
                    bad += b
                    differs += d
                    right += r
                print(f'{name}: {len(rows)} arguments, {len(bad)} misrounded; the C library differs on {differs}'
                      f' ({100 * differs / len(rows):.3f}%), right on {right} of them', flush=True)
                for args_, ours, want in bad[:10]:
                    print('   ', ' '.join(float.hex(a) for a in args_), 'gives', float.hex(ours), 'want', float.hex(want))


if __name__ == '__main__':
    main()
