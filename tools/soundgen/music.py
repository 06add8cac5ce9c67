"""Scores for the looping background music, one per file under assets/BGM/.

A score is a tempo, a bar count and parts. A melodic part is a string of
bars separated by "|"; each bar holds tokens "NOTE:BEATS", a chord
"C4+E4+G4:BEATS" or a rest "-:BEATS", and every bar must fill the metre
exactly (checked). A drum part is a 16-step pattern per bar, one character
per sixteenth: k kick, s snare, r rim, h hat, o open hat, t low tom, . rest;
an upper-case letter is an accent.

Tracks are rendered onto a buffer exactly the loop's length and anything
that rings past the end (note tails, echoes) wraps round to the start, so
the loop point is seamless.
"""

import synth
from synth import bell, circular_echo, drum, noise, note, tone

BEATS_PER_BAR = 4


# --- instruments: (frequency, seconds, velocity) -> samples ---------------

def music_box(f, dur, vel):
    return bell(f, max(dur, 0.2) + 1.2, ratio=4.0, index=0.9, decay=0.55, vol=vel)


def marimba(f, dur, vel):
    ring = max(dur, 0.15) + 0.4
    return synth.mix([
        tone(f, ring, attack=0.002, decay=0.22, release=0.05, vol=vel),
        tone(f * 4.0, ring, attack=0.001, decay=0.03, release=0.05, vol=vel * 0.25),
    ])


def pizzicato(f, dur, vel):
    return tone(f, max(dur, 0.12) + 0.25, wave="triangle", attack=0.003, decay=0.14,
                release=0.05, vol=vel, lowpass=2600)


def reed(f, dur, vel):
    return tone(f, dur + 0.08, wave="soft", attack=0.03, hold=dur * 0.5, decay=0.5,
                release=0.08, vol=vel, vibrato=(5.0, 0.12))


def pad(f, dur, vel):
    # Two gently detuned voices breathing in and out.
    return synth.mix([
        tone(f, dur + 0.4, wave="soft", attack=0.5, release=0.6, vol=vel * 0.5),
        tone(f * 1.004, dur + 0.4, wave="sine", attack=0.6, release=0.6, vol=vel * 0.5,
             phase=0.3),
    ])


def strings(f, dur, vel):
    return tone(f, dur + 0.2, wave="saw", attack=0.15, release=0.3, vol=vel,
                lowpass=900, vibrato=(4.5, 0.08))


def round_bass(f, dur, vel):
    return synth.mix([
        tone(f, dur + 0.05, attack=0.01, decay=0.6, release=0.06, vol=vel),
        tone(f * 2.0, dur + 0.05, attack=0.01, decay=0.15, release=0.06, vol=vel * 0.3),
    ])


def plucked_bass(f, dur, vel):
    return tone(f, dur + 0.03, wave="triangle", attack=0.004, decay=0.18, release=0.04,
                vol=vel, lowpass=800)


INSTRUMENTS = {
    "music_box": music_box, "marimba": marimba, "pizzicato": pizzicato, "reed": reed,
    "pad": pad, "strings": strings, "round_bass": round_bass, "plucked_bass": plucked_bass,
}

DRUMS = {
    "k": lambda: drum([(0.0, 130), (0.04, 60), (0.3, 48)], 0.3, decay=0.09, click=0.25,
                      noise_decay=0.006),
    "s": lambda: synth.mix([
        noise(0.18, band=3200, q=0.5, attack=0.0005, decay=0.045),
        tone(200, 0.12, attack=0.0005, decay=0.03, vol=0.5)]),
    "r": lambda: synth.mix([
        noise(0.05, band=2500, q=3.0, attack=0.0003, decay=0.008),
        tone(820, 0.05, attack=0.0003, decay=0.01, vol=0.6)]),
    # Hats sit under 3.5 kHz, what the music's files keep (soundgen's MUSIC_LOWPASS_KHZ).
    "h": lambda: noise(0.05, band=2900, q=1.2, attack=0.0003, decay=0.012),
    "o": lambda: noise(0.3, band=2700, q=1.0, attack=0.0005, decay=0.09),
    "t": lambda: drum([(0.0, 160), (0.05, 100), (0.4, 90)], 0.4, decay=0.14, click=0.3,
                      noise_decay=0.01),
}


# --- score parsing -----------------------------------------------------------

