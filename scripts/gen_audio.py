#!/usr/bin/env python3
"""Generates Huefall's sound effects and music loops.

Everything is synthesised here from a few soft timbres, with a fixed random seed, so running the
script again gives the same sound. The results go to Resources/Audio/SE and Resources/Audio/BGM:
mono, 44100 Hz, encoded as Ogg Vorbis with `oggenc` (Debian package vorbis-tools) when it is
installed, otherwise written as plain WAV. Only the generator needs the encoder; the game reads the
committed files.

    scripts/gen_audio.py            # writes the files and prints their levels
    scripts/gen_audio.py --wav      # writes WAV even when oggenc is present
    scripts/gen_audio.py --out DIR  # writes below DIR instead of Resources/Audio

Music loops are rendered on a circular buffer: a note that rings past the end of the loop wraps
round to its start, so the last sample flows into the first and the loop has no seam.
"""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
TABLE_SIZE = 4096

# Peak levels after normalising (fractions of full scale). Music sits well under the effects so
# it stays in the background; the pouring loop is the quietest effect because it runs for long.
MUSIC_PEAK = 0.30
SE_PEAKS = {
    "SE_Button": 0.45,
    "SE_Clear": 0.50,
    "SE_Miss": 0.50,
    "SE_Pour": 0.22,
    "SE_Gem": 0.40,
}


# ---------------------------------------------------------------- building blocks

def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Wavetable:
    """One cycle of a timbre made of harmonic partials, read with linear interpolation."""

    def __init__(self, partials):
        self.table = [0.0] * (TABLE_SIZE + 1)
        for i in range(TABLE_SIZE):
            x = 2.0 * math.pi * i / TABLE_SIZE
            self.table[i] = sum(a * math.sin(k * x) for k, a in partials)
        self.table[TABLE_SIZE] = self.table[0]
        peak = max(abs(v) for v in self.table)
        self.table = [v / peak for v in self.table]

    def render(self, freq, count, vibrato=None):
        """count samples at freq Hz; vibrato = (rate Hz, depth as a fraction, onset s)."""
        out = [0.0] * count
        table = self.table
        phase = 0.0
        step = freq * TABLE_SIZE / RATE
        for i in range(count):
            s = step
            if vibrato:
                rate, depth, onset = vibrato
                t = i / RATE
                if t > onset:
                    ramp = min(1.0, (t - onset) / 0.3)
                    s = step * (1.0 + depth * ramp * math.sin(2.0 * math.pi * rate * t))
            j = int(phase)
            f = phase - j
            out[i] = table[j] + (table[j + 1] - table[j]) * f
            phase += s
            if phase >= TABLE_SIZE:
                phase -= TABLE_SIZE
        return out


def envelope(count, attack, decay, sustain, release_start, release):
    """Gain per sample: raised-cosine attack, exponential fall towards sustain, cosine release."""
    env = [0.0] * count
    for i in range(count):
        t = i / RATE
        if t < attack:
            g = 0.5 - 0.5 * math.cos(math.pi * t / attack)
        else:
            g = sustain + (1.0 - sustain) * math.exp(-(t - attack) / decay) if decay > 0 else sustain
        if t > release_start:
            r = (t - release_start) / release
            g *= 0.5 + 0.5 * math.cos(math.pi * min(r, 1.0))
        env[i] = g
    return env


def lowpass(samples, cutoff, passes=1, circular=False):
    """One-pole low-pass. Circular runs go round the loop twice so the start meets the end."""
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out = list(samples)
    for _ in range(passes):
        y = 0.0
        if circular:
            for v in out:
                y += a * (v - y)
        res = [0.0] * len(out)
        for i, v in enumerate(out):
            y += a * (v - y)
            res[i] = y
        out = res
    return out


