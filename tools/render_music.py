#!/usr/bin/env python3
"""Renders the background music, assets/Audio/MainBgm.ogg. Needs oggenc (vorbis-tools).

The piece is a ninety-second loop in the D pentatonic scale for three plucked voices. Whatever
rings past the end, strings and reverb alike, is wrapped round to the start, so it has no seam.
"""

import argparse
import array
import cmath
import functools
import math
import random
import re
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

SEED = 7
RATE = 44100
BEAT_SECONDS = 60 / 64
BEATS_PER_BAR = 4
BARS = 24
LOOP_SAMPLES = round(BARS * BEATS_PER_BAR * BEAT_SECONDS * RATE)
LEAD_IN_SECONDS = 0.2  # Keeps the first pluck clear of the loop point.

TONIC_HZ = 293.66
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}

TARGET_RMS_DB = -20
PEAK_LIMIT_DB = -1.5
REVERB_SECONDS = 3.2
REVERB_LEVEL = 0.11

# The score is in numbered notation, with bars between "|". A note is a degree of the scale, raised
# an octave by each ' and lowered by each , and lasts one beat unless ":beats" follows. 0 is a rest.
#   3>5  plucked on 3 and slid to 5      6~  with vibrato      6o  a harmonic
MELODY = """
    0 6,:.5 1:.5 2>3~:2        | 5:.5 3:.5 2 3~:2          |
    0:.5 3:.5 5:.5 6:.5 5 3:.5 1:.5 | 2~:3 0               |
    0 6,:.5 1:.5 2>3~:2        | 5:.5 6:.5 3 3>2:1.5 1:.5  |
    2:.75 3:.25 1:.5 6,:.5 5, 1:.5 5,:.5 | 5,>6,~:3 0      |

    5>6~:1.5 1':.5 6 5:.5 3:.5 | 5~:2 0:.5 3:.5 5:.5 6:.5  |
    1'>2'~:1.5 3':.5 2':.5 1':.5 6 | 6>1'~:3 0             |
    2':.5 1':.5 6~:1.5 5:.5 3:.5 5:.5 | 6 6>5 3~:2         |
    2:.5 3:.5 5 3:.75 2:.25 1:.5 6,:.5 | 1>2~:3 0          |

    6o 1'o 3'o:2               | 2'o 1'o:.5 2'o:.5 6o:2    |
    5o 6o 2'o:1.5 1'o:.5       | 5o:2 0:2                  |
    0 6,:.5 1:.5 2>3~:2        | 5:.5 3:.5 2 2>1:1.5 6,:.5 |
    5, 6,:.5 1:.5 3>2 1:.5 5,:.5 | 6,~:3 0                 |
"""

# Answers the melody where it rests, and flows under it in the middle section.
ANSWER = """
    0:.5 3,:3.5                | 0:3 6,:.5 5,:.5           |
    0 5,:3                     | 0 5,:.5 6,:.5 0:.5 5o:.5 2'o |
    0:.5 3,:3.5                | 0:1.5 5,:2.5              |
    0:4                        | 0:1.5 3,:.5 6o 0:.25 1:.15 2:.15 3:.15 5:.3 |

    0:.5 3,:.5 6,:.5 1:.5 3:2  | 0:.5 5,:.5 1:.5 2:2.5     |
    0:.5 6,:.5 2:.5 3:.5 6:2   | 0:.5 5,:.5 1:.5 3:.5 5:.5 3:.5 2:.5 1:.5 |
    0:.5 3,:.5 6,:.5 1:2.5     | 0:.5 3,:.5 5,:1.5 6,:.5 1 |
    0:.5 2,:.5 6,:3            | 0:1.5 6:.2 5:.2 3:.2 2:.2 1:.2 6,:.5 5, |

    0:4                        | 0:3 3,                    |
    0:4                        | 0:2 2:.5 1:.5 5,          |
    0:.5 3,:3.5                | 0:1.5 5,:2.5              |
    0:4                        | 0:1.5 3o:.5 6o:2          |
"""

BASS = """
    6,,:4   | 1,:4      | 3,,:2 1,:2  | 5,,:4      | 6,,:4 | 1,:4 | 2,:2 3,,:2 | 6,,:4       |
    6,,:4   | 1,:3 3,   | 2,:4        | 1,:3 5,,   | 6,,:4 | 3,,:2 1,:2 | 2,,:4 | 5,,:4      |
    6,,~:4  | 0:4       | 3,,>5,,~:4  | 0:4        | 6,,:4 | 1,:4 | 2,:2 3,,:2 | 6,,:4       |
"""