def parse_bars(text):
    """[(bar_index, start_beat, [freqs], beats)] of a melodic part."""
    events = []
    bars = [b for b in text.split("|")]
    for index, bar in enumerate(bars):
        beat = 0.0
        for token in bar.split():
            pitch, beats = token.split(":")
            beats = float(beats)
            if pitch != "-":
                events.append((index, beat, [note(p) for p in pitch.split("+")], beats))
            beat += beats
        if abs(beat - BEATS_PER_BAR) > 1e-9:
            raise ValueError("bar %d has %g beats: %r" % (index + 1, beat, bar))
    return len(bars), events


def bounce(*chords):
    """Bass bar that hops root-rest-fifth-rest on eighths, one pattern per
    chord given as "ROOT/FIFTH"; two chords share the bar half and half."""
    half = len(chords) == 2
    tokens = []
    for c in chords:
        root, fifth = c.split("/")
        if half:
            tokens += [root + ":0.5", "-:0.5", fifth + ":0.5", root + ":0.5"]
        else:
            tokens += [root + ":0.5", "-:0.5", fifth + ":0.5", "-:0.5",
                       root + ":0.5", "-:0.5", fifth + ":0.5", root + ":0.5"]
    return " ".join(tokens)


class Part:
    def __init__(self, instrument, score, vol=1.0, echo=None):
        self.instrument = instrument
        self.score = score
        self.vol = vol
        self.echo = echo  # (delay_seconds, feedback, wet)


class Drums:
    def __init__(self, patterns, vol=1.0, fills=None):
        self.patterns = patterns  # lines of 16 steps, repeated every bar
        self.vol = vol
        self.fills = fills or {}  # bar number (1-based) -> lines replacing the patterns


class Track:
    def __init__(self, bpm, bars, parts):
        self.bpm = bpm
        self.bars = bars
        self.parts = parts


def _place(buf, samples, start, gain):
    n = len(buf)
    for i, v in enumerate(samples):
        buf[(start + i) % n] += v * gain


def render(track):
    beat_s = 60.0 / track.bpm
    bar_s = beat_s * BEATS_PER_BAR
    length = int(round(track.bars * bar_s * synth.SR))
    out = [0.0] * length
    for part in track.parts:
        buf = [0.0] * length
        if isinstance(part, Drums):
            hits = {}
            for bar in range(track.bars):
                lines = part.fills.get(bar + 1, part.patterns)
                for line in lines:
                    if len(line) != 16:
                        raise ValueError("drum line needs 16 steps: %r" % line)
                    for step, ch in enumerate(line):
                        if ch == ".":
                            continue
                        key = ch.lower()
                        if key not in hits:
                            hits[key] = DRUMS[key]()
                        vel = 1.0 if ch.isupper() else 0.6
                        start = int(round((bar * bar_s + step * beat_s / 4.0) * synth.SR))
                        _place(buf, hits[key], start, vel * part.vol)
        else:
            play = INSTRUMENTS[part.instrument]
            bars, events = parse_bars(part.score)
            if bars != track.bars:
                raise ValueError("%s part has %d bars, track has %d"
                                 % (part.instrument, bars, track.bars))
            for bar, beat, freqs, beats in events:
                start = int(round((bar * bar_s + beat * beat_s) * synth.SR))
                for f in freqs:
                    _place(buf, play(f, beats * beat_s, 1.0), start, part.vol)
        if getattr(part, "echo", None):
            buf = circular_echo(buf, *part.echo)
        for i, v in enumerate(buf):
            out[i] += v
    return out
# --- arranging -----------------------------------------------------------------
# A track runs through several passes of its sections (a tune, a second tune, the first again
# with other instruments, ...) before it loops, so that a player who stays in a room for minutes
# does not hear the same few bars over and over. A part that sits out a pass rests through it.

def joined(*sections):
    """One score from the scores of consecutive sections."""
    return " | ".join(sections)


def rests(bars):
    return joined(*["-:4"] * bars)


def drum_bars(*sections):
    """The drum lines bar by bar, from (bars, lines) sections in order: Drums' `fills` for every
    bar. A section with no lines leaves the drums out."""
    bars = {}
    for count, lines in sections:
        for _ in range(count):
            bars[len(bars) + 1] = lines
    return bars


def drums(vol, *sections):
    return Drums(vol=vol, patterns=[], fills=drum_bars(*sections))


def pizz_chords(rows):
    """Offbeat chord stabs, one list of four chords per bar."""
    return joined(*(" ".join("-:0.5 %s:0.5" % c for c in cs) for cs in rows))


