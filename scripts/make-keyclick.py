#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes resources/keyclick.wav: the short tick that every move plays.

A 30 ms, 44.1 kHz, 16-bit mono click: a damped tone with a little noise on
the attack, decaying fast so it reads as a key being struck rather than a
beep. The noise comes from a fixed seed, so running the script again gives
the same bytes and the committed file only changes when this script does.

Usage: scripts/make-keyclick.py [output.wav]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
LENGTH_S = 0.030
TONE_HZ = 2300.0
BODY_HZ = 900.0
DECAY_S = 0.0035   # time constant of the tick's decay
ATTACK_S = 0.0004  # a short ramp avoids a hard step at the start
PEAK = 0.7         # headroom below full scale


def samples():
    rng = random.Random(20240611)
    count = int(RATE * LENGTH_S)
    fade_out = int(RATE * 0.003)
    for i in range(count):
        t = i / RATE
        envelope = math.exp(-t / DECAY_S) * min(1.0, t / ATTACK_S)
        # The last few milliseconds fade to exact silence, so the sample ends
        # without a click of its own.
        if i >= count - fade_out:
            envelope *= (count - i) / fade_out
        tone = 0.6 * math.sin(2 * math.pi * TONE_HZ * t)
        body = 0.3 * math.sin(2 * math.pi * BODY_HZ * t)
        noise = 0.4 * (rng.random() * 2 - 1) * math.exp(-t / (DECAY_S / 3))
        value = PEAK * envelope * (tone + body + noise)
        yield max(-32767, min(32767, round(value * 32767)))


def main():
    default = Path(__file__).resolve().parent.parent / "resources" / "keyclick.wav"
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    out.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", s) for s in samples())
    with wave.open(str(out), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{out}: {len(frames) // 2} frames, {1000 * len(frames) / 2 / RATE:.1f} ms")


if __name__ == "__main__":
    main()
