#!/usr/bin/env python3
"""Checks `crc8-lab expected` digit for digit against a computation of its own.

    tools/check_lab_expected.py build/lab/crc8-lab [--quick]

Nothing is shared with the program but the definitions. Here the receiver is run bit
by bit on each single-bit frame to get that bit's remainder; random-k counts come
from a dynamic programme over (position, bits so far, remainder) with Python's exact
integers; burst counts from walking every start and every inner pattern the burst
step can draw. Each fraction is reduced with Fraction, and its 9 significant digits
are rounded half to even from the exact value and printed by %g.
"""
import random
import subprocess
import sys
from fractions import Fraction


def receiver_crc(frame, word):
    crc = 0
    for byte in frame:
        crc ^= byte
        for _ in range(8):
            crc = (crc << 1) ^ word if crc & 0x80 else crc << 1
        crc &= 0xFF
    return crc


def bit_remainders(word, frame_bytes):
    rems = []
    for p in range(8 * frame_bytes):
        # The register stays 0 until the set bit arrives: start at its byte.
        first = p // 8
        frame = [0x80 >> (p % 8)] + [0] * (frame_bytes - first - 1)
        rems.append(receiver_crc(frame, word))
    return rems


def random_counts(rems, top=12):
    count = [[0] * 256 for _ in range(top + 1)]
    count[0][0] = 1
    for r in rems:
        moved = [s ^ r for s in range(256)]
        for j in range(top, 0, -1):
            below = count[j - 1]
            count[j] = [a + below[t] for a, t in zip(count[j], moved)]
    return [row[0] for row in count]


def binomial(n, k):
    result = 1
    for i in range(k):
        result = result * (n - i) // (i + 1)
    return result


def burst_fraction(rems, data_bytes, n):
    starts = 8 * data_bytes + 7 - n
    passing = 0
    for start in range(starts):
        ends = rems[start] ^ rems[start + n - 1]
        sums = [0]  # the remainder of every inner pattern, one entry per pattern
        for r in rems[start + 1:start + n - 1]:
            sums += [x ^ r for x in sums]
        passing += sums.count(ends)
    return Fraction(passing, starts << (n - 2))


def nine_digits(f):
    if f == 0:
        return "0"
    num, den = f.numerator, f.denominator
    e = 0
    while num * 10 ** max(0, -e) < den * 10 ** max(0, e):
        e -= 1
    while num * 10 ** max(0, -e - 1) >= den * 10 ** max(0, e + 1):
        e += 1
    q, r = divmod(num * 10 ** (8 - e), den) if e <= 8 else divmod(num, den * 10 ** (e - 8))
    if 2 * r > den or (2 * r == den and q % 2):
        q += 1
    return "%.9g" % float("%de%d" % (q, e - 8))


def expected_rows(word, data_bytes):
    rems = bit_remainders(word, data_bytes + 1)
    n_bits = len(rems)
    counts = random_counts(rems)
    rows = []
    for k in range(1, 13):
        rows.append(("random", k, Fraction(counts[k], binomial(n_bits, k))))
    for n in range(3, 13):
        rows.append(("burst", n, burst_fraction(rems, data_bytes, n)))
    return [f"{kind}\t{bits}\t{f.numerator}\t{f.denominator}\t{nine_digits(f)}" for kind, bits, f in rows]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    lab = sys.argv[1]
    quick = "--quick" in sys.argv
    rng = random.Random(8)
    words = [0x107, 0x131, 0x100, 0x101, 0x106, 0x11D, 0x12F, 0x19B, 0x1D5, 0x11B, 0x180, 0x1FF]
    words += rng.sample(range(0x100, 0x200), 8 if quick else 20)
    lengths = [1, 2, 3, 4, 7, 8, 14, 15, 16] if quick else [1, 2, 3, 4, 5, 7, 8, 14, 15, 16, 30, 31, 32, 50, 63, 64]
    pairs = [(w, d) for w in words for d in lengths]
    pairs += [(w, rng.choice([100, 127, 150, 167])) for w in words[: 4 if quick else 12]]
    mismatches = 0
    for word, data_bytes in pairs:
        out = subprocess.run([lab, "expected", "--generator", "%X" % word, "--data-bytes", str(data_bytes),
                              "--format", "tsv"], check=True, capture_output=True, text=True).stdout
        got = out.splitlines()[1:]
        want = expected_rows(word, data_bytes)
        for g, w in zip(got, want):
            if g != w:
                mismatches += 1
                print(f"{word:03X}H {data_bytes} bytes: lab {g!r}, here {w!r}")
        if len(got) != len(want):
            mismatches += 1
            print(f"{word:03X}H {data_bytes} bytes: {len(got)} rows, not {len(want)}")
    rows = 22 * len(pairs)
    print(f"{len(pairs)} words x lengths, {rows} rows: {rows - mismatches} passed, {mismatches} failed")
    sys.exit(1 if mismatches else 0)


if __name__ == "__main__":
    main()