class Track:
    """A mono mix bus; circular tracks wrap whatever rings past their end back to the start."""

    def __init__(self, seconds=None, samples=None, circular=False):
        self.data = [0.0] * (samples if samples is not None else int(round(seconds * RATE)))
        self.circular = circular

    def add(self, start, samples, gain=1.0):
        n = len(self.data)
        for i, v in enumerate(samples):
            k = start + i
            if k >= n:
                if not self.circular:
                    break
                k %= n
            self.data[k] += v * gain

    def mix(self, other, gain=1.0):
        for i, v in enumerate(other.data):
            self.data[i] += v * gain

    def echo(self, delay, taps):
        """Feed-forward echo taps [(delay multiple, gain)], wrapping on circular tracks."""
        src = list(self.data)
        n = len(src)
        for mult, gain in taps:
            d = int(delay * mult)
            for i in range(n):
                j = i - d
                if j < 0:
                    if not self.circular:
                        continue
                    j += n
                self.data[i] += src[j] * gain


def fade_edges(data, fade_in=0.002, fade_out=0.02):
    n_in = max(1, int(fade_in * RATE))
    n_out = max(1, int(fade_out * RATE))
    for i in range(min(n_in, len(data))):
        data[i] *= i / n_in
    for i in range(min(n_out, len(data))):
        data[-1 - i] *= i / n_out
    return data


def normalise(data, peak):
    top = max(abs(v) for v in data) or 1.0
    return [v * peak / top for v in data]


# ---------------------------------------------------------------- sound effects

def se_button(rng):
    # A soft wooden tap: a few quickly damped inharmonic modes of a small block, and a breath of
    # filtered noise for the strike, all under 0.15 s.
    t = Track(0.15)
    for freq, gain, tau in ((620.0, 1.0, 0.028), (1710.0, 0.35, 0.012), (2950.0, 0.12, 0.006)):
        n = int(0.15 * RATE)
        t.add(0, [gain * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-i / RATE / tau) for i in range(n)])
    noise = [rng.uniform(-1, 1) * math.exp(-i / RATE / 0.004) for i in range(int(0.03 * RATE))]
    t.add(0, lowpass(noise, 2500.0, passes=2), 0.25)
    return fade_edges(t.data, 0.001, 0.03)


def se_clear(rng):
    # A bright chime: four bell tones of a major arpeggio, each with the slightly stretched
    # partials of a small bell, ringing out over a second and a half.
    t = Track(1.6)
    bell = [(1.0, 1.0, 0.55), (2.0, 0.35, 0.35), (3.01, 0.12, 0.22), (4.17, 0.06, 0.12)]
    for k, note in enumerate((84, 88, 91, 96)):  # C6 E6 G6 C7
        base = midi_hz(note)
        n = int((1.6 - 0.07 * k) * RATE)
        tone = [0.0] * n
        for ratio, gain, tau in bell:
            w = 2 * math.pi * base * ratio / RATE
            for i in range(n):
                tone[i] += gain * math.sin(w * i) * math.exp(-i / RATE / tau)
        # A 2 ms attack takes the click off the strike.
        env = envelope(n, 0.002, 0, 1.0, 99, 1)
        t.add(int(0.07 * k * RATE), [v * e for v, e in zip(tone, env)], 0.8 - 0.1 * k)
    return fade_edges(t.data, 0.001, 0.15)


def se_miss(rng):
    # A low muffled thud: a sine falling from 140 to 55 Hz with a soft body of low noise.
    seconds = 0.45
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        tt = i / RATE
        freq = 55.0 + 85.0 * math.exp(-tt / 0.06)
        phase += 2 * math.pi * freq / RATE
        out[i] = math.sin(phase) * math.exp(-tt / 0.12)
    noise = [rng.uniform(-1, 1) * math.exp(-i / RATE / 0.05) for i in range(n)]
    body = lowpass(noise, 300.0, passes=3)
    out = [a + 0.9 * b for a, b in zip(out, normalise(body, 0.6))]
    out = lowpass(out, 900.0)
    return fade_edges(out, 0.004, 0.08)