def bass_eighths(rows, steps="rrorroro"):
    """Driving eighths, one (root, octave) pair per bar; STEPS gives each eighth: r the root, o the
    octave, - a rest."""
    return joined(*(" ".join("%s:0.5" % {"r": r, "o": o, "-": "-"}[s] for s in steps) for r, o in rows))


# --- bgm1: calm and a little mysterious, for the menus --------------------------
# A minor, 85 bpm. A: the music-box tune, the E major chord pulling back; B: a second tune that
# turns to F after A's last chord. Passes: A, B on the reed, A on the marimba over hats alone,
# B on the music box. The marimba's pass has strings for the pad.

BGM1_A_TUNE = ("E5:1.5 A4:0.5 C5:1 B4:1 | A4:1.5 C5:0.5 E5:2 | F5:1 E5:0.5 D5:0.5 C5:1 A4:1 |"
               " B4:2 G#4:1 -:1 | E5:1.5 A5:0.5 G5:1 E5:1 | F5:1.5 E5:0.5 C5:2 |"
               " D5:1 B4:1 G4:1 B4:1 | B4:1.5 G#4:0.5 E4:2")
BGM1_A_PAD = ("A3+C4+E4:4 | F3+A3+C4+E4:4 | D3+F3+A3+C4:4 | E3+A3+B3:2 E3+G#3+B3:2 |"
              " A3+C4+E4:4 | F3+A3+C4:4 | G3+B3+D4:4 | E3+G#3+B3+D4:4")
BGM1_A_BASS = "A2:3 E2:1 | F2:3 C3:1 | D2:3 A2:1 | E2:4 | A2:3 E2:1 | F2:3 C3:1 | G2:3 D3:1 | E2:3 B2:1"
BGM1_B_TUNE = ("C5:2 A4:1 C5:1 | D5:1.5 B4:0.5 G4:2 | G4:1 B4:1 E5:1.5 D5:0.5 | C5:2 A4:2 |"
               " F5:1.5 E5:0.5 D5:1 A4:1 | B4:1 D5:1 G5:1.5 F5:0.5 | E5:1 C5:1 G4:1 C5:1 |"
               " B4:2 G#4:1 E4:1")
BGM1_B_PAD = ("F3+A3+C4+E4:4 | G3+B3+D4:4 | E3+G3+B3:4 | A3+C4+E4:4 | D3+F3+A3:4 |"
              " G3+B3+D4+F4:4 | C4+E4+G4:4 | E3+G#3+B3+D4:4")
BGM1_B_BASS = "F2:3 C3:1 | G2:3 D3:1 | E2:3 B2:1 | A2:3 E2:1 | D2:3 A2:1 | G2:3 D3:1 | C3:3 G2:1 | E2:3 B2:1"
BGM1_BEAT = ["k.......k.....k.", "....r.......r...", "..h...h...h...hh"]
BGM1_HATS = ["..h...h...h...hh"]

# --- bgm2: light and playful -------------------------------------------------------
# C major, 128 bpm. A: the marimba tune over hopping bass and offbeat stabs; B: a second tune
# from F. Passes: A, B, A on the music box over a resting bass with kick and hats only, B again
# over a reed counter-line with a fill home.

BGM2_A_TUNE = ("E5:0.5 G5:0.5 -:0.5 E5:0.5 C5:1 D5:1 | E5:0.5 C5:0.5 A4:1 -:1 C5:0.5 D5:0.5 |"
               " F5:0.5 A5:0.5 -:0.5 F5:0.5 C5:1 D5:0.5 E5:0.5 | D5:1.5 B4:0.5 G4:1 -:1 |"
               " E5:0.5 G5:0.5 -:0.5 E5:0.5 C6:1 B5:0.5 A5:0.5 | G5:0.5 E5:0.5 C5:1 A4:1 -:1 |"
               " F5:0.5 E5:0.5 D5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 |"
               " E5:0.5 D5:0.5 B4:0.5 D5:0.5 G5:2 | A5:1 G5:0.5 F5:0.5 E5:1 C5:1 |"
               " D5:1 E5:0.5 F5:0.5 G5:2 | G5:0.5 E5:0.5 B4:1 A4:0.5 C5:0.5 E5:1 |"
               " D5:1 F5:0.5 A5:0.5 G5:1 -:1")
