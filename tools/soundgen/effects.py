"""Recipes for the sound effects, one entry per file under assets/SE/.

Each entry maps the file name to its build, which returns the layers of the
sound (see synth.py). The mix is then brought to the effects' loudness
(levels.py), so a recipe's volumes shape the sound, not how loud it ends up.
Builds are lambdas so each sound draws its own seeded noise.
Names are the onomatopoeia the game's animations use.
"""

from synth import (at, bell, blip, chord, drum, echo, mix, noise, note, partials, rand,
                   sequence, tone)


def brass(freq, dur, vol=1.0, vibrato=None):
    """Trumpet-like note: a saw whose filter opens on the attack."""
    return tone(freq, dur, wave="saw", attack=0.02, release=0.06, vol=vol, vibrato=vibrato,
                lowpass=[(0.0, 600), (0.05, 3200), (dur, 2200)])


def snare_hit(vol=1.0, length=0.12):
    return mix([
        noise(length, band=3500, q=0.6, attack=0.0005, decay=length / 3.0, vol=vol),
        tone(190, length, attack=0.0005, decay=length / 5.0, vol=vol * 0.5),
    ])


def taiko(vol=1.0, length=0.9, pitch=1.0):
    return drum([(0.0, 170 * pitch), (0.06, 95 * pitch), (length, 80 * pitch)], length,
                decay=length / 3.0, click=0.5, vol=vol, noise_lowpass=1500,
                release=length / 3.0)


def whoosh(dur, low, high, vol=1.0, q=1.4):
    """Air moving past: band noise whose centre rises then falls back."""
    return noise(dur, band=[(0.0, low), (dur * 0.5, high), (dur, low)], q=q,
                 attack=dur * 0.45, decay=dur * 0.2, hold=0.0, release=dur * 0.3, vol=vol)


def glass_tinkles(count_, start, spread, vol):
    """Shards: short high pings at scattered times and pitches."""
    layers = []
    for _ in range(count_):
        t = start + rand(0.0, spread) * rand(0.2, 1.0)
        f = rand(2400, 7500)
        layers.append(at(t, bell(f, 0.25, vol=vol * rand(0.4, 1.0), ratio=2.41, index=1.2,
                                 decay=rand(0.03, 0.09))))
    return layers


def engine(dur, rpm_start, rpm_end, vol=1.0):
    """Engine rumble: a low pulse (firing rate) through a lowpass, with
    throaty noise that swells with it."""
    firing = tone([(0.0, rpm_start), (dur, rpm_end)], dur, wave="saw", attack=0.15,
                  release=0.4, vol=vol, lowpass=[(0.0, 350), (dur, 700)],
                  tremolo=(rpm_start / 2.0, 0.3))
    growl = noise(dur, lowpass=[(0.0, 250), (dur, 500)], attack=0.2, release=0.4, vol=vol * 0.5)
    return [firing, growl]


