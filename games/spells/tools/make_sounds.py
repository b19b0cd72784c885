#!/usr/bin/env python3
"""Writes the spell sample's placeholder sounds (sounds/*.wav): hits, deaths, the heal chime, the button
click and a short music loop.

Run from anywhere: python3 games/spells/tools/make_sounds.py. Needs only the standard library; the
output is the same on every run.
"""
import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 22050


def write_wav(path, seconds, sample, rate=RATE):
    frames = b"".join(
        struct.pack("<h", int(max(-1.0, min(1.0, sample(i / rate))) * 32000))
        for i in range(int(seconds * rate)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def noise(t, rate=RATE):
    # A fixed pseudo-random sequence, so the file is the same on every run.
    n = int(t * rate)
    n = (n * 1103515245 + 12345) & 0x7FFFFFFF
    return (n / 0x3FFFFFFF) - 1.0


def tone(freq, t):
    return math.sin(2 * math.pi * freq * t)


# A minor-key figure over a drone, four bars of a second each; the loop's ends meet at silence.
MELODY = [220.0, 261.63, 329.63, 261.63, 293.66, 349.23, 329.63, 246.94]
BASS = [110.0, 87.31, 98.0, 82.41]


def music(t):
    beat = 0.5
    note = MELODY[int(t / beat) % len(MELODY)]
    within = (t % beat) / beat
    lead = 0.22 * math.exp(-within * 3) * (tone(note, t) + 0.3 * tone(note * 2, t))
    bass = 0.18 * tone(BASS[int(t) % len(BASS)], t)
    fade = min(1.0, t * 20, (4.0 - t) * 20)
    return (lead + bass) * fade


def main():
    sounds = os.path.join(ROOT, "sounds")
    os.makedirs(sounds, exist_ok=True)
    # A hit: a thud with a crack.
    write_wav(os.path.join(sounds, "hit.wav"), 0.22,
              lambda t: math.exp(-t * 20) * (0.6 * tone(160, t) + 0.4 * noise(t)))
    # A falling groan with a little grit.
    write_wav(os.path.join(sounds, "die.wav"), 0.5,
              lambda t: math.exp(-t * 5) * (0.8 * math.sin(2 * math.pi * (300 - 280 * t) * t) +
                                           0.1 * noise(t)))
    # A rising two-note chime.
    write_wav(os.path.join(sounds, "heal.wav"), 0.45,
              lambda t: math.exp(-t * 5) * 0.5 * (tone(660, t) + (tone(990, t) if t > 0.12 else 0)))
    # A short click for buttons.
    write_wav(os.path.join(sounds, "click.wav"), 0.06,
              lambda t: math.exp(-t * 90) * (0.5 * tone(1200, t) + 0.3 * noise(t)))
    # Four seconds of music at a lower rate, to keep the file small.
    write_wav(os.path.join(sounds, "music.wav"), 4.0, music, rate=11025)


if __name__ == "__main__":
    main()
