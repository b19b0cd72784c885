"""Sounds for the 2D samples' tools, with the standard library only: a WAV writer and the short
effects every sample needs (a hit, a pickup, a shot, a win and a loss), pitched per game so each
sounds its own. The same calls give the same bytes on every run."""
import math
import struct
import wave

RATE = 22050


def write_wav(path, seconds, sample):
    frames = b"".join(
        struct.pack("<h", int(max(-1.0, min(1.0, sample(i / RATE))) * 32000))
        for i in range(int(seconds * RATE)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def noise(t):
    # A fixed pseudo-random sequence, so the file is the same on every run.
    n = int(t * RATE)
    n = (n * 1103515245 + 12345) & 0x7FFFFFFF
    return (n / 0x3FFFFFFF) - 1.0


def tone(f, t):
    return math.sin(2 * math.pi * f * t)


def hit(pitch=1.0):
    return 0.25, lambda t: math.exp(-t * 18) * (0.7 * tone(140 * pitch, t) + 0.3 * noise(t))


def pickup(pitch=1.0):
    # Two quick rising notes.
    return 0.22, lambda t: 0.5 * math.exp(-t * 9) * tone((880 if t < 0.07 else 1320) * pitch, t)


def shot(pitch=1.0):
    return 0.15, lambda t: math.exp(-t * 30) * (0.5 * noise(t) + 0.4 * tone(300 * pitch - 900 * t, t))


def win(pitch=1.0):
    # A rising major arpeggio.
    notes = (523.25, 659.25, 783.99, 1046.5)
    return 1.0, lambda t: 0.45 * math.exp(-(t % 0.2) * 6) * tone(notes[min(3, int(t / 0.2))] * pitch, t)


def lose(pitch=1.0):
    # A falling slide.
    return 0.9, lambda t: 0.5 * math.exp(-t * 2.5) * tone((330 - 160 * t) * pitch, t)


def write_effects(folder, pitch=1.0, names=("hit", "pickup", "shot", "win", "lose")):
    import os
    os.makedirs(folder, exist_ok=True)
    for name in names:
        seconds, sample = globals()[name](pitch)
        write_wav(os.path.join(folder, name + ".wav"), seconds, sample)
