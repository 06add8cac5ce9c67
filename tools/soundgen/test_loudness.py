"""The measures the sound check relies on: python3 tools/soundgen/test_loudness.py"""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import loudness  # noqa: E402

RATE = 22050


def sine(freq, seconds, amplitude=1.0, rate=RATE, phase=0.0):
    return [amplitude * math.sin(2 * math.pi * freq * i / rate + phase)
            for i in range(int(seconds * rate))]


class Loudness(unittest.TestCase):
    def test_filters_are_the_standards_at_48k(self):
        self.assertIsNone(loudness.check_filters())

    def test_full_scale_sine_reads_as_the_standard_says(self):
        # BS.1770's calibration: a 997 Hz sine at full scale in one channel is -3.01 LUFS,
        # at any rate the filters are made for.
        for rate in (48000, RATE, RATE // 2):
            # (Made by the bilinear transform, the shelf bends a little nearer the Nyquist.)
            measured = loudness.integrated_loudness(sine(997, 2, rate=rate), rate)
            self.assertAlmostEqual(measured, -3.01, delta=0.05)

    def test_gating_ignores_silence_and_tails(self):
        # Five seconds of silence around three of tone would be 4.3 dB quieter ungated; only the
        # blocks that straddle the tone's edges count a little.
        tone = sine(997, 3, 0.5)
        padded = [0.0] * RATE + tone + [0.0] * (4 * RATE)
        self.assertAlmostEqual(loudness.integrated_loudness(padded, RATE),
                               loudness.integrated_loudness(tone, RATE), delta=0.5)
        self.assertEqual(loudness.integrated_loudness([0.0] * RATE, RATE), float("-inf"))

    def test_a_sound_shorter_than_a_block_is_measured_over_itself(self):
        click = sine(997, 0.05, 0.5)
        self.assertAlmostEqual(loudness.integrated_loudness(click, RATE), -3.01 + 20 * math.log10(0.5),
                               delta=0.5)

    def test_true_peak_finds_the_wave_between_samples(self):
        # A quarter-rate sine sampled 45 degrees off its crest: every sample is at 0.707, the wave at 1.
        wave = sine(RATE / 4, 0.2, phase=math.pi / 4)
        self.assertAlmostEqual(loudness.sample_peak(wave), math.sqrt(0.5), places=3)
        self.assertAlmostEqual(loudness.true_peak(wave), 1.0, delta=0.02)


class Seam(unittest.TestCase):
    def test_whole_cycles_join_and_a_cut_clicks(self):
        joined = sine(441, 1.0, 0.5)  # 441 whole cycles in a second
        self.assertLess(loudness.seam_step(joined, RATE), 1.5)
        cut = joined[:-13]  # stops partway through a cycle
        self.assertGreater(loudness.seam_step(cut, RATE), 1.5)


if __name__ == "__main__":
    unittest.main()
