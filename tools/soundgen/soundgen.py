#!/usr/bin/env python3
"""Writes the game's music and sound effects as WAV files.

    python3 tools/soundgen/soundgen.py            # everything into assets/
    python3 tools/soundgen/soundgen.py tap bgm1   # only the named sounds
    python3 tools/soundgen/soundgen.py --out DIR  # somewhere else

Files are 16-bit PCM mono at 22050 Hz: assets/SE/<name>.wav for effects
(effects.py) and assets/BGM/<name>.wav for music (music.py). Output is
deterministic: every sound seeds its noise from its own name.
"""

import argparse
import array
import os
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


def write_wav(path, samples):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(synth.SR)
        out.writeframes(pcm.tobytes())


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
    args = parser.parse_args()

    jobs = [("SE", n, build_effect) for n in effects.EFFECTS]
    jobs += [("BGM", n, build_music) for n in music.TRACKS]
    if args.names:
        known = {n for _, n, _ in jobs}
        unknown = [n for n in args.names if n not in known]
        if unknown:
            parser.error("unknown sound(s): " + ", ".join(unknown))
        jobs = [j for j in jobs if j[1] in args.names]

    for folder, name, build in jobs:
        started = time.time()
        samples = build(name)
        path = os.path.join(args.out, folder, name + ".wav")
        write_wav(path, samples)
        print("%-4s %-10s %6.2f s  (%.1f s to build)"
              % (folder, name, len(samples) / synth.SR, time.time() - started))


if __name__ == "__main__":
    main()
