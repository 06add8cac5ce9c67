"""How loud a sound is, how high its peaks go, and whether a loop joins smoothly.

Loudness is the integrated loudness of ITU-R BS.1770-4 for one channel, in LUFS:
- K-weighting: the standard's two biquads, a high shelf (+4 dB above about 1.5 kHz, the head's
  effect) and a high-pass (the "RLB" curve, about 38 Hz). The standard tabulates them for 48 kHz
  only; they are made here for any rate from the analogue prototypes (centre frequency, gain, Q)
  the 48 kHz table was designed from, by the bilinear transform. At 48 kHz that gives the
  standard's table to seven decimals (`check_filters`).
- gating: mean squares over 400 ms blocks that overlap by 75 %; blocks below -70 LUFS are dropped
  (absolute gate), then blocks more than 10 LU below the loudness of those left (relative gate).
  What is left is averaged: a decaying tail or a pause does not pull a sound's loudness down.
- a sound shorter than one block (a tap, a click) is measured as one block of its own length.

Peaks: the sample peak, and the true peak of BS.1770's Annex 2 (the wave between the samples, as a
converter makes it), estimated by 4x oversampling through a windowed-sinc interpolator (the
standard's own 48-tap filter is specified for 48 kHz). Only samples near the top are interpolated:
between two samples that both stay under half the ceiling, a band-limited wave does not overshoot
by the 6 dB it would need to reach it.
"""

import math

BLOCK_SECONDS = 0.4
BLOCK_STEP = 0.25  # of a block: 75 % overlap
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0

# The analogue prototypes of the two stages of the K-weighting (the figures from which BS.1770's
# 48 kHz coefficients were designed).
SHELF_HZ, SHELF_GAIN_DB, SHELF_Q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
HIGHPASS_HZ, HIGHPASS_Q = 38.13547087602444, 0.5003270373238773

# BS.1770-4, table 1 and table 2 (48 kHz): (b0, b1, b2), (a1, a2).
STANDARD_SHELF_48K = ((1.53512485958697, -2.69169618940638, 1.19839281085285),
                      (-1.69065929318241, 0.73248077421585))
STANDARD_HIGHPASS_48K = ((1.0, -2.0, 1.0), (-1.99004745483398, 0.99007225036621))