BGM2_A_CHORDS = pizz_chords([
    ["C4+E4+G4"] * 4, ["A3+C4+E4"] * 4, ["F3+A3+C4"] * 4, ["G3+B3+D4"] * 4,
    ["C4+E4+G4"] * 4, ["A3+C4+E4"] * 4, ["F3+A3+D4"] * 4, ["G3+B3+D4"] * 4,
    ["F3+A3+C4"] * 4, ["G3+B3+D4"] * 4, ["G3+B3+E4"] * 2 + ["A3+C4+E4"] * 2,
    ["F3+A3+D4"] * 2 + ["G3+B3+D4"] * 2,
])
BGM2_A_BASS = joined(
    bounce("C3/G2"), bounce("A2/E2"), bounce("F2/C3"), bounce("G2/D3"),
    bounce("C3/G2"), bounce("A2/E2"), bounce("D3/A2"), bounce("G2/D3"),
    bounce("F2/C3"), bounce("G2/D3"), bounce("E2/B2", "A2/E2"), bounce("D3/A2", "G2/D3"))
# Under A's music-box pass the bass rests on half notes.
BGM2_A_SOFT_BASS = ("C3:2 G2:2 | A2:2 E2:2 | F2:2 C3:2 | G2:2 D3:2 | C3:2 G2:2 | A2:2 E2:2 | D3:2 A2:2 |"
                    " G2:2 D3:2 | F2:2 C3:2 | G2:2 D3:2 | E2:2 A2:2 | D3:2 G2:2")
BGM2_B_TUNE = ("A5:0.5 G5:0.5 F5:0.5 A5:0.5 C6:1 A5:1 | B5:0.5 A5:0.5 G5:0.5 D5:0.5 G5:2 |"
               " G5:0.5 E5:0.5 B4:0.5 E5:0.5 G5:1 B5:1 | A5:1.5 E5:0.5 C5:1 -:1 |"
               " F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:1 E5:0.5 F5:0.5 | G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4:1 G4:1 |"
               " C5:0.5 E5:0.5 G5:0.5 C6:0.5 E6:1 D6:0.5 C6:0.5 | G5:2 -:1 G4:0.5 B4:0.5 |"
               " D5:0.5 F5:0.5 A5:0.5 F5:0.5 D5:1 F5:1 | G5:0.5 B5:0.5 D6:0.5 B5:0.5 G5:1 F5:1 |"
               " E5:0.5 G5:0.5 B5:0.5 G5:0.5 A5:0.5 E5:0.5 C5:1 | D5:1 F5:0.5 A5:0.5 G5:1 -:1")
BGM2_B_CHORDS = pizz_chords([
    ["F3+A3+C4"] * 4, ["G3+B3+D4"] * 4, ["E3+G3+B3"] * 4, ["A3+C4+E4"] * 4,
    ["F3+A3+C4"] * 4, ["G3+B3+D4"] * 4, ["C4+E4+G4"] * 4, ["C4+E4+G4"] * 4,
    ["F3+A3+D4"] * 4, ["G3+B3+D4"] * 4, ["G3+B3+E4"] * 2 + ["A3+C4+E4"] * 2,
    ["F3+A3+D4"] * 2 + ["G3+B3+D4"] * 2,
])
BGM2_B_BASS = joined(
    bounce("F2/C3"), bounce("G2/D3"), bounce("E2/B2"), bounce("A2/E2"),
    bounce("F2/C3"), bounce("G2/D3"), bounce("C3/G2"), bounce("C3/G2"),
    bounce("D3/A2"), bounce("G2/D3"), bounce("E2/B2", "A2/E2"), bounce("D3/A2", "G2/D3"))
# The reed's counter-line under B's second pass.
BGM2_B_COUNTER = ("A4:2 C5:2 | B4:2 D5:2 | B4:2 G4:2 | C5:2 E5:2 | A4:2 F4:2 | G4:2 B4:2 | E5:2 C5:2 |"
                  " G4:4 | F4:2 A4:2 | B4:2 D5:2 | B4:1 G4:1 C5:1 E5:1 | D5:2 B4:2")
BGM2_BEAT = ["K.......k.k.....", "....s.......s...", "h.h.h.h.h.h.h.ho"]
BGM2_BEAT_B = ["K.......k.k.....", "....s.......s..r", "h.h.h.h.h.h.h.ho"]
BGM2_FILL = ["K.......k.k.....", "....s.......s.ss", "h.h.h.h.h.h....."]
BGM2_LIGHT = ["k.......k.......", "h...h...h...h..."]

