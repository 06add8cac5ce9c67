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
import os
import subprocess
import sys
import time
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
import synth  # noqa: E402

DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


# oggenc's quality scale (-1 to 10). At 22050 Hz mono, 2 is about 35 kbit/s: clean for these
# sounds, and the whole set stays near half a megabyte for the web download.
OGG_QUALITY = 2


def wav_bytes(samples):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    buf = io.BytesIO()
    with wave.open(buf, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(synth.SR)
        out.writeframes(pcm.tobytes())
    return buf.getvalue()


def write_ogg(path, resource, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    serial = zlib.crc32(resource.encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "--quiet", "--quality", str(OGG_QUALITY), "--serial", str(serial),
                    "--output", path, "-"], input=wav_bytes(samples), check=True)
    # A WAV of the same name would be found first by the game.
    stale = os.path.splitext(path)[0] + ".wav"
    if os.path.exists(stale):
        os.remove(stale)
        print("removed " + stale)


def decode_ogg(path):
    """Returns the samples of PATH as floats, decoded by oggdec."""
    out = subprocess.run(["oggdec", "--quiet", "--output", "-", path], capture_output=True, check=True)
    with wave.open(io.BytesIO(out.stdout)) as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2 or w.getframerate() != synth.SR:
            raise ValueError("not 16-bit mono at %d Hz" % synth.SR)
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


def build_effect(name):
    peak, build = effects.EFFECTS[name]
    synth.reseed(zlib.crc32(("SE/" + name).encode()))
    samples = synth.mix(build())
    return synth.normalize(synth.fade_edges(samples), peak)


def build_music(name):
    synth.reseed(zlib.crc32(("BGM/" + name).encode()))
    # No edge fades: the track is a seamless loop.
    return music.render(music.TRACKS[name])


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="sounds to build (default: all)")
    parser.add_argument("--out", default=DEFAULT_OUT, help="assets folder to write into")
    parser.add_argument("--check", action="store_true",
                        help="check that the sounds in the assets folder are the recipes' (nothing is written)")
    args = parser.parse_args()

    jobs = [("SE", n, build_effect) for n in effects.EFFECTS]
    jobs += [("BGM", n, build_music) for n in music.TRACKS]
    if args.names:
        known = {n for _, n, _ in jobs}
        unknown = [n for n in args.names if n not in known]
        if unknown:
            parser.error("unknown sound(s): " + ", ".join(unknown))
        jobs = [j for j in jobs if j[1] in args.names]

    problems = 0
    for folder, name, build in jobs:
        started = time.time()
        samples = build(name)
        path = os.path.join(args.out, folder, name + ".ogg")
        if args.check:
            try:
                why = mismatch(samples, decode_ogg(path)) if os.path.exists(path) else "missing"
            except (subprocess.CalledProcessError, ValueError, wave.Error) as e:
                why = "cannot decode: %s" % e
            if why:
                print("%s: %s (rerun tools/soundgen/soundgen.py %s)" % (path, why, name))
                problems += 1
            continue
        write_ogg(path, folder + "/" + name, samples)
        print("%-4s %-10s %6.2f s  %7d bytes  (%.1f s to build)"
              % (folder, name, len(samples) / synth.SR, os.path.getsize(path), time.time() - started))
    if args.check:
        print("%d sound%s differ%s from the recipes" % (problems, "" if problems == 1 else "s",
                                                         "s" if problems == 1 else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