EFFECTS = {
    # UI tap: a tiny dry click.
    "tap": lambda: [
        blip(1700, 0.035, wave="triangle", decay=0.006),
        noise(0.012, highpass=4000, attack=0.0003, decay=0.002, vol=0.5),
    ],
    # Picking something up: a quick rising chime arpeggio.
    "itemget": lambda: sequence(0.07, [
        bell(note(n), 0.6, ratio=2.0, index=1.0, decay=0.18, vol=0.8)
        for n in ("C6", "E6", "G6", "C7")
    ]),
    # Correct answer: the bright two-note ding-dong.
    "seikai": lambda: [
        bell(note("B5"), 0.6, ratio=1.0, index=0.8, decay=0.2),
        at(0.2, bell(note("G5"), 1.2, ratio=1.0, index=0.8, decay=0.45)),
    ],
    # Wrong answer: a low double buzzer.
    "hazure": lambda: [
        tone([(0.0, 160), (0.18, 150)], 0.18, wave="square", attack=0.005, release=0.03,
             lowpass=1500),
        at(0.24, tone([(0.0, 150), (0.55, 120)], 0.55, wave="square", attack=0.005,
                      release=0.12, lowpass=1500)),
    ],
    # Success: a bouncy major run landing on a ringing chord.
    "seikou": lambda: [
        sequence(0.1, [tone(note(n), 0.16, wave="square", attack=0.004, decay=0.08,
                            lowpass=3500, vol=0.6) for n in ("C5", "E5", "G5", "C6")]),
        at(0.4, chord([note(n) for n in ("C5", "E5", "G5", "C6")], 1.1, wave="triangle",
                      attack=0.01, decay=0.45, vol=0.45)),
        at(0.4, bell(note("C7"), 1.0, ratio=2.0, index=0.6, decay=0.3, vol=0.35)),
    ],
    # Failure: the sad trombone, each note a step lower, the last one wobbling.
    "sippai": lambda: [
        sequence(0.32, [brass(note(n), 0.3, vol=0.8) for n in ("G4", "F#4", "F4")]),
        at(0.96, brass(note("E4"), 1.1, vol=0.8, vibrato=(6.0, 0.5))),
    ],
    # Fanfare: pickup triplet, then a held major chord.
    "trumpet": lambda: [
        sequence(0.13, [brass(note(n), 0.11) for n in ("G4", "G4", "G4")]),
        at(0.39, brass(note("C5"), 0.35)),
        at(0.78, brass(note("G4"), 0.2)),
        at(1.0, brass(note("C5"), 1.2, vibrato=(5.5, 0.2))),
        at(1.0, brass(note("E5"), 1.2, vol=0.7, vibrato=(5.0, 0.2))),
        at(1.0, brass(note("G5"), 1.2, vol=0.6, vibrato=(5.8, 0.2))),
    ],
    # Snare roll swelling for two seconds, closed by a hit and a cymbal. The closing hit stands
    # not much above the roll: louder, its peak would hold the whole roll under the others' level.
    "drumroll": lambda: [
        [at(i / 26.0, snare_hit(vol=(0.35 + 0.65 * i / 52.0) * rand(0.8, 1.0), length=0.07))
         for i in range(52)],
        at(2.0, snare_hit(vol=0.7, length=0.25)),
        at(2.0, drum((120, 55), 0.5, decay=0.15, click=0.2, vol=0.6)),
        at(2.0, noise(1.3, highpass=5000, attack=0.001, decay=0.45, vol=0.6)),
    ],
    # Emergency siren: a slow wail up and down, twice.
    "siren": lambda: [
        tone([(0.0, 620), (0.7, 1250), (1.5, 620), (2.2, 1250), (3.0, 620)], 3.0,
             wave="square", attack=0.1, release=0.3, lowpass=2500,
             vibrato=(9.0, 0.15)),
    ],
    # Car pulling away: the engine climbs in pitch, then fades off.
    "car": lambda: [engine(2.6, 38, 85)],
    # Braking: a tyre screech with a nervous wobble, easing off as it stops.
    "brak": lambda: [
        tone([(0.0, 2300), (1.0, 2500), (1.3, 1900)], 1.3, wave="sine", attack=0.03,
             release=0.25, vibrato=(28.0, 0.35)),
        tone([(0.0, 3450), (1.0, 3750), (1.3, 2850)], 1.3, wave="sine", attack=0.05,
             release=0.25, vol=0.35, vibrato=(23.0, 0.3)),
        noise(1.3, band=2600, q=2.0, attack=0.02, release=0.3, vol=0.5, flutter=50),
    ],
    # Camera shutter: the open click and the close clack.
    "camera2": lambda: [
        noise(0.03, band=3000, q=1.5, attack=0.0005, decay=0.006, vol=1.0),
        blip(1400, 0.02, decay=0.004, vol=0.3),
        at(0.07, noise(0.05, band=1800, q=1.2, attack=0.0005, decay=0.01, vol=0.9)),
        at(0.07, blip(700, 0.03, decay=0.006, vol=0.35)),
    ],
    # Glass shattering: a hard hit, then shards ringing out.
    "parin": lambda: [
        noise(0.25, highpass=2500, attack=0.0005, decay=0.05, vol=1.0),
        glass_tinkles(28, 0.005, 0.6, vol=0.5),
        bell(3200, 0.7, ratio=2.76, index=1.5, decay=0.2, vol=0.4),
    ],
    # A big, deep boom.
    "doon": lambda: [
        drum([(0.0, 110), (0.08, 55), (1.6, 38)], 1.6, decay=0.5, click=0.6, vol=1.0,
             noise_decay=0.04, noise_lowpass=900, release=0.5),
        noise(1.2, lowpass=180, attack=0.002, decay=0.35, vol=0.5),
    ],
    # Two taiko strikes, the second the heavier.
    "dodon": lambda: [
        taiko(vol=0.6, length=0.4),
        at(0.17, taiko(vol=1.0, length=1.1, pitch=0.95)),
    ],
    # Sparkle: quick high chimes twinkling upward with a shimmer.
    "hikari": lambda: [
        echo(mix(sequence(0.05, [bell(note(n), 0.5, ratio=3.0, index=0.7, decay=0.12,
                                      vol=0.6 + 0.1 * k)
                                 for k, n in enumerate(("E6", "G#6", "B6", "E7", "G#7"))])),
             delay=0.09, feedback=0.45, repeats=5),
        noise(1.0, highpass=7000, attack=0.15, decay=0.3, vol=0.12, flutter=30),
    ],
    # A cute little hop upward.
    "pyo": lambda: [
        tone((450, 1700), 0.13, wave="sine", attack=0.003, release=0.03),
    ],
    # A spring: a wobbling boing whose wobble dies away.
    "biyoyon": lambda: [
        tone([(0.0, 180), (0.05, 330), (0.9, 260)], 0.9, wave="triangle", attack=0.004,
             decay=0.35, release=0.08, vibrato=(11.0, 5.0, 0.45)),
    ],
    # Running away: scurrying feet speeding off, with a whoosh.
    "nigeru": lambda: [
        [at(0.065 * k - 0.001 * k * k, blip(note("E5") * (1.0 if k % 2 else 0.84), 0.05,
                                            wave="triangle", vol=1.0 - 0.07 * k))
         for k in range(11)],
        whoosh(0.7, 500, 2500, vol=0.35),
    ],
    # A comic bonk on the head: woodblock "po", then the hollow "kan".
    "pokan": lambda: [
        partials(620, 0.15, (1.0, 2.3), (0.03, 0.012), vol=0.8),
        at(0.09, partials(930, 0.5, (1.0, 2.76, 4.1), (0.12, 0.05, 0.02))),
    ],
    # Tossing something away: a flick of air and an up-down whistle.
    "poii": lambda: [
        whoosh(0.22, 900, 3500, vol=0.5, q=1.0),
        tone([(0.0, 700), (0.12, 1900), (0.3, 1300)], 0.3, wave="sine", attack=0.01,
             release=0.1, vol=0.8),
    ],
    # A sharp smack.
    "bisi": lambda: [
        noise(0.12, highpass=1800, attack=0.0003, decay=0.015, vol=1.0),
        tone((2200, 700), 0.05, wave="triangle", attack=0.0005, decay=0.012, vol=0.5),
        noise(0.08, lowpass=900, attack=0.0005, decay=0.02, vol=0.5),
    ],
    # A puff of smoke: soft noise swelling and a tone sinking away.
    "dor": lambda: [
        noise(0.8, band=[(0.0, 2500), (0.8, 400)], q=0.8, attack=0.03, decay=0.25, vol=1.0),
        tone((320, 70), 0.7, wave="triangle", attack=0.02, decay=0.25, vol=0.6),
    ],
    # A blade drawn: a metallic scrape rising into a ring.
    "syakin": lambda: [
        noise(0.18, band=[(0.0, 3000), (0.18, 8000)], q=2.0, attack=0.08, release=0.03,
              vol=0.7),
        at(0.14, bell(2600, 0.9, ratio=1.41, index=2.5, decay=0.25, vol=0.8)),
        at(0.14, bell(3900, 0.6, ratio=1.41, index=1.5, decay=0.15, vol=0.4)),
    ],
    # A flurry of slashes, the last the strongest.
    "renkiri": lambda: [
        [at(0.12 * k, [whoosh(0.11, 1500, 6000, vol=0.6 + 0.15 * k, q=1.5),
                       at(0.05, bell(3000 + 400 * k, 0.2, ratio=1.41, index=1.5,
                                     decay=0.05, vol=0.3))])
         for k in range(4)],
        at(0.41, bell(2900, 0.6, ratio=1.41, index=2.0, decay=0.18, vol=0.45)),
    ],
    # A bang: a sharp crack with a short rumbling tail. The crack rings a little longer than
    # its first spike, so that the bang is as loud as the other effects without clipping.
    "paan": lambda: [
        noise(0.9, attack=0.0003, decay=0.16, vol=1.0, lowpass=7000),
        noise(0.9, lowpass=400, attack=0.001, decay=0.18, vol=0.6),
        drum((200, 60), 0.3, decay=0.06, click=0.0, vol=0.4),
    ],
    # A quick swish.
    "ssyu": lambda: [
        noise(0.25, band=[(0.0, 1200), (0.25, 5500)], q=1.3, attack=0.09, decay=0.05,
              release=0.06),
    ],
    # A heavy swing through the air.
    "bun": lambda: [
        whoosh(0.35, 250, 1000, vol=1.0, q=1.2),
        tone([(0.0, 90), (0.17, 140), (0.35, 90)], 0.35, wave="triangle", attack=0.12,
             release=0.15, vol=0.3),
    ],
    # A stamp or slam: short and solid.
    "dan": lambda: [
        drum([(0.0, 160), (0.05, 70), (0.35, 55)], 0.35, decay=0.07, click=0.8, vol=1.0,
             noise_decay=0.015, noise_lowpass=2500),
    ],
    # A latch snapping to, with a little rattle.
    "kasya": lambda: [
        noise(0.03, band=4200, q=3.0, attack=0.0003, decay=0.005, vol=1.0),
        at(0.05, noise(0.17, band=3000, q=1.0, attack=0.005, decay=0.05, vol=0.6, flutter=60)),
        at(0.05, bell(2100, 0.15, ratio=2.3, index=1.0, decay=0.03, vol=0.4)),
    ],
    # A page flip: a short rustle of paper.
    "pera": lambda: [
        noise(0.22, band=[(0.0, 2000), (0.22, 4500)], q=0.8, attack=0.04, decay=0.06,
              release=0.05, flutter=45),
        noise(0.05, highpass=3000, attack=0.001, decay=0.01, vol=0.5),
    ],
    # Metal struck hard: a bright clang ringing out.
    "kan": lambda: [
        partials(880, 1.8, (1.0, 2.76, 5.4, 8.93), (0.5, 0.3, 0.15, 0.06), release=0.4),
        noise(0.03, highpass=3000, attack=0.0003, decay=0.004, vol=0.6),
    ],
}
