"""Small synthesis kit for the game's sound recipes.

Everything works on plain Python lists of floats in the range -1..1 at SR
samples per second, so the generator needs nothing beyond the standard
library. A "layer" is either a list of samples (placed at time 0) or a pair
(start_seconds, samples) made with at(); mix() accepts any nesting of layers.

Randomness (noise, scattered tinkles) comes from one module-level generator
that the caller reseeds per sound, so regenerating gives identical files.
"""

import math
import random

SR = 22050
TWO_PI = 2.0 * math.pi

_rng = random.Random(0)


def reseed(seed):
    global _rng
    _rng = random.Random(seed)


def rand(lo=0.0, hi=1.0):
    return _rng.uniform(lo, hi)


def count(seconds):
    return max(1, int(round(seconds * SR)))


# --- pitch -----------------------------------------------------------------

_NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note(name):
    """Frequency of a note name such as "A4", "C#5" or "Bb3" (A4 = 440 Hz)."""
    letter, rest = name[0].upper(), name[1:]
    steps = _NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        steps += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((steps + 12 * (octave - 4)) / 12.0)


def _freq(f):
    return note(f) if isinstance(f, str) else float(f)


def curve(shape, n, total_seconds):
    """Per-sample values of a parameter given as a number, a (start, end)
    pair (exponential glide over the whole sound) or a list of (time, value)
    breakpoints (exponential between points, held after the last)."""
    if isinstance(shape, (int, float, str)):
        return [_freq(shape)] * n
    if isinstance(shape, tuple) and len(shape) == 2 and not isinstance(shape[0], tuple):
        shape = [(0.0, shape[0]), (total_seconds, shape[1])]
    points = [(float(t), _freq(v)) for t, v in shape]
    out = []
    seg = 0
    for i in range(n):
        t = i / SR
        while seg + 1 < len(points) and t >= points[seg + 1][0]:
            seg += 1
        t0, v0 = points[seg]
        if seg + 1 >= len(points) or t < t0:
            out.append(v0)
            continue
        t1, v1 = points[seg + 1]
        x = (t - t0) / (t1 - t0)
        if v0 > 0 and v1 > 0:
            out.append(v0 * (v1 / v0) ** x)
        else:
            out.append(v0 + (v1 - v0) * x)
    return out


# --- envelopes -------------------------------------------------------------

def envelope(n, attack=0.005, decay=None, release=0.01, hold=None):
    """Linear attack, then either a sustain at full level or an exponential
    decay with time constant `decay`; always ends in a linear release so the
    sound finishes at zero. `hold` delays the decay start after the attack."""
    a = max(1, count(attack))
    r = max(1, count(release))
    h = count(hold) if hold else 0
    env = []
    for i in range(n):
        if i < a:
            level = i / a
        else:
            level = 1.0
            if decay:
                past = (i - a - h) / SR
                if past > 0:
                    level = math.exp(-past / decay)
        remaining = n - 1 - i
        if remaining < r:
            level *= remaining / r
        env.append(level)
    return env


# --- oscillators -----------------------------------------------------------

def _poly_blep(t, dt):
    # Smooths the jump of a naive saw/square to keep high notes from aliasing.
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def oscillator(freqs, wave="sine", phase=0.0):
    """One sample per entry of `freqs` (Hz) for the given wave shape."""
    out = []
    p = phase
    for f in freqs:
        dt = f / SR
        if wave == "sine":
            v = math.sin(TWO_PI * p)
        elif wave == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif wave == "saw":
            v = 2.0 * p - 1.0 - _poly_blep(p, dt)
        elif wave == "square":
            v = (1.0 if p < 0.5 else -1.0) + _poly_blep(p, dt) - _poly_blep((p + 0.5) % 1.0, dt)
        elif wave == "soft":
            # Sine with a little odd-harmonic colour: a gentle reed.
            s = TWO_PI * p
            v = math.sin(s) + 0.25 * math.sin(3 * s) + 0.08 * math.sin(5 * s)
            v *= 0.8
        else:
            raise ValueError("unknown wave " + wave)
        out.append(v)
        p += dt
        if p >= 1.0:
            p -= math.floor(p)
    return out


