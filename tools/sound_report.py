"""Measures sound files for comparing how they sound: length, loudness, the
shape of the envelope and the pitch at the start, in the middle and at the end.

Usage: python3 tools/sound_report.py FILE.wav ...

Loudness comes from `sox stats` and the brightness is the rough frequency of
`sox stat` (zero crossings: higher for brighter sounds); the envelope is the level of every 20 ms,
relative to the loudest 20 ms; the pitch is the periodicity found by autocorrelation
of the 20 ms frames (standard library only; for a chord of several notes it is
the common period of its notes). A frame counts as pitched when its
correlation at the best lag is at least 0.6 of its energy and its level is
within 25 dB of the loudest frame.
"""

import math
import statistics
import subprocess
import sys
from array import array

FRAME = 0.02
LOWEST, HIGHEST = 70.0, 2000.0


RATE = 22050


def samples(path):
    """The samples of path as floats, read through sox as 16-bit mono at RATE."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-r", str(RATE), "-b", "16", "-e", "signed-integer",
                          "-c", "1", "-"], capture_output=True, check=True).stdout
    data = array("h")
    data.frombytes(raw)
    if sys.byteorder == "big":
        data.byteswap()
    return [v / 32768.0 for v in data], RATE

def level_db(frame):
    power = sum(v * v for v in frame) / len(frame)
    return 10 * math.log10(power) if power > 0 else -120.0


def pitch(frame, rate):
    """The fundamental of one frame in Hz, or None when it has no clear one."""
    energy = sum(v * v for v in frame)
    if energy <= 0:
        return None
    lags = range(int(rate / HIGHEST), int(rate / LOWEST) + 1)
    r = {lag: sum(a * b for a, b in zip(frame, frame[lag:])) * len(frame) / (energy * (len(frame) - lag))
         for lag in lags}
    best = max(r.values())
    if best < 0.6:
        return None
    # The first peak that correlates almost as well as the best: the fundamental, not a multiple of it.
    for lag in lags[1:-1]:
        if r[lag] >= 0.9 * best and r[lag] >= r[lag - 1] and r[lag] >= r[lag + 1]:
            return rate / lag
    return None

def sox_stats(path):
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    values = {}
    for row in out.splitlines():
        parts = row.rsplit(None, 1)
        if len(parts) == 2:
            values[parts[0].strip()] = parts[1]
    return values


def sox_rough_frequency(path):
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True, check=True).stderr
    return next(int(row.split()[-1]) for row in out.splitlines() if row.startswith("Rough"))


def report(path):
    data, rate = samples(path)
    n = int(rate * FRAME)
    frames = [data[i:i + n] for i in range(0, len(data) - n + 1, n)]
    levels = [level_db(f) for f in frames]
    top = max(levels)
    loudest = levels.index(top)
    attack = loudest * FRAME * 1000
    # Decay: from the loudest frame to the last frame within 20 dB of it.
    last = max(i for i, v in enumerate(levels) if v >= top - 20)
    pitched = []
    for i, f in enumerate(frames):
        if levels[i] >= top - 25:
            p = pitch(f, rate)
            if p:
                pitched.append(p)
    stats = sox_stats(path)
    rough = sox_rough_frequency(path)
    if pitched:
        third = max(1, len(pitched) // 3)
        start = statistics.median(pitched[:third])
        end = statistics.median(pitched[-third:])
        middle = statistics.median(pitched)
        trend = "falling" if end < start * 0.94 else "rising" if end > start * 1.06 else "level"
        tone = f"pitch {start:6.0f} {middle:6.0f} {end:6.0f} Hz ({trend})"
    else:
        tone = "pitch   none (noise)"
    name = path.rsplit("/", 1)[-1]
    print(f"{name:12} {len(data) / rate:5.2f} s  RMS {stats.get('RMS lev dB', '?'):>6} dB  "
          f"peak {stats.get('Pk lev dB', '?'):>6} dB  attack {attack:4.0f} ms  "
          f"sounding {(last - loudest + 1) * FRAME * 1000:5.0f} ms  brightness {rough:5} Hz  {tone}")


def main():
    for path in sys.argv[1:]:
        report(path)


if __name__ == "__main__":
    main()
