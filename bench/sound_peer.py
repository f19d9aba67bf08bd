#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The yardstick of `tastmod sound fsk --part line --slow --framing none`: the same samples with
numpy, written with the wave module. Both channels of the V.23 line at 10 bits a second, each an
oscillator whose phase runs on across the bit borders, at half amplitude, faded in and out over
1 ms; 10 ms of silence at each end and 0.5 s between the repeats; peaks at -1 dBFS.

    bench/sound_peer.py A,B REPEAT FILE.wav
"""
import sys
import wave

import numpy as np

RATE = 48000
BITS_PER_SECOND = 10
FORWARD = (1300.0, 2100.0)   # the page's tones for 0 and 1
BACK = (390.0, 450.0)
PEAK = 32767 * 10 ** (-1 / 20)


def channel(bits, tones):
    """One channel's samples, amplitude 0.5, as float32."""
    two_pi = 2 * np.pi
    out = []
    phase = 0.0
    for k, bit in enumerate(bits):
        start = round(k * RATE / BITS_PER_SECOND)
        end = round((k + 1) * RATE / BITS_PER_SECOND)
        step = two_pi * tones[bit] / RATE
        out.append(np.float32(0.5) * np.sin(phase + step * np.arange(end - start)).astype(np.float32))
        phase = np.fmod(phase + step * (end - start), two_pi)
    samples = np.concatenate(out)
    fade = round(0.001 * RATE)
    gain = (0.5 * (1 - np.cos(np.pi * np.arange(fade) / fade))).astype(np.float32)
    samples[:fade] *= gain
    samples[-fade:] *= gain[::-1]
    return samples


def main():
    signals, repeat, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    a, b = ([int(c) for c in s] for s in signals.split(","))
    forward, back = channel(a, FORWARD), channel(b, BACK)
    line = np.zeros(max(len(forward), len(back)), dtype=np.float32)
    line[:len(forward)] += forward
    line[:len(back)] += back
    one = np.rint(line.astype(np.float64) * PEAK).astype("<i2")
    edge = np.zeros(round(0.01 * RATE), dtype="<i2")
    between = np.zeros(round(0.5 * RATE), dtype="<i2")
    passes = np.tile(np.concatenate([between, one]), repeat)[len(between):]
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(np.concatenate([edge, passes, edge]).tobytes())


if __name__ == "__main__":
    main()