def se_pour(rng):
    # A light bubbling loop: small bubbles ring as damped sines whose pitch rises as they close,
    # over a faint hiss. It loops seamlessly, so it can run for as long as the player pours.
    seconds = 2.0
    t = Track(seconds, circular=True)
    count = 30
    for k in range(count):
        start = int((k + rng.uniform(-0.35, 0.35)) * seconds / count * RATE) % len(t.data)
        f0 = rng.uniform(550.0, 1400.0)
        tau = rng.uniform(0.012, 0.03)
        n = int(tau * 6 * RATE)
        phase = 0.0
        bubble = [0.0] * n
        for i in range(n):
            tt = i / RATE
            phase += 2 * math.pi * f0 * (1.0 + 2.5 * tt / (tau * 6)) / RATE
            attack = min(1.0, tt / 0.002)
            bubble[i] = math.sin(phase) * math.exp(-tt / tau) * attack
        t.add(start, bubble, rng.uniform(0.4, 1.0))
    hiss = lowpass([rng.uniform(-1, 1) for _ in range(len(t.data))], 1800.0, passes=2, circular=True)
    data = [b + 0.5 * h for b, h in zip(t.data, normalise(hiss, 0.12))]
    return lowpass(data, 5000.0, circular=True)


def se_gem(rng):
    # A small sparkle: five quick high pings rising in pitch, each a sine with a glassy overtone.
    t = Track(0.6)
    notes = (91, 96, 98, 100, 103)
    for k, note in enumerate(notes):
        freq = midi_hz(note)
        n = int(0.35 * RATE)
        ping = [(math.sin(2 * math.pi * freq * i / RATE) + 0.25 * math.sin(2 * math.pi * freq * 2.76 * i / RATE))
                * math.exp(-i / RATE / 0.07) * min(1.0, i / (0.0015 * RATE)) for i in range(n)]
        start = int((0.045 * k + rng.uniform(0, 0.01)) * RATE)
        t.add(start, ping, 1.0 - 0.12 * k)
    return fade_edges(t.data, 0.001, 0.1)


# ---------------------------------------------------------------- music

LEAD = Wavetable([(1, 1.0), (2, 0.15), (3, 0.05)])
PAD = Wavetable([(1, 1.0), (2, 0.22), (3, 0.06)])
PLUCK = Wavetable([(1, 1.0), (2, 0.08), (4, 0.18)])
BASS = Wavetable([(1, 1.0), (2, 0.35), (3, 0.08)])


class Song:
    """A loop of whole bars: chords (pad and bass) per bar, a melody, and an optional arpeggio."""

    def __init__(self, bpm, bars):
        self.beat = 60.0 / bpm
        self.samples = int(round(bars * 4 * self.beat * RATE))
        self.bars = bars
        self.pad = Track(samples=self.samples, circular=True)
        self.bass = Track(samples=self.samples, circular=True)
        self.lead = Track(samples=self.samples, circular=True)
        self.arp = Track(samples=self.samples, circular=True)
        self.perc = Track(samples=self.samples, circular=True)

    def at(self, beat):
        return int(round(beat * self.beat * RATE))

    def chords(self, voicings, gain=0.05):
        for bar, notes in enumerate(voicings):
            length = 4 * self.beat
            n = int((length + 0.9) * RATE)
            env = envelope(n, 0.35, 0.9, 0.75, length, 0.9)
            for note in notes:
                for cents in (-4.0, 4.0):
                    tone = PAD.render(midi_hz(note) * 2 ** (cents / 1200.0), n)
                    self.pad.add(self.at(bar * 4), [v * e for v, e in zip(tone, env)], gain)

    def bassline(self, notes, gain=0.16):
        for beat, length, note in notes:
            seconds = length * self.beat
            n = int((seconds + 0.12) * RATE)
            env = envelope(n, 0.012, 0.35, 0.55, seconds * 0.9, 0.12)
            tone = BASS.render(midi_hz(note), n)
            self.bass.add(self.at(beat), [v * e for v, e in zip(tone, env)], gain)

    def melody(self, notes, gain=0.22):
        for beat, length, note in notes:
            seconds = length * self.beat
            n = int((seconds + 0.25) * RATE)
            env = envelope(n, 0.014, 0.3, 0.65, seconds * 0.92, 0.22)
            tone = LEAD.render(midi_hz(note), n, vibrato=(5.0, 0.0025, 0.22))
            self.lead.add(self.at(beat), [v * e for v, e in zip(tone, env)], gain)

    def arpeggio(self, voicings, pattern, step=0.5, gain=0.07):
        for bar, notes in enumerate(voicings):
            for k in range(int(4 / step)):
                note = notes[pattern[k % len(pattern)] % len(notes)]
                n = int(0.45 * RATE)
                env = envelope(n, 0.004, 0.12, 0.0, 0.4, 0.05)
                tone = PLUCK.render(midi_hz(note), n)
                self.arp.add(self.at(bar * 4 + k * step), [v * e for v, e in zip(tone, env)], gain)

    def shaker(self, rng, gain=0.02):
        # A soft tick on every off-beat eighth, to keep a gentle pulse under the arpeggio.
        for k in range(self.bars * 8):
            if k % 2 == 0:
                continue
            n = int(0.04 * RATE)
            noise = [rng.uniform(-1, 1) * math.exp(-i / RATE / 0.008) for i in range(n)]
            bright = [a - b for a, b in zip(noise, lowpass(noise, 3000.0))]
            self.perc.add(self.at(k * 0.5), bright, gain)

    def render(self, echo_beats=0.75):
        mix = Track(samples=self.samples, circular=True)
        self.lead.echo(echo_beats * self.beat * RATE, [(1, 0.28), (2, 0.12)])
        self.arp.echo(echo_beats * self.beat * RATE, [(1, 0.2)])
        for bus in (self.pad, self.bass, self.lead, self.arp, self.perc):
            mix.mix(bus)
        return lowpass(mix.data, 7000.0, circular=True)


