#!/usr/bin/env python3
"""Writes the game's music and sound effects as Ogg Vorbis files.

    python3 tools/soundgen/soundgen.py            # everything into assets/
    python3 tools/soundgen/soundgen.py tap bgm1   # only the named sounds
    python3 tools/soundgen/soundgen.py --out DIR  # somewhere else
    python3 tools/soundgen/soundgen.py --check    # the files in assets/ match the recipes

Sounds are rendered as 16-bit mono at 22050 Hz and encoded by oggenc (Debian's
vorbis-tools): assets/SE/<name>.ogg for effects (effects.py) and
assets/BGM/<name>.ogg for music (music.py). Output is deterministic: every sound
seeds its noise from its own name, and its Ogg stream's serial number is made
from that name too.
"""

import argparse
import array
import io
import math
import multiprocessing
import os
import subprocess
import sys
import time
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import levels  # noqa: E402
import loudness  # noqa: E402
import music  # noqa: E402
import synth  # noqa: E402

# Sounds rendered at once. The machine is shared: a few processes, not one per core.
JOBS = min(4, os.cpu_count() or 1)

DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


# oggenc's quality scale (-1 to 10). At 22050 Hz mono, 2 is about 35 kbit/s: clean for the
# effects. The music takes the lowest, about 14 kbit/s at 11025 Hz: its minutes are most of the
# sounds' download.
OGG_QUALITY = {"SE": 2, "BGM": -1}
# What the encoder keeps of the music, in kHz: at 11025 Hz it would keep 4.5. The last kilohertz
# costs a sixth of the music's bytes, which the page's download budget cannot spare; it held the
# hats' sizzle and the music box's upper partials.
MUSIC_LOWPASS_KHZ = 3.5