# Each section swells towards its middle; one figure a bar.
DYNAMICS = (
    (0.85, 0.85, 0.90, 0.80, 0.85, 0.90, 0.85, 0.80)
    + (0.90, 0.90, 1.00, 0.95, 0.95, 0.90, 0.85, 0.80)
    + (0.90, 0.90, 0.90, 0.85, 0.80, 0.85, 0.80, 0.75)
)


@dataclass(frozen=True)
class Timbre:
    partials: int
    pluck_point: float  # As a share of the string's length; nearer the bridge is brighter.
    roll_off: float
    ring_seconds: float  # How long the tonic's fundamental takes to fall by 60 dB.


SILK = Timbre(partials=16, pluck_point=0.13, roll_off=1.45, ring_seconds=6.5)
SOFT = Timbre(partials=10, pluck_point=0.22, roll_off=1.7, ring_seconds=5.0)
DEEP = Timbre(partials=20, pluck_point=0.15, roll_off=1.35, ring_seconds=6.5)
HARMONIC = Timbre(partials=4, pluck_point=0.3, roll_off=2.6, ring_seconds=7.0)


@dataclass(frozen=True)
class Voice:
    score: str
    timbre: Timbre
    level: float
    pan: float  # 0 is left, 1 is right.
    overhang_seconds: float  # How long a string sounds past its written length.


VOICES = (
    Voice(MELODY, SILK, level=1.0, pan=0.47, overhang_seconds=1.3),
    Voice(ANSWER, SOFT, level=0.45, pan=0.72, overhang_seconds=2.0),
    Voice(BASS, DEEP, level=0.55, pan=0.55, overhang_seconds=2.2),
)


@dataclass(frozen=True)
class Note:
    beat: float
    beats: float
    pitch: int  # Semitones above the tonic.
    slide: int
    ornament: str


NOTE_PATTERN = re.compile(r"([012356][',]*)(?:>([12356][',]*))?([~o]?)(?::([\d.]+))?")


def pitch_of(degree):
    return SEMITONES[degree[0]] + 12 * (degree.count("'") - degree.count(","))


def read_score(score):
    bars = score.split("|")[:-1]
    if len(bars) != BARS:
        raise ValueError(f"a voice has {len(bars)} bars, not {BARS}")
    for index, bar in enumerate(bars):
        beat = index * BEATS_PER_BAR
        for word in bar.split():
            match = NOTE_PATTERN.fullmatch(word)
            if not match:
                raise ValueError(f"bar {index + 1}: {word} is not a note")
            degree, target, ornament, length = match.groups()
            beats = float(length or 1)
            if degree != "0":
                pitch = pitch_of(degree)
                yield Note(beat, beats, pitch, pitch_of(target or degree) - pitch, ornament)
            beat += beats
        if not math.isclose(beat, (index + 1) * BEATS_PER_BAR):
            raise ValueError(f"bar {index + 1} has the wrong length: {bar.strip()}")


@functools.cache
def pluck(pitch, timbre):
    """An open string: slightly stretched partials, of which the higher die sooner."""
    fundamental = TONIC_HZ * 2 ** (pitch / 12)
    ring = timbre.ring_seconds * (TONIC_HZ / fundamental) ** 0.35
    samples = [0.0] * round(ring * RATE)
    for order in range(1, timbre.partials + 1):
        hertz = fundamental * order * math.sqrt(1 + 4e-5 * order**2)
        if hertz > 9000:
            break
        strength = math.sin(math.pi * order * timbre.pluck_point) / order**timbre.roll_off
        strength /= math.sin(math.pi * timbre.pluck_point)
        life = ring / (1 + 0.16 * (order - 1) + (hertz / 2600) ** 2)
        # A string swings in two planes: one gives the attack, the other, a shade sharp, the tail.
        for share, detune, seconds in ((0.4, 1.0, life * 0.25), (0.6, 1.0005, life)):
            step = cmath.exp(complex(-math.log(1000) / seconds, math.tau * hertz * detune) / RATE)
            phasor = complex(strength * share)
            for i in range(min(len(samples), round(1.3 * seconds * RATE))):
                samples[i] += phasor.imag
                phasor *= step
    attack = round(0.003 * RATE)
    for i in range(attack):
        samples[i] *= i / attack
    return samples


