#!/usr/bin/env python3
"""Compares talvo's sin, cos, tan, asin, acos, atan and atan2 with mpmath at 256 bits
and with the C library, over random arguments and the hard ones (near multiples of pi/2,
near 0 and 1, huge, subnormal quotients). Not part of CI: run it by hand,
    tests/accuracy/trigonometric.py [count per family]
It builds tests/accuracy/trigonometric_driver.cpp with the compiler on PATH."""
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

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def from_bits(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def finite_bits(rng, low=0, high=0x7FEFFFFFFFFFFFFF):
    return from_bits(rng.randint(low, high)) * rng.choice((1, -1))


def near_half_pi_multiples(rng, n):
    out = []
    mp.prec = 400
    for _ in range(n):
        k = rng.randint(1, 1 << rng.randint(1, 60))
        c = float(k * mp.pi / 2)
        c = math.nextafter(c, math.inf) if rng.random() < .5 else c
        for _ in range(rng.randint(0, 2)):
            c = math.nextafter(c, rng.choice((math.inf, -math.inf)))
        out.append(c)
    return out


def log_uniform(rng, lo, hi):
    return rng.choice((1, -1)) * 2.0 ** rng.uniform(lo, hi)


def arguments(name, n, rng):
    """About n arguments (pairs for atan2), a fifth each from several families."""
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
    if v == 0:
        return 0.0
    if abs(v) < mpf(2) ** -1022:  # subnormal: round to the grid of 2^-1074, ties to even
        return float(mpmath.nint(v * mpf(2) ** 1074)) * 2.0 ** -1074
    return to_float(v._mpf_, rnd='n')


def exact(name, args):
    mp.prec = 256
    x = mpf(args[0])
    if name == 'atan2':
        y, x = mpf(args[0]), mpf(args[1])
        if y == 0 or x == 0:
            return None
        v = mpmath.atan2(y, x)
        if abs(v) < mpf(2) ** -1022 and mpmath.frac(abs(v) * mpf(2) ** 1074) == mpf(1) / 2:
            # y / x is exactly halfway between two subnormals (256 bits cannot see
            # atan(q) = q - q^3/3 below it): the arc tangent rounds toward zero.
            return float(mpmath.floor(abs(v) * mpf(2) ** 1074)) * 2.0 ** -1074 * (1 if v > 0 else -1)
        return nearest_double(v)
    fn = {'sin': mpmath.sin, 'cos': mpmath.cos, 'tan': mpmath.tan, 'asin': mpmath.asin, 'acos': mpmath.acos,
          'atan': mpmath.atan}[name]
    return nearest_double(fn(x))


def check(job):
    name, chunk = job
    misrounded, libm_differs, libm_right = [], 0, 0
    for args, ours, libm in chunk:
        want = exact(name, args)
        if want is None:
            continue
        if ours != want:
            misrounded.append((args, ours, want))
        if libm != ours:
            libm_differs += 1
            libm_right += libm == want
    return misrounded, libm_differs, libm_right


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
    names = sys.argv[2:] or ['sin', 'cos', 'tan', 'atan', 'atan2', 'asin', 'acos']
    rng = random.Random(20270104)
    with tempfile.TemporaryDirectory() as tmp:
        driver = os.path.join(tmp, 'driver')
        subprocess.run(['g++', '-O2', '-std=c++20', '-ffp-contract=off', '-I', os.path.join(ROOT, 'src'),
                        os.path.join(HERE, 'trigonometric_driver.cpp'),
                        os.path.join(ROOT, 'src/number/elementary_trigonometric.cpp'), '-o', driver], check=True)
        with multiprocessing.Pool(int(os.environ.get('JOBS', '3'))) as pool:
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