def wav_bytes(samples, rate):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    buf = io.BytesIO()
    with wave.open(buf, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(pcm.tobytes())
    return buf.getvalue()


def write_ogg(path, resource, samples, rate, quality, lowpass_khz=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    serial = zlib.crc32(resource.encode()) & 0x7FFFFFFF
    extra = ["--advanced-encode-option", "lowpass_frequency=%g" % lowpass_khz] if lowpass_khz else []
    # oggenc reports an advanced option even when quiet: its words are shown only if it fails.
    done = subprocess.run(["oggenc", "--quiet", "--quality", str(quality), "--serial", str(serial)] + extra +
                          ["--output", path, "-"], input=wav_bytes(samples, rate), capture_output=True)
    if done.returncode:
        raise SystemExit("oggenc failed on %s: %s" % (path, done.stderr.decode(errors="replace")))
    # A WAV of the same name would be found first by the game.
    stale = os.path.splitext(path)[0] + ".wav"
    if os.path.exists(stale):
        os.remove(stale)
        print("removed " + stale)


def decode_ogg(path, rate):
    """Returns the samples of PATH as floats, decoded by oggdec; it must be mono at RATE."""
    out = subprocess.run(["oggdec", "--quiet", "--output", "-", path], capture_output=True, check=True)
    with wave.open(io.BytesIO(out.stdout)) as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2 or w.getframerate() != rate:
            raise ValueError("not 16-bit mono at %d Hz" % rate)
        pcm = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    return [v / 32768.0 for v in pcm]


def level_db(samples):
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    return 20 * math.log10(max(rms, 1e-9))


def mismatch(rendered, decoded):
    """Why DECODED is not the encoding of RENDERED, or None. Lossy coding keeps the length exactly,
    the level within a decibel and a half (noise the most), and the waveform's shape (a correlation near 1)."""
    if len(decoded) != len(rendered):
        return "%d samples, the recipe renders %d" % (len(decoded), len(rendered))
    drift = level_db(decoded) - level_db(rendered)
    if abs(drift) > 1.5:
        return "level %+.2f dB from the recipe's" % drift
    dot = sum(a * b for a, b in zip(rendered, decoded))
    norms = math.sqrt(sum(a * a for a in rendered) * sum(b * b for b in decoded))
    correlation = dot / norms if norms else 1.0
    if correlation < CORRELATION_FLOOR:
        return "correlation %.3f with the recipe's sound" % correlation
    return None


# The lowest correlation between a recipe's sound and its decoded Ogg that still counts as the same
# sound: the encoder keeps tones almost exactly and noise in its spectrum only.
CORRELATION_FLOOR = 0.8


EFFECT_TARGET, MUSIC_TARGET = levels.file_targets()

# Music is rendered at the effects' rate and stored at half of it: a minute and a half of each
# piece at 22050 Hz would weigh three times what the page can spare, and under the effects a
# background tune loses little above 3.5 kHz.
MUSIC_RATE = synth.SR // 2

# A loop's wrap may move the wave by this many times its largest step between neighbouring samples
# nearby (loudness.seam_step): more is a click.
SEAM_STEP_LIMIT = 1.5


def build_effect(name):
    synth.reseed(zlib.crc32(("SE/" + name).encode()))
    samples = synth.fade_edges(synth.mix(effects.EFFECTS[name]()))
    return levels.level(samples, synth.SR, EFFECT_TARGET)


def build_music(name):
    synth.reseed(zlib.crc32(("BGM/" + name).encode()))
    # No edge fades: the track is a seamless loop.
    samples = synth.halve_rate(music.render(music.TRACKS[name]))
    return levels.level(samples, MUSIC_RATE, MUSIC_TARGET, looped=True)


def level_problems(folder, decoded):
    if folder == "SE":
        return levels.problems(decoded, synth.SR, EFFECT_TARGET, levels.EFFECT_BAND_LU)
    found = levels.problems(decoded, MUSIC_RATE, MUSIC_TARGET, levels.MUSIC_BAND_LU, looped=True)
    step = loudness.seam_step(decoded, MUSIC_RATE)
    if step > SEAM_STEP_LIMIT:
        found.append("clicks where it loops (a step %.1f times the wave's own)" % step)
    return found


def check_one(job):
    """What is wrong with one sound in the assets folder, or None."""
    folder, name, path = job
    samples = BUILDERS[folder](name)
    if not os.path.exists(path):
        return "missing"
    try:
        decoded = decode_ogg(path, RATES[folder])
    except (subprocess.CalledProcessError, ValueError, wave.Error) as e:
        return "cannot decode: %s" % e
    found = [why for why in [mismatch(samples, decoded)] if why]
    found += level_problems(folder, decoded)
    return "; ".join(found) or None


def build_one(job):
    folder, name, path = job
    started = time.time()
    samples = BUILDERS[folder](name)
    rate = RATES[folder]
    write_ogg(path, folder + "/" + name, samples, rate, OGG_QUALITY[folder],
              MUSIC_LOWPASS_KHZ if folder == "BGM" else None)
    heard = loudness.integrated_loudness(samples, rate, looped=folder == "BGM")
    return ("%-4s %-10s %6.2f s  %7d bytes  %6.1f LUFS  %5.1f dBTP  (%.1f s to build)"
            % (folder, name, len(samples) / rate, os.path.getsize(path), heard,
               loudness.db(loudness.true_peak(samples, looped=folder == "BGM")), time.time() - started))


BUILDERS = {"SE": build_effect, "BGM": build_music}
RATES = {"SE": synth.SR, "BGM": MUSIC_RATE}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="sounds to build (default: all)")
    parser.add_argument("--out", default=DEFAULT_OUT, help="assets folder to write into")
    parser.add_argument("--check", action="store_true",
                        help="check that the sounds in the assets folder are the recipes' (nothing is written)")
    args = parser.parse_args()

    names = [("SE", n) for n in effects.EFFECTS] + [("BGM", n) for n in music.TRACKS]
    if args.names:
        known = {n for _, n in names}
        unknown = [n for n in args.names if n not in known]
        if unknown:
            parser.error("unknown sound(s): " + ", ".join(unknown))
        names = [j for j in names if j[1] in args.names]
    # The longest first, so that the pool is not left waiting on one track at the end.
    names.sort(key=lambda j: j[0] != "BGM")
    jobs = [(folder, name, os.path.join(args.out, folder, name + ".ogg")) for folder, name in names]

    if args.check:
        why = loudness.check_filters()
        if why:
            print(why)
            return 1
    with multiprocessing.Pool(min(JOBS, len(jobs))) as pool:
        results = pool.map(check_one if args.check else build_one, jobs, chunksize=1)
    problems = 0
    for (folder, name, path), result in zip(jobs, results):
        if not args.check:
            print(result)
        elif result:
            print("%s: %s (rerun tools/soundgen/soundgen.py %s)" % (path, result, name))
            problems += 1
    if args.check:
        print("%d sound%s differ%s from the recipes" % (problems, "" if problems == 1 else "s",
                                                         "s" if problems == 1 else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