def tone(freq, dur, wave="sine", attack=0.005, decay=None, release=0.02, hold=None,
         vol=1.0, vibrato=None, tremolo=None, lowpass=None, phase=0.0):
    """A pitched tone. `freq` is a number, note name, (start, end) glide or a
    breakpoint list. `vibrato` is (rate_hz, depth_semitones) or
    (rate_hz, depth_semitones, depth_decay_seconds); `tremolo` is
    (rate_hz, depth 0..1)."""
    n = count(dur)
    freqs = curve(freq, n, dur)
    if vibrato:
        rate, depth = vibrato[0], vibrato[1]
        fade = vibrato[2] if len(vibrato) > 2 else None
        for i in range(n):
            t = i / SR
            d = depth * (math.exp(-t / fade) if fade else 1.0)
            freqs[i] *= 2.0 ** (d * math.sin(TWO_PI * rate * t) / 12.0)
    out = oscillator(freqs, wave, phase)
    if lowpass:
        out = filtered(out, lowpass, mode="low", q=0.7)
    env = envelope(n, attack, decay, release, hold)
    for i in range(n):
        level = env[i] * vol
        if tremolo:
            level *= 1.0 - tremolo[1] * 0.5 * (1.0 - math.cos(TWO_PI * tremolo[0] * i / SR))
        out[i] *= level
    return out


def blip(freq, dur=0.05, wave="sine", vol=1.0, decay=None):
    """A very short percussive tone."""
    return tone(freq, dur, wave=wave, attack=0.001, decay=decay or dur / 4.0,
                release=min(0.01, dur / 3.0), vol=vol)


def bell(freq, dur=1.0, vol=1.0, ratio=3.5, index=2.0, decay=0.35):
    """FM bell: the modulation index dies away faster than the tone, so the
    strike is bright and the tail pure. A non-integer ratio gives a metallic
    ring, an integer one a glassy chime."""
    n = count(dur)
    f = _freq(freq)
    env = envelope(n, 0.002, decay, dur * 0.25)
    out = []
    for i in range(n):
        t = i / SR
        mod_index = index * math.exp(-t / (decay * 0.4))
        mod = mod_index * math.sin(TWO_PI * f * ratio * t)
        out.append(math.sin(TWO_PI * f * t + mod) * env[i] * vol)
    return out


def partials(freq, dur, ratios, decays, vol=1.0, attack=0.001, release=0.02):
    """Sum of sine partials at freq*ratio, each with its own decay; the
    weights fall off with the partial's index."""
    f = _freq(freq)
    layers = []
    for k, (ratio, decay) in enumerate(zip(ratios, decays)):
        layers.append(tone(f * ratio, dur, attack=attack, decay=decay,
                           release=release, vol=vol / (1.0 + 0.6 * k)))
    return mix(layers)


def drum(freq, dur, decay=0.2, click=0.3, vol=1.0, noise_decay=0.02, noise_lowpass=3000,
         release=0.02):
    """Membrane hit: a sine whose pitch drops (freq as (start, end) or a
    breakpoint list) plus a short noise click for the stick."""
    body = tone(freq, dur, attack=0.001, decay=decay, release=release, vol=vol)
    if click <= 0:
        return body
    hit = noise(min(dur, noise_decay * 6), lowpass=noise_lowpass, attack=0.0005,
                decay=noise_decay, vol=vol * click)
    return mix([body, hit])


# --- noise and filters -----------------------------------------------------

def white(n):
    return [_rng.uniform(-1.0, 1.0) for _ in range(n)]