def shelf_coefficients(rate):
    k = math.tan(math.pi * SHELF_HZ / rate)
    vh = 10.0 ** (SHELF_GAIN_DB / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / SHELF_Q + k * k
    b = ((vh + vb * k / SHELF_Q + k * k) / a0, 2.0 * (k * k - vh) / a0,
         (vh - vb * k / SHELF_Q + k * k) / a0)
    a = (2.0 * (k * k - 1.0) / a0, (1.0 - k / SHELF_Q + k * k) / a0)
    return b, a


def highpass_coefficients(rate):
    k = math.tan(math.pi * HIGHPASS_HZ / rate)
    a0 = 1.0 + k / HIGHPASS_Q + k * k
    return (1.0, -2.0, 1.0), (2.0 * (k * k - 1.0) / a0, (1.0 - k / HIGHPASS_Q + k * k) / a0)


def check_filters():
    """Why the filters made for 48 kHz are not BS.1770's table, or None."""
    for name, made, table in (("shelf", shelf_coefficients(48000), STANDARD_SHELF_48K),
                              ("high-pass", highpass_coefficients(48000), STANDARD_HIGHPASS_48K)):
        for got, want in zip(made[0] + made[1], table[0] + table[1]):
            if abs(got - want) > 1e-7:
                return "the K-weighting %s at 48 kHz has %.14f where BS.1770 has %.14f" % (name, got, want)
    return None


def _biquad(samples, coefficients):
    (b0, b1, b2), (a1, a2) = coefficients
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(samples)
    for i, x in enumerate(samples):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def k_weighted(samples, rate):
    return _biquad(_biquad(samples, shelf_coefficients(rate)), highpass_coefficients(rate))


def _lufs(mean_square):
    return -0.691 + 10.0 * math.log10(mean_square) if mean_square > 0 else float("-inf")


def integrated_loudness(samples, rate, looped=False):
    """BS.1770 integrated loudness of SAMPLES (one channel) in LUFS; -inf for silence. LOOPED
    measures a loop as it plays: the filters start from its end, and blocks wrap round the seam."""
    n = len(samples)
    if looped:
        # Run the filters over the last second first, so they are settled when the loop starts.
        lead = min(n, rate)
        weighted = k_weighted(samples[n - lead:] + samples, rate)[lead:]
    else:
        weighted = k_weighted(samples, rate)
    squares = [v * v for v in weighted]
    block = int(round(BLOCK_SECONDS * rate))
    step = int(round(BLOCK_SECONDS * BLOCK_STEP * rate))
    if n <= block and not looped:
        powers = [sum(squares) / n]
    else:
        # Running sums: one pass however many blocks overlap.
        ring = squares + squares[:block] if looped else squares
        prefix = [0.0]
        for v in ring:
            prefix.append(prefix[-1] + v)
        starts = range(0, n if looped else n - block + 1, step)
        powers = [(prefix[s + block] - prefix[s]) / block for s in starts]
    kept = [p for p in powers if _lufs(p) > ABSOLUTE_GATE]
    if not kept:
        return float("-inf")
    relative = _lufs(sum(kept) / len(kept)) + RELATIVE_GATE
    kept = [p for p in kept if _lufs(p) > relative]
    return _lufs(sum(kept) / len(kept))


OVERSAMPLE = 4
_TAPS_EACH_SIDE = 8


def _interpolator():
    """The weights of the samples around each of the OVERSAMPLE - 1 points between two samples:
    a sinc under a Hann window, each phase's weights summing to one."""
    phases = []
    for p in range(1, OVERSAMPLE):
        frac = p / OVERSAMPLE
        weights = []
        for k in range(-_TAPS_EACH_SIDE + 1, _TAPS_EACH_SIDE + 1):
            x = k - frac
            sinc = math.sin(math.pi * x) / (math.pi * x)
            window = 0.5 + 0.5 * math.cos(math.pi * x / _TAPS_EACH_SIDE)
            weights.append(sinc * window)
        total = sum(weights)
        phases.append([w / total for w in weights])
    return phases


_PHASES = _interpolator()


def sample_peak(samples):
    return max((abs(v) for v in samples), default=0.0)


def true_peak(samples, ceiling=1.0, looped=False):
    """The highest of the samples and the wave between them (4x oversampled), for the stretches
    that come within 6 dB of CEILING; LOOPED interpolates across the seam too."""
    n = len(samples)
    top = sample_peak(samples)
    near = ceiling * 0.5
    for i in range(n if looped else n - 1):
        if abs(samples[i]) < near and abs(samples[(i + 1) % n]) < near:
            continue
        for weights in _PHASES:
            v = 0.0
            for j, w in enumerate(weights):
                k = i - _TAPS_EACH_SIDE + 1 + j
                if looped:
                    v += w * samples[k % n]
                elif 0 <= k < n:
                    v += w * samples[k]
            top = max(top, abs(v))
    return top


def db(value):
    return 20.0 * math.log10(value) if value > 0 else float("-inf")


def seam_step(samples, rate, window=0.002):
    """How far the wave jumps where a loop wraps round, against how it moves elsewhere: the
    change across the seam over the largest change between neighbouring samples in the WINDOW
    (seconds) on either side. A smooth join is near 1 or below; a click is many times that."""
    n = len(samples)
    w = max(2, int(round(window * rate)))
    across = abs(samples[0] - samples[-1])
    around = [abs(samples[i] - samples[i - 1]) for i in range(1, w)]
    around += [abs(samples[n - i] - samples[n - i - 1]) for i in range(1, w)]
    return across / max(max(around), 1e-6)