def bgm_title(rng):
    # C major at 90 BPM, four bars: Cmaj7 - Am7 - Fmaj7 - G. A singing melody over a warm pad.
    song = Song(bpm=90, bars=4)
    voicings = [[55, 59, 64], [55, 60, 64], [57, 60, 64], [55, 59, 62]]
    song.chords(voicings)
    song.bassline([(0, 3, 48), (3, 1, 43), (4, 3, 45), (7, 1, 52), (8, 3, 41), (11, 1, 48), (12, 3, 43), (15, 1, 47)])
    song.melody([
        (0, 1, 76), (1, 1, 79), (2, 1.5, 84), (3.5, 0.5, 83),
        (4, 1.5, 81), (5.5, 0.5, 79), (6, 2, 76),
        (8, 1, 77), (9, 1, 81), (10, 1, 84), (11, 1, 81),
        (12, 1.5, 79), (13.5, 0.5, 77), (14, 2, 74),
    ], gain=0.18)
    song.arpeggio([[v + 12 for v in c] for c in voicings], [0, 1, 2, 1], gain=0.045)
    return song.render()


def bgm_in_game(rng):
    # A lighter, busier loop for play at 120 BPM, eight bars: Fmaj7 - G - Em7 - Am7 - Dm7 - G -
    # Cmaj7 - C. A plucked arpeggio carries it; the melody comes and goes so it never nags.
    song = Song(bpm=120, bars=8)
    voicings = [[57, 60, 64], [55, 59, 62], [55, 59, 62], [55, 60, 64],
                [57, 60, 65], [55, 59, 62], [55, 59, 64], [55, 60, 64]]
    roots = [41, 43, 40, 45, 50, 43, 48, 48]
    song.chords(voicings, gain=0.04)
    bass = []
    for bar, root in enumerate(roots):
        b = bar * 4
        bass += [(b, 1.5, root), (b + 1.5, 0.5, root), (b + 2, 1.5, root + 7), (b + 3.5, 0.5, root + 12)]
    song.bassline(bass, gain=0.13)
    song.melody([
        (0, 1.5, 72), (1.5, 0.5, 74), (2, 2, 76),
        (4, 1, 74), (5, 1, 71), (6, 2, 67),
        (8, 1.5, 71), (9.5, 0.5, 72), (10, 2, 74),
        (12, 1, 72), (13, 1, 69), (14, 2, 64),
        (16, 1.5, 69), (17.5, 0.5, 72), (18, 2, 77),
        (20, 1, 76), (21, 1, 74), (22, 2, 71),
        (24, 3, 72), (27, 1, 71),
        (28, 2, 72), (30, 1, 67), (31, 1, 69),
    ], gain=0.15)
    song.arpeggio([[v + 12 for v in c] for c in voicings], [0, 1, 2, 1, 2, 0, 1, 2], gain=0.05)
    song.shaker(rng)
    return song.render(echo_beats=0.75)