def filtered(samples, cutoff, mode="low", q=0.707):
    """State-variable filter (trapezoidal form, stable at any cutoff below
    Nyquist). `cutoff` may glide like a frequency (see curve())."""
    n = len(samples)
    cut = curve(cutoff, n, n / SR)
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = []
    last_f = None
    for i in range(n):
        fc = min(cut[i], SR * 0.45)
        if fc != last_f:
            g = math.tan(math.pi * fc / SR)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
            last_f = fc
        v0 = samples[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out.append(v2)
        elif mode == "band":
            out.append(v1 * k)  # unity gain at the centre
        elif mode == "high":
            out.append(v0 - k * v1 - v2)
        else:
            raise ValueError("unknown filter mode " + mode)
    return out


def noise(dur, lowpass=None, highpass=None, band=None, q=1.0, attack=0.002, decay=None,
          release=0.01, hold=None, vol=1.0, flutter=None):
    """Filtered white noise with an envelope. `band` is a centre frequency
    (may glide) with width set by `q`. `flutter` (Hz) roughens the level
    with random steps, as for rustling paper or a rattle."""
    n = count(dur)
    out = white(n)
    if band:
        out = filtered(out, band, mode="band", q=q)
    if lowpass:
        out = filtered(out, lowpass, mode="low")
    if highpass:
        out = filtered(out, highpass, mode="high")
    env = envelope(n, attack, decay, release, hold)
    if flutter:
        step = max(1, int(SR / flutter))
        target = level = 1.0
        for i in range(n):
            if i % step == 0:
                target = _rng.uniform(0.15, 1.0)
            level += (target - level) * 0.02
            env[i] *= level
    return [s * e * vol for s, e in zip(out, env)]


# --- arranging -------------------------------------------------------------

def at(seconds, layer):
    return (seconds, layer)


def _flatten(layers, offset, into):
    if isinstance(layers, tuple):
        _flatten(layers[1], offset + layers[0], into)
    elif layers and isinstance(layers[0], (list, tuple)):
        for layer in layers:
            _flatten(layer, offset, into)
    elif layers:
        into.append((offset, layers))


def mix(layers):
    """Sum layers (see module doc) into one sample list."""
    placed = []
    _flatten(layers, 0.0, placed)
    length = max((int(round(off * SR)) + len(s) for off, s in placed), default=1)
    out = [0.0] * length
    for off, samples in placed:
        start = int(round(off * SR))
        for i, v in enumerate(samples):
            out[start + i] += v
    return out


def sequence(step, layers):
    """Place layers one after another, `step` seconds apart."""
    return [at(i * step, layer) for i, layer in enumerate(layers)]


def chord(freqs, dur, **kw):
    return mix([tone(f, dur, **kw) for f in freqs])


def scale(samples, vol):
    return [s * vol for s in samples]


def echo(samples, delay=0.12, feedback=0.4, repeats=4):
    """Decaying copies trailing the sound, for a sense of space."""
    return mix([samples] + [at(delay * k, scale(samples, feedback ** k))
                            for k in range(1, repeats + 1)])


def circular_echo(samples, delay, feedback, wet):
    """Feedback echo that wraps round the end of a loop, so that a looping
    track's echoes carry across the loop point. Two passes let the tail
    of the end reach the start."""
    n = len(samples)
    d = count(delay)
    y = list(samples)
    for _ in range(2):
        for i in range(n):
            y[i] = samples[i] + feedback * y[(i - d) % n]
    return [x + wet * (v - x) for x, v in zip(samples, y)]


def fade_edges(samples, fade_in=0.002, fade_out=0.01):
    n = len(samples)
    a = min(n, count(fade_in))
    r = min(n, count(fade_out))
    out = list(samples)
    for i in range(a):
        out[i] *= i / a
    for i in range(r):
        out[n - 1 - i] *= i / r
    return out


def normalize(samples, peak):
    top = max((abs(s) for s in samples), default=0.0)
    if top == 0.0:
        return list(samples)
    return [s * peak / top for s in samples]


def _halfband(taps_each_side=12):
    # A windowed-sinc low-pass at a quarter of the rate: every other weight of a half-band filter
    # is zero, so only the odd distances from the centre need computing.
    weights = []
    span = 2 * taps_each_side
    for k in range(1, span, 2):
        x = k / 2.0
        sinc = math.sin(math.pi * x) / (math.pi * x)
        window = 0.42 + 0.5 * math.cos(math.pi * k / span) + 0.08 * math.cos(2 * math.pi * k / span)
        weights.append(0.5 * sinc * window)
    return weights


_HALFBAND = _halfband()


def halve_rate(samples):
    """Every other sample of a loop after a low-pass at the new rate's Nyquist, so that nothing
    above it folds back; the filter wraps round the loop, which stays seamless."""
    n = len(samples)
    out = []
    for m in range(0, n, 2):
        v = 0.5 * samples[m]
        for j, w in enumerate(_HALFBAND):
            d = 2 * j + 1
            v += w * (samples[(m - d) % n] + samples[(m + d) % n])
        out.append(v)
    return out