def smoothstep(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def bend(samples, note):
    """The left hand: replays a string at a changing speed, for slides and vibrato."""
    depth = 0.22 if note.ornament == "~" else 0.0
    bent, position = [], 0.0
    while position < len(samples) - 1:
        index = int(position)
        bent.append(samples[index] + (samples[index + 1] - samples[index]) * (position - index))
        time = len(bent) / RATE
        slide = note.slide * smoothstep((time - 0.14) / 0.22)
        vibrato = depth * smoothstep((time - 0.4) / 0.4) * math.exp(-0.3 * time)
        position += 2 ** ((slide + vibrato * math.sin(math.tau * 4.6 * time)) / 12)
    return bent


def play(note, voice):
    samples = pluck(note.pitch, HARMONIC if note.ornament == "o" else voice.timbre)
    if note.slide or note.ornament == "~":
        samples = bend(samples, note)
    samples = samples[: round((note.beats * BEAT_SECONDS + voice.overhang_seconds) * RATE)]
    release = round(voice.overhang_seconds * RATE)
    for i in range(release):
        samples[-1 - i] *= smoothstep(i / release)
    return samples


def perform(rng):
    """Plays the voices into two channels, with a player's small unevenness in time and touch."""
    left, right = [0.0] * LOOP_SAMPLES, [0.0] * LOOP_SAMPLES
    for voice in VOICES:
        for note in read_score(voice.score):
            seconds = LEAD_IN_SECONDS + note.beat * BEAT_SECONDS + rng.uniform(-0.015, 0.015)
            gain = voice.level * DYNAMICS[int(note.beat // BEATS_PER_BAR)] * rng.uniform(0.9, 1.0)
            gain *= min(1.0, 0.6 + 0.3 * note.beats)  # Passing notes are lighter.
            angle = (voice.pan + note.pitch / 150) * math.pi / 2
            left_gain, right_gain = gain * math.cos(angle), gain * math.sin(angle)
            for i, sample in enumerate(play(note, voice), round(seconds * RATE)):
                left[i % LOOP_SAMPLES] += sample * left_gain
                right[i % LOOP_SAMPLES] += sample * right_gain
    return left, right


def comb(samples, delay):
    feedback = 0.001 ** (delay / RATE / REVERB_SECONDS)
    output, damped = [0.0] * (len(samples) + delay), 0.0
    for i, sample in enumerate(samples):
        damped += 0.55 * (output[i] - damped)
        output[i + delay] = sample + feedback * damped
    return output[: len(samples)]


def all_pass(samples, delay):
    line, output = [0.0] * delay, []
    for i, sample in enumerate(samples):
        line.append(sample + 0.6 * line[i])
        output.append(line[i] - 0.6 * line[-1])
    return output


def add_reverb(dry, spread):
    # The hall hears the end of the loop first, so the start carries its echo.
    run_up = round(2 * REVERB_SECONDS * RATE)
    heard = dry[-run_up:] + dry
    wet = [0.0] * len(heard)
    for delay in (1559, 1783, 1999, 2239, 2467, 2713, 2971, 3253):
        wet = [a + b for a, b in zip(wet, comb(heard, delay + spread))]
    for delay in (661, 409, 173):
        wet = all_pass(wet, delay + spread // 4)
    return [a + REVERB_LEVEL * b for a, b in zip(dry, wet[run_up:])]


def to_pcm(left, right):
    samples = [sample for frame in zip(left, right) for sample in frame]
    rms = math.sqrt(sum(sample * sample for sample in samples) / len(samples))
    peak = max(map(abs, samples))
    gain = 32767 * min(10 ** (TARGET_RMS_DB / 20) / rms, 10 ** (PEAK_LIMIT_DB / 20) / peak)
    pcm = array.array("h", (round(sample * gain) for sample in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm.tobytes()


def main():
    default = Path(__file__).resolve().parent.parent / "assets/Audio/MainBgm.ogg"
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", nargs="?", type=Path, default=default)
    output = parser.parse_args().output

    left, right = perform(random.Random(SEED))
    pcm = to_pcm(add_reverb(left, spread=0), add_reverb(right, spread=58))
    # A fixed stream serial makes the file the same on every run.
    options = ["--quiet", "--raw", f"--raw-rate={RATE}", "--quality=4", f"--serial={SEED}"]
    subprocess.run(["oggenc", *options, f"--output={output}", "-"], input=pcm, check=True)


if __name__ == "__main__":
    main()