# --- bgm3: tense and sneaky -------------------------------------------------------
# D minor, 128 bpm. A: the staccato tune over pulsing strings and a driving bass; B: a second
# tune climbing from B flat. Passes: A, B, A with the drums down to hats and rim over a
# tiptoeing bass, B on the
# marimba with the toms rolling into the loop point.

BGM3_A_TUNE = ("D5:0.5 -:0.5 F5:0.5 -:0.5 E5:0.5 D5:0.5 A4:1 |"
               " -:1 A4:0.5 C5:0.5 D5:0.5 -:0.5 C5:0.5 A4:0.5 |"
               " D5:0.5 -:0.5 F5:0.5 -:0.5 G5:0.5 F5:0.5 D5:1 | C#5:1.5 E5:0.5 A4:2 |"
               " A5:0.5 -:0.5 F5:0.5 -:0.5 G5:0.5 F5:0.5 E5:1 |"
               " D5:1 -:0.5 F5:0.5 E5:0.5 D5:0.5 C5:0.5 D5:0.5 |"
               " Bb4:0.5 D5:0.5 G5:1 F5:0.5 E5:0.5 D5:1 | E5:1 C#5:1 A4:1 -:1 |"
               " F5:0.5 -:0.5 F5:0.5 G5:0.5 F5:1 D5:1 | E5:0.5 -:0.5 E5:0.5 F5:0.5 G5:1 E5:1 |"
               " A5:1.5 G5:0.5 F5:0.5 E5:0.5 C#5:1 | E5:0.5 G5:0.5 C#5:0.5 E5:0.5 A4:1 -:1")
BGM3_A_REED = "-:4 | D4:2 C4:2 | -:4 | E4:4 | -:4 | F4:2 E4:2 | D4:4 | C#4:4 | D4:4 | E4:4 | C#4:4 | -:4"
BGM3_A_STRINGS = ("D3+A3+F4:4 | D3+A3+F4:4 | D3+Bb3+F4:4 | C#3+A3+E4:4 | D3+A3+F4:4 | D3+A3+F4:4 |"
                  " D3+Bb3+G4:4 | C#3+A3+E4:4 | D3+Bb3+F4:4 | C3+G3+E4:4 | C#3+A3+E4:4 | C#3+G3+E4:4")
BGM3_A_BASS = bass_eighths([
    ("D2", "D3"), ("D2", "D3"), ("Bb1", "Bb2"), ("A1", "A2"), ("D2", "D3"), ("D2", "D3"),
    ("G2", "G1"), ("A1", "A2"), ("Bb1", "Bb2"), ("C2", "C3"), ("A1", "A2"), ("A1", "A2")])
# A's third pass: the bass tiptoes, every other eighth left out, and the strings rest.
BGM3_A_SNEAK_BASS = bass_eighths([
    ("D2", "D3"), ("D2", "D3"), ("Bb1", "Bb2"), ("A1", "A2"), ("D2", "D3"), ("D2", "D3"),
    ("G2", "G1"), ("A1", "A2"), ("Bb1", "Bb2"), ("C2", "C3"), ("A1", "A2"), ("A1", "A2")], steps="r-o-r-o-")
BGM3_B_TUNE = ("D5:0.5 -:0.5 Bb4:0.5 D5:0.5 F5:1 D5:1 | E5:0.5 -:0.5 C5:0.5 E5:0.5 G5:1 E5:1 |"
               " F5:0.5 E5:0.5 D5:0.5 A4:0.5 D5:1 F5:1 | E5:1.5 C#5:0.5 A4:1 -:1 |"
               " Bb4:0.5 D5:0.5 F5:0.5 Bb5:0.5 A5:1 F5:1 | G5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:1 -:1 |"
               " G5:0.5 -:0.5 Bb5:0.5 A5:0.5 G5:0.5 F5:0.5 D5:1 | C#5:0.5 E5:0.5 A5:1 E5:1 C#5:1 |"
               " D5:0.5 -:0.5 D5:0.5 F5:0.5 A5:1 F5:1 | Bb4:0.5 -:0.5 D5:0.5 F5:0.5 Bb5:1 A5:1 |"
               " G5:0.5 F5:0.5 E5:0.5 D5:0.5 C#5:1 E5:1 | A5:1 -:1 A4:0.5 C#5:0.5 E5:0.5 -:0.5")
