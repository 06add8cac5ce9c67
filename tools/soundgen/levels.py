"""How loud the sounds are where the player hears them, and the ceiling no sound may cross.

The game plays every effect at the effects' base volume and the music at the music's (the two
constants of sound/mute_setting.cpp, read from there so the figures here follow the game). The
targets are set as heard, after those volumes: every effect at one loudness, so that a tap, a bell
and a siren seem as loud as one another, and the music a set amount under them, so that each
effect stands out of it. In the files that means the music sits MUSIC_UNDER_EFFECTS plus the
difference of the two base volumes below the effects.
"""

import math
import os
import re

import loudness

# Integrated loudness (BS.1770, see loudness.py) of every effect as the player hears it, and the
# band around it that the check allows: an effect whose level is capped by the ceiling may sit
# below the target, but not out of the band.
EFFECTS_HEARD_LUFS = -28.5
EFFECT_BAND_LU = 3.0
# The music as heard, this far under the effects, and how closely the check holds it there.
MUSIC_UNDER_EFFECTS_LU = 6.0
MUSIC_BAND_LU = 1.0

# No sample, and no point of the wave between samples, may come nearer full scale than this in a
# decoded file. The generator aims a decibel lower: the encoder moves peaks by up to about 0.7 dB.
CEILING_DBTP = -1.0
RENDER_CEILING_DBTP = CEILING_DBTP - 1.0

GAME_VOLUMES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                             "sound", "mute_setting.cpp"))


def base_volumes():
    """(music, effects): the base volumes the game sets while sound is on."""
    with open(GAME_VOLUMES, encoding="utf-8") as f:
        text = f.read()
    found = {}
    for name in ("kMusicVolume", "kEffectsVolume"):
        m = re.search(r"\b%s\s*=\s*([0-9.]+)f?\s*;" % name, text)
        if not m:
            raise SystemExit("levels: %s not found in %s" % (name, GAME_VOLUMES))
        found[name] = float(m.group(1))
    return found["kMusicVolume"], found["kEffectsVolume"]


def file_targets():
    """(effects, music): the loudness in the files that the player hears at the targets."""
    music_volume, effects_volume = base_volumes()
    effects = EFFECTS_HEARD_LUFS - loudness.db(effects_volume)
    music = EFFECTS_HEARD_LUFS - MUSIC_UNDER_EFFECTS_LU - loudness.db(music_volume)
    return effects, music


def _scaled(samples, gain):
    return [v * gain for v in samples]


def level(samples, rate, target, looped=False):
    """SAMPLES brought to TARGET loudness, or as near as the render ceiling lets them come."""
    measured = loudness.integrated_loudness(samples, rate, looped)
    if measured == float("-inf"):
        return list(samples)
    gain = 10.0 ** ((target - measured) / 20.0)
    ceiling = 10.0 ** (RENDER_CEILING_DBTP / 20.0)
    peak = loudness.true_peak(samples, ceiling / gain, looped) * gain
    if peak > ceiling:
        gain *= ceiling / peak
    return _scaled(samples, gain)


def problems(samples, rate, target, band, looped=False):
    """What is wrong with the level of a decoded sound: off its band around TARGET, or clipping."""
    found = []
    measured = loudness.integrated_loudness(samples, rate, looped)
    if abs(measured - target) > band:
        found.append("loudness %.1f LUFS, outside %.1f +/- %.1f" % (measured, target, band))
    ceiling = 10.0 ** (CEILING_DBTP / 20.0)
    sample = loudness.sample_peak(samples)
    if sample >= 32767 / 32768:
        found.append("clips (a sample at full scale)")
    elif sample > ceiling:
        found.append("sample peak %.2f dBFS over the ceiling of %.1f" % (loudness.db(sample), CEILING_DBTP))
    else:
        true = loudness.true_peak(samples, ceiling, looped)
        if true > ceiling:
            found.append("true peak %.2f dBTP over the ceiling of %.1f" % (loudness.db(true), CEILING_DBTP))
    return found