def bgm_result(rng):
    # A warm, slower close at 84 BPM, four bars: Cmaj7 - Fmaj7 - Dm7 - G7. Low and unhurried.
    song = Song(bpm=84, bars=4)
    voicings = [[52, 55, 59], [53, 57, 60], [53, 57, 60], [53, 55, 59]]
    song.chords(voicings, gain=0.055)
    song.bassline([(0, 4, 48), (4, 4, 41), (8, 4, 50), (12, 2, 43), (14, 2, 47)], gain=0.15)
    song.melody([
        (0, 1, 67), (1, 1, 72), (2, 1, 76), (3, 1, 74),
        (4, 2, 72), (6, 1, 69), (7, 1, 72),
        (8, 1.5, 74), (9.5, 0.5, 72), (10, 1, 69), (11, 1, 65),
        (12, 2, 67), (14, 1, 65), (15, 1, 71),
    ], gain=0.2)
    song.arpeggio([[v + 12 for v in c] for c in voicings], [0, 1, 2, 1], step=1.0, gain=0.04)
    return song.render(echo_beats=1.0)


SOUNDS = [
    ("SE", "SE_Button", se_button),
    ("SE", "SE_Clear", se_clear),
    ("SE", "SE_Miss", se_miss),
    ("SE", "SE_Pour", se_pour),
    ("SE", "SE_Gem", se_gem),
    ("BGM", "BGM_Title", bgm_title),
    ("BGM", "BGM_InGame", bgm_in_game),
    ("BGM", "BGM_Result", bgm_result),
]


# ---------------------------------------------------------------- output

def write_wav(path, data):
    frames = bytearray()
    for v in data:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def db(x):
    return 20 * math.log10(x) if x > 0 else float("-inf")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "Resources", "Audio"))
    parser.add_argument("--wav", action="store_true", help="write WAV even when oggenc is installed")
    args = parser.parse_args()

    oggenc = None if args.wav else shutil.which("oggenc")
    if not oggenc and not args.wav:
        print("oggenc not found (Debian package vorbis-tools): writing WAV instead", file=sys.stderr)

    with tempfile.TemporaryDirectory() as tmp:
        for serial, (folder, name, make) in enumerate(SOUNDS, start=1):
            # Each sound has its own seed, so changing one leaves the others as they were.
            data = make(random.Random(f"huefall-{name}"))
            data = normalise(data, MUSIC_PEAK if folder == "BGM" else SE_PEAKS[name])
            out_dir = os.path.join(args.out, folder)
            os.makedirs(out_dir, exist_ok=True)
            for ext in (".ogg", ".wav"):  # a stale file of the other kind would shadow this one
                stale = os.path.join(out_dir, name + ext)
                if os.path.exists(stale):
                    os.remove(stale)
            if oggenc:
                wav = os.path.join(tmp, name + ".wav")
                write_wav(wav, data)
                target = os.path.join(out_dir, name + ".ogg")
                # A fixed stream serial keeps the encoded file the same from run to run.
                subprocess.run([oggenc, "-Q", "-q", "2", "-s", str(serial), "-o", target, wav], check=True)
            else:
                target = os.path.join(out_dir, name + ".wav")
                write_wav(target, data)
            peak = max(abs(v) for v in data)
            rms = math.sqrt(sum(v * v for v in data) / len(data))
            print(f"{folder}/{name}: {len(data) / RATE:6.3f} s  peak {db(peak):6.1f} dBFS  "
                  f"rms {db(rms):6.1f} dBFS  {os.path.getsize(target) // 1024} KiB")


if __name__ == "__main__":
    main()