BGM3_B_REED = "Bb3:4 | C4:4 | D4:4 | C#4:4 | D4:4 | E4:4 | D4:4 | C#4:4 | F4:4 | D4:4 | D4:2 C#4:2 | -:4"
BGM3_B_STRINGS = ("Bb2+F3+D4:4 | C3+G3+E4:4 | D3+A3+F4:4 | C#3+A3+E4:4 | Bb2+F3+D4:4 | C3+G3+E4:4 |"
                  " D3+G3+Bb3:4 | C#3+A3+E4:4 | D3+A3+F4:4 | D3+Bb3+F4:4 | D3+G3+Bb3:2 C#3+A3+E4:2 |"
                  " C#3+G3+E4:4")
BGM3_B_BASS = bass_eighths([
    ("Bb1", "Bb2"), ("C2", "C3"), ("D2", "D3"), ("A1", "A2"), ("Bb1", "Bb2"), ("C2", "C3"),
    ("G1", "G2"), ("A1", "A2"), ("D2", "D3"), ("Bb1", "Bb2"), ("G1", "G2"), ("A1", "A2")])
BGM3_BEAT = ["K.....k...k.....", "....S.......S...", "h.hhh.hhh.hhh.hh"]
BGM3_TOMS = ["K.....k...k.....", "....S.......S...", "h.hhh.hh........", "........t.t.T.TT"]
BGM3_SNEAK = ["....r.......r..r", "h.hhh.hhh.hhh.hh"]

TRACKS = {
    "bgm1": Track(bpm=85.33, bars=32, parts=[
        Part("music_box", vol=0.55, echo=(0.5273, 0.35, 0.5),
             score=joined(BGM1_A_TUNE, rests(16), BGM1_B_TUNE)),
        Part("reed", vol=0.35, score=joined(rests(8), BGM1_B_TUNE, rests(16))),
        Part("marimba", vol=0.45, score=joined(rests(16), BGM1_A_TUNE, rests(8))),
        Part("pad", vol=0.22, score=joined(BGM1_A_PAD, BGM1_B_PAD, rests(8), BGM1_B_PAD)),
        Part("strings", vol=0.14, score=joined(rests(16), BGM1_A_PAD, rests(8))),
        Part("round_bass", vol=0.5, score=joined(BGM1_A_BASS, BGM1_B_BASS, BGM1_A_BASS, BGM1_B_BASS)),
        drums(0.3, (16, BGM1_BEAT), (8, BGM1_HATS), (8, BGM1_BEAT)),
    ]),
    "bgm2": Track(bpm=128, bars=48, parts=[
        Part("marimba", vol=0.6, score=joined(BGM2_A_TUNE, BGM2_B_TUNE, rests(12), BGM2_B_TUNE)),
        Part("music_box", vol=0.4, score=joined(rests(24), BGM2_A_TUNE, rests(12))),
        Part("reed", vol=0.3, score=joined(rests(36), BGM2_B_COUNTER)),
        Part("pizzicato", vol=0.22,
             score=joined(BGM2_A_CHORDS, BGM2_B_CHORDS, BGM2_A_CHORDS, BGM2_B_CHORDS)),
        Part("plucked_bass", vol=0.6, score=joined(BGM2_A_BASS, BGM2_B_BASS, rests(12), BGM2_B_BASS)),
        Part("round_bass", vol=0.45, score=joined(rests(24), BGM2_A_SOFT_BASS, rests(12))),
        drums(0.35, (11, BGM2_BEAT), (1, BGM2_FILL), (12, BGM2_BEAT_B), (12, BGM2_LIGHT),
              (11, BGM2_BEAT_B), (1, BGM2_FILL)),
    ]),
    "bgm3": Track(bpm=128, bars=48, parts=[
        Part("pizzicato", vol=0.7, echo=(0.3516, 0.25, 0.35),
             score=joined(BGM3_A_TUNE, BGM3_B_TUNE, BGM3_A_TUNE, rests(12))),
        Part("marimba", vol=0.55, score=joined(rests(36), BGM3_B_TUNE)),
        Part("reed", vol=0.25, score=joined(BGM3_A_REED, BGM3_B_REED, rests(12), BGM3_B_REED)),
        Part("strings", vol=0.16, score=joined(BGM3_A_STRINGS, BGM3_B_STRINGS, rests(12), BGM3_B_STRINGS)),
        Part("plucked_bass", vol=0.6,
             score=joined(BGM3_A_BASS, BGM3_B_BASS, BGM3_A_SNEAK_BASS, BGM3_B_BASS)),
        drums(0.35, (12, BGM3_BEAT), (12, BGM3_BEAT), (12, BGM3_SNEAK), (11, BGM3_BEAT), (1, BGM3_TOMS)),
    ]),
}
