/*
 * Synthesises sound effects from tones and filtered noise, as a table that pairs an output path
 * and a loop flag with a function that renders the sound. Small voices such as chime(), tick(),
 * thud() and whoosh() add layers to a Buffer, and the recipes in makeEffects() stack them at
 * chosen times. For loops, drone() and tremolo() fit their waves to the loop length and noiseBed()
 * cross-fades its ends. Filters and tremolo change what is already in the buffer, so their place
 * in a recipe matters. Building the table renders nothing; that happens when a caller runs an
 * entry with its Rng.
 */
#include "effects.h"

#include <cmath>

namespace sfxgen {

namespace {

// A bell-like chime (FM with an inharmonic ratio gives the shine).
void chime(Buffer& b, double t, double midi, double amp, double decay = 5, double length = 0.8) {
  // A ratio of 3.5 puts the first sidebands at 2.5 and 4.5 times the note, between its harmonics,
  // which the ear takes for struck metal.
  Tone c{.f0 = b.fit(midiHz(midi)), .amp = amp, .attack = 0.003, .decay = decay, .release = 0.05,
         .fmRatio = 3.5, .fmIndex = 1.2};
  b.tone(t, length, c);
  // The octave above has a quarter of the level, decays 1.8 times as fast and stops at 60 percent
  // of the length, so the brightness goes first and the plain note is left.
  Tone over{.f0 = b.fit(midiHz(midi + 12)), .amp = amp * 0.25, .attack = 0.002, .decay = decay * 1.8, .release = 0.05};
  b.tone(t, length * 0.6, over);
}

// Notes one after another, `gap` seconds apart.
void arpeggio(Buffer& b, double t, double gap, std::initializer_list<double> notes, double amp, double decay = 5,
              double length = 0.8) {
  // Notes overlap, since each rings for the full length whatever the gap. The last one ends at t +
  // (count - 1) * gap + length, which is the figure to compare with the buffer: four notes 0.12 s
  // apart, each 1.1 s long, end at 1.46 s.
  for (double n : notes) {
    chime(b, t, n, amp, decay, length);
    t += gap;
  }
}

// A crisp mechanical tick: a bright noise snap with a short metallic ring.
void tick(Buffer& b, double t, double hz, double amp, Rng& rng, double length = 0.04) {
  // The noise cutoff follows the pitch, so a higher tick also gets a thinner snap: 2600 Hz keeps
  // the noise above 2080 Hz.
  b.noise(t, 0.006, Noise{.amp = amp, .attack = 0.0003, .decay = 400, .release = 0.002, .highpass = hz * 0.8}, rng);
  b.tone(t, length, Tone{.f0 = hz, .amp = amp * 0.5, .attack = 0.0005, .decay = 90, .release = 0.005,
                         .fmRatio = 1.41, .fmIndex = 0.8});
}

// A dull tick: lowpassed, shorter ring, lower.
void dullTick(Buffer& b, double t, double hz, double amp, Rng& rng) {
  // Here the cutoff is an upper limit an octave above the ring. A 300 Hz tick keeps its noise
  // below about 600 Hz and sounds blunt.
  b.noise(t, 0.012, Noise{.amp = amp, .attack = 0.0005, .decay = 250, .release = 0.003, .lowpass = hz * 2}, rng);
  b.tone(t, 0.05, Tone{.f0 = hz, .amp = amp * 0.6, .attack = 0.0008, .decay = 70, .release = 0.008});
}

// A low falling thud, slightly detuned.
void thud(Buffer& b, double t, double f0, double f1, double amp, double length, Rng& rng) {
  // This tone and the next lie 3 percent apart all the way down, so they beat slowly. From 190 Hz
  // the second starts at 195.7 Hz, a beat of nearly 6 per second that slows as both fall.
  b.tone(t, length, Tone{.f0 = f0, .f1 = f1, .amp = amp, .attack = 0.002, .decay = 6, .release = 0.03});
  b.tone(t, length, Tone{.f0 = f0 * 1.03, .f1 = f1 * 1.03, .amp = amp * 0.5, .attack = 0.002, .decay = 7, .release = 0.03});
  // The first 80 ms carry low noise for the impact; after that the tones are alone.
  b.noise(t, 0.08, Noise{.amp = amp * 0.4, .attack = 0.001, .decay = 40, .release = 0.01, .lowpass = 500}, rng);
}

// A noise whoosh whose colour sweeps from lo to hi Hz.
void whoosh(Buffer& b, double t, double length, double lo, double hi, double amp, Rng& rng) {
  // Attack and release scale with the length and take 95 percent of it, so the sound swells and
  // fades with hardly any hold. For 0.38 s that is 0.19 s up and 0.171 s down.
  b.noise(t, length, Noise{.amp = amp, .attack = length * 0.5, .decay = 2, .release = length * 0.45,
                           .lowpass = lo, .highpass = 120, .sweepTo = hi}, rng);
}

// A steady tone over the whole loop (its frequency fitted to the loop length). Each frequency gets
// its own starting phase, so the edges of stacked waves do not all meet at the loop point.
void drone(Buffer& b, double hz, double amp, Wave w, double vibHz = 0, double vibDepth = 0) {
  // Scaling by the golden ratio's fraction spreads the phases even for related pitches: 220 Hz
  // starts at about 0.967 of a cycle and 440 Hz at about 0.935. It depends on hz alone, so a
  // rebuild gives the same wave.
  double phase = hz * 0.6180339887;
  // Attack, decay and release are zero because an envelope would be heard as a dip at each repeat.
  // The vibrato is fitted as well, or the pitch would jump at the loop point; zero skips the fit
  // so that it still means no vibrato.
  b.tone(0, b.seconds(), Tone{.f0 = b.fit(hz), .amp = amp, .attack = 0, .decay = 0, .release = 0, .wave = w,
                              .vibratoHz = vibHz ? b.fit(vibHz) : 0, .vibratoDepth = vibDepth,
                              .phase = phase - std::floor(phase)});
}

// Noise over the whole loop. The noise runs on a little past the end, and that continuation is
// cross-faded into the start, so the end flows into the start without a seam.
void noiseBed(Buffer& b, double amp, double lowpass, double highpass, Rng& rng) {
  constexpr double kOverlap = 0.05;
  // The noise is made in a separate, longer, non-looping buffer, so the extra 50 ms exists as a
  // real continuation of the same filtered noise.
  Buffer pass(b.seconds() + kOverlap, 1, false);
  pass.noise(0, pass.seconds(), Noise{.amp = amp, .attack = 0, .decay = 0, .release = 0, .lowpass = lowpass,
                                      .highpass = highpass}, rng);
  const auto& p = pass.samples();
  // n is the loop length and x the overlap, both in frames. The fade reads p[n + i] for i below x,
  // so pass must hold all n + x frames.
  const int64_t n = b.frames(), x = pass.frames() - n;
  for (int64_t i = 0; i < n; ++i) {
    float v = p[size_t(i)];
    if (i < x) {
      // At i = 0 the weight is 0 and the output is exactly p[n], the sample that follows the
      // loop's last one, p[n - 1]. By i = x the weight has reached 1 and the start of the noise
      // plays unmixed.
      float w = float(i) / float(x);
      v = v * w + p[size_t(n + i)] * (1 - w);
    }
    // Adding rather than assigning keeps the layers already in b.
    b.add(i, 0, v);
  }
}

// Multiplies the buffer by a slow wave (tremolo), fitted to the loop.
void tremolo(Buffer& b, double hz, double depth) {
  // The gain swings between 1 and 1 - depth: a depth of 0.7 goes down to 0.3. It is 1 at frame 0,
  // and whole cycles bring it back there at the end of the loop. Indexing samples by frame relies
  // on the single channel that oneShot() and loopOf() give.
  double f = b.fit(hz);
  auto& s = b.samples();
  for (int64_t i = 0; i < b.frames(); ++i) {
    s[size_t(i)] *= float(1 - depth * 0.5 * (1 - std::cos(6.283185307179586 * f * double(i) / kRate)));
  }
}

// The last constructor argument marks a loop. It has to agree with the flag in the table, so one()
// recipes start from oneShot() and loop() recipes from loopOf().
Buffer oneShot(double seconds) { return Buffer(seconds, 1, false); }
Buffer loopOf(double seconds) { return Buffer(seconds, 1, true); }

Buffer bongo(double hz, Rng& r) {
  Buffer b = oneShot(0.4);
  // The pitch drops from 1.5 times hz to hz, like a skin settling after the stroke: the 160 Hz
  // drum starts at 240 Hz. The overtone and the noise below die much sooner and give only the
  // slap.
  b.tone(0, 0.4, Tone{.f0 = hz * 1.5, .f1 = hz, .amp = 0.9, .attack = 0.001, .decay = 11, .release = 0.05});
  b.tone(0, 0.2, Tone{.f0 = hz * 2.3, .amp = 0.2, .attack = 0.001, .decay = 25, .release = 0.03});
  b.noise(0, 0.02, Noise{.amp = 0.4, .attack = 0.0005, .decay = 150, .release = 0.005, .lowpass = 3000}, r);
  return b;
}

Buffer crunch(double lowpass, int grains, Rng& r) {
  Buffer b = oneShot(0.35);
  for (int g = 0; g < grains; ++g) {
    // The random shift is smaller than the 12 ms spacing, so grains vary in rhythm but keep their
    // order.
    double t = 0.012 * g + 0.01 * r.uni();
    // Each grain is 0.08 quieter than the one before. The level would reach zero at g = 10; the
    // table asks for at most 5 grains, so the lowest is 0.48.
    b.noise(t, 0.09, Noise{.amp = 0.8 - 0.08 * g, .attack = 0.001, .decay = 35, .release = 0.02,
                           .lowpass = lowpass * (0.7 + 0.6 * r.uni()), .highpass = 200}, r);
  }
  thud(b, 0, 140, 80, 0.5, 0.25, r);
  return b;
}

// A short voiced grunt: a buzzy tone that falls, softened to a vowel-like colour.
Buffer grunt(double hz, double colour, double length, Rng& r) {
  Buffer b = oneShot(length);
  b.tone(0, length, Tone{.f0 = hz * 1.15, .f1 = hz * 0.8, .amp = 0.7, .attack = 0.03, .decay = 3, .release = 0.08,
                         .wave = Wave::Saw, .vibratoHz = 7, .vibratoDepth = 0.02});
  // A faint tone near the colour frequency stands in for a vowel resonance and slides down with
  // the voice.
  b.tone(0, length, Tone{.f0 = colour, .f1 = colour * 0.85, .amp = 0.12, .attack = 0.03, .decay = 5, .release = 0.08});
  b.noise(0, length * 0.6, Noise{.amp = 0.12, .attack = 0.01, .decay = 8, .release = 0.05, .lowpass = colour * 1.5}, r);
  // Filtering comes last so that it rounds off the saw's upper harmonics together with the breath
  // noise.
  b.lowpass(colour);
  return b;
}

Buffer laserLoop(double hz, double vibHz, double seconds, Wave w) {
  Buffer b = loopOf(seconds);
  // The second drone is 0.7 percent sharp for a slow beat. As both are fitted to the loop, the
  // beat closes too: 110 Hz makes 165 cycles in 1.5 s, while 110.77 Hz would make 166.155 and has
  // to be moved to a whole count.
  drone(b, hz, 0.5, w, vibHz, 0.03);
  drone(b, hz * 1.007, 0.3, w, vibHz, 0.03);
  drone(b, hz * 2, 0.15, Wave::Sine);
  b.lowpass(2500);
  return b;
}

std::vector<Effect> makeEffects() {
  std::vector<Effect> e;
  // The two helpers differ in the flag they store. The function is kept for later, so a recipe
  // must not hold references to locals of makeEffects().
  auto one = [&](const char* p, std::function<Buffer(Rng&)> f) { e.push_back({p, false, std::move(f)}); };
  auto loop = [&](const char* p, std::function<Buffer(Rng&)> f) { e.push_back({p, true, std::move(f)}); };

  // Balls.
  one("game/ball/good_hit.ogg", [](Rng&) { Buffer b = oneShot(0.8); arpeggio(b, 0, 0.05, {84, 88, 91}, 0.5); return b; });
  one("game/ball/bad_hit.ogg", [](Rng& r) { Buffer b = oneShot(0.5); thud(b, 0, 190, 70, 0.8, 0.5, r); return b; });
  one("game/ball/ball_plop.ogg", [](Rng&) {
    Buffer b = oneShot(0.12);
    b.tone(0, 0.12, Tone{.f0 = 620, .f1 = 260, .amp = 0.8, .attack = 0.002, .decay = 25, .release = 0.02});
    return b;
  });
  one("game/ball/ball_bonushits.ogg", [](Rng&) { Buffer b = oneShot(1.0); arpeggio(b, 0, 0.06, {79, 81, 84, 88, 91, 96}, 0.4); return b; });
  // Two notes seven semitones apart, a fifth, the second ending at 0.69 s.
  one("game/ball/gracenohit.ogg", [](Rng&) { Buffer b = oneShot(0.7); arpeggio(b, 0, 0.09, {76, 83}, 0.4, 4, 0.6); return b; });
  loop("game/ball/ball_interfloop.ogg", [](Rng& r) {
    Buffer b = loopOf(2.0);
    // In a 2 s loop 220 and 223 Hz make 440 and 446 whole cycles, so neither needs shifting and
    // their 3 Hz beat runs exactly six times per loop.
    drone(b, 220, 0.4, Wave::Sine);
    drone(b, 223, 0.4, Wave::Sine);  // beats against the first
    drone(b, 440, 0.1, Wave::Triangle);
    noiseBed(b, 0.05, 1500, 200, r);
    return b;
  });
  one("game/ball/bad_spark.ogg", [](Rng& r) {
    Buffer b = oneShot(0.35);
    // Four bursts at 0.7, 0.58, 0.46 and 0.34, a little unevenly spaced so they crackle instead of
    // ticking.
    for (int i = 0; i < 4; ++i)
      b.noise(0.04 * i + 0.015 * r.uni(), 0.05, Noise{.amp = 0.7 - 0.12 * i, .attack = 0.0005, .decay = 80, .release = 0.01, .highpass = 2500}, r);
    b.tone(0, 0.3, Tone{.f0 = 900, .f1 = 200, .amp = 0.3, .attack = 0.001, .decay = 10, .release = 0.03, .wave = Wave::Saw});
    return b;
  });
  loop("game/ball/bad_rayflyloop.ogg", [](Rng&) { return laserLoop(110, 5, 1.5, Wave::Saw); });
  loop("game/ball/bad_rayactionloop.ogg", [](Rng& r) {
    Buffer b = loopOf(1.5);
    drone(b, 80, 0.35, Wave::Saw);
    noiseBed(b, 0.35, 4000, 1500, r);
    // Applied after both layers so that hum and hiss pulse together. 9 Hz over 1.5 s would be 13.5
    // cycles and end at the wrong point of the wave, so the fit inside tremolo() matters here.
    tremolo(b, 9, 0.7);
    return b;
  });
  one("game/ball/good_launch.ogg", [](Rng& r) {
    Buffer b = oneShot(0.4);
    // The noise cutoff and the tone below both climb, which makes the two read as one upward
    // launch.
    whoosh(b, 0, 0.38, 500, 6000, 0.5, r);
    b.tone(0, 0.35, Tone{.f0 = 400, .f1 = 1200, .amp = 0.35, .attack = 0.05, .decay = 3, .release = 0.1});
    return b;
  });
  loop("game/ball/good_flyloop.ogg", [](Rng&) {
    Buffer b = loopOf(1.2);
    // The three drones stand in the ratio 2 : 3 : 1, an octave and a fifth over 660 Hz, so they
    // fuse into one airy note. All three make whole cycles in 1.2 s.
    drone(b, 1320, 0.3, Wave::Sine, 5, 0.004);
    drone(b, 1980, 0.2, Wave::Sine, 7, 0.004);
    drone(b, 660, 0.2, Wave::Triangle);
    tremolo(b, 10, 0.5);
    return b;
  });

  // Level start, end and the moment before the end.
  one("game/level/GP06_start_01.ogg", [](Rng&) {
    Buffer b = oneShot(1.5);
    // The last note ends at 1.46 s, just inside the buffer; a wider gap or a longer ring needs a
    // longer buffer.
    arpeggio(b, 0, 0.12, {72, 76, 79, 84}, 0.45, 3, 1.1);
    return b;
  });
  one("game/level/GP06_win_01.ogg", [](Rng&) {
    Buffer b = oneShot(2.3);
    arpeggio(b, 0, 0.1, {72, 74, 76, 79, 81, 84}, 0.35, 3, 1.0);
    // The run starts its last note at 0.5 s, then the chord enters at 0.7 s and rings 1.6 s,
    // ending exactly with the 2.3 s buffer.
    for (double n : {84.0, 88.0, 91.0, 96.0}) chime(b, 0.7, n, 0.3, 1.8, 1.6);
    return b;
  });
  one("game/level/GP06_lose_01.ogg", [](Rng& r) {
    Buffer b = oneShot(1.9);
    double t = 0;
    // A minor chord taken downwards. Notes start 0.3 s apart but last 0.6 s, so each hangs over
    // half of the next; each sags by half a semitone while its 1 percent sharp partner stays put,
    // which sours it.
    for (double n : {67.0, 63.0, 60.0}) {
      b.tone(t, 0.6, Tone{.f0 = midiHz(n), .f1 = midiHz(n - 0.5), .amp = 0.4, .attack = 0.01, .decay = 3, .release = 0.1, .wave = Wave::Triangle});
      b.tone(t, 0.6, Tone{.f0 = midiHz(n) * 1.01, .amp = 0.2, .attack = 0.01, .decay = 3, .release = 0.1, .wave = Wave::Triangle});
      t += 0.3;
    }
    // Enters at 0.9 s, halfway through the last note, and ends at 1.8 s.
    thud(b, 0.9, 110, 45, 0.8, 0.9, r);
    return b;
  });
  one("game/level/prefinish_good.ogg", [](Rng& r) {
    Buffer b = oneShot(1.0);
    whoosh(b, 0, 0.9, 800, 8000, 0.3, r);
    // Rises one octave without decay, with long fades at both ends, so it swells towards the
    // chime. The chime starts at 0.6 s and ends with the buffer.
    b.tone(0, 0.95, Tone{.f0 = midiHz(72), .f1 = midiHz(84), .amp = 0.3, .attack = 0.4, .decay = 0, .release = 0.4, .fmRatio = 2, .fmIndex = 0.6});
    chime(b, 0.6, 91, 0.3, 5, 0.4);
    return b;
  });
  one("game/level/prefinish_bad.ogg", [](Rng& r) {
    Buffer b = oneShot(1.0);
    // Falls two octaves while the noise cutoff closes from 1200 to 200 Hz, so pitch and brightness
    // sink together.
    b.tone(0, 1.0, Tone{.f0 = 220, .f1 = 55, .amp = 0.5, .attack = 0.2, .decay = 1, .release = 0.3, .wave = Wave::Saw});
    b.noise(0, 1.0, Noise{.amp = 0.3, .attack = 0.3, .decay = 1, .release = 0.3, .lowpass = 1200, .sweepTo = 200}, r);
    b.lowpass(1500);
    return b;
  });

  // Hits on the mask: drums, crunches and grunts.
  const double bongoHz[7] = {160, 185, 210, 240, 275, 310, 350};
  for (int i = 0; i < 7; ++i) {
    double hz = bongoHz[i];
    // hz is captured by value because the function runs after this loop has ended. File numbers
    // start at 1, the index at 0.
    e.push_back({"game/maskhit/bongo" + std::to_string(i + 1) + ".ogg", false, [hz](Rng& r) { return bongo(hz, r); }});
  }
  for (int i = 0; i < 5; ++i) {
    double lp = 1500 + 600 * i;
    // Gives 3, 4, 5, 3, 4 grains, while the cutoff climbs from 1500 to 3900 Hz; crunches with
    // equal grain counts still differ in brightness.
    int grains = 3 + i % 3;
    e.push_back({"game/maskhit/crunch" + std::to_string(i + 1) + ".ogg", false, [lp, grains](Rng& r) { return crunch(lp, grains, r); }});
  }
  for (int i = 0; i < 7; ++i) {
    // Pitch rises from 92 to 134 Hz. Colour repeats every four and length every three, so no two
    // of the seven share both.
    double hz = 92 + 7 * i, colour = 650 + 60 * (i % 4), len = 0.35 + 0.04 * (i % 3);
    e.push_back({"game/maskhit/grunt" + std::to_string(i + 1) + ".ogg", false, [=](Rng& r) { return grunt(hz, colour, len, r); }});
  }
  for (int i = 0; i < 6; ++i) {
    // Colour and length both repeat every three here, so grunts i and i + 3 differ in pitch alone:
    // 190 and 232 Hz for the first pair.
    double hz = 190 + 14 * i, colour = 1100 + 90 * (i % 3), len = 0.3 + 0.04 * (i % 3);
    e.push_back({"game/maskhit/gruntf" + std::to_string(i + 1) + ".ogg", false, [=](Rng& r) { return grunt(hz, colour, len, r); }});
  }

  // Mask attacks.
  one("game/mat/colorchange/startfx.ogg", [](Rng&) {
    Buffer b = oneShot(0.8);
    b.tone(0, 0.8, Tone{.f0 = 300, .f1 = 900, .amp = 0.5, .attack = 0.1, .decay = 2, .release = 0.2, .fmRatio = 1.5, .fmIndex = 2});
    arpeggio(b, 0.3, 0.07, {88, 91, 93}, 0.2, 6, 0.45);
    return b;
  });
  one("game/mat/colorchange/biglock.ogg", [](Rng& r) {
    Buffer b = oneShot(0.5);
    b.tone(0, 0.5, Tone{.f0 = 200, .amp = 0.6, .attack = 0.001, .decay = 9, .release = 0.05, .fmRatio = 1.41, .fmIndex = 3});
    thud(b, 0, 120, 60, 0.6, 0.4, r);
    return b;
  });
  one("game/mat/colorchange/blipblip.ogg", [](Rng&) {
    Buffer b = oneShot(0.25);
    // Two blips a fifth apart with 30 ms of silence between them. The filter follows both,
    // softening the square edges alike.
    b.tone(0, 0.07, Tone{.f0 = 880, .amp = 0.6, .attack = 0.002, .decay = 20, .release = 0.01, .wave = Wave::SoftSquare});
    b.tone(0.1, 0.07, Tone{.f0 = 1320, .amp = 0.6, .attack = 0.002, .decay = 20, .release = 0.01, .wave = Wave::SoftSquare});
    b.lowpass(4000);
    return b;
  });
  one("game/mat/colorchange/dochange.ogg", [](Rng& r) {
    Buffer b = oneShot(0.6);
    whoosh(b, 0, 0.35, 700, 5000, 0.4, r);
    // Starts 0.1 s in, under the whoosh, and outlasts it, so the new note seems to come out of the
    // sweep.
    b.tone(0.1, 0.5, Tone{.f0 = 660, .f1 = 990, .amp = 0.4, .attack = 0.01, .decay = 5, .release = 0.1, .fmRatio = 2, .fmIndex = 1});
    return b;
  });
  one("game/mat/ghost/magh_spookyback.ogg", [](Rng& r) {
    // As long as an effect may be: a second play joins it 5 s in, from 1.3 s into it.
    Buffer b = oneShot(3.9);
    // Both attacks are over by 1.0 s and the release starts at 2.4 s, so a play that joins at 1.3
    // s comes in at the held level. The second tone starts 4 Hz above this one and ends 5 Hz below
    // it; they cross on the way, and the beating slows and returns.
    b.tone(0, 3.9, Tone{.f0 = 330, .f1 = 300, .amp = 0.4, .attack = 0.8, .decay = 0, .release = 1.5, .vibratoHz = 4, .vibratoDepth = 0.03});
    b.tone(0, 3.9, Tone{.f0 = 334, .f1 = 295, .amp = 0.3, .attack = 1.0, .decay = 0, .release = 1.5, .vibratoHz = 3, .vibratoDepth = 0.04});
    b.noise(0, 3.9, Noise{.amp = 0.12, .attack = 1.0, .decay = 0, .release = 1.5, .lowpass = 900, .highpass = 300}, r);
    return b;
  });
  one("game/mat/linkswitches/mali_ping.ogg", [](Rng&) {
    Buffer b = oneShot(0.6);
    b.tone(0, 0.6, Tone{.f0 = 1500, .amp = 0.6, .attack = 0.001, .decay = 7, .release = 0.05, .fmRatio = 2.76, .fmIndex = 1.5});
    return b;
  });
  loop("game/mat/linkswitches/mali_loop.ogg", [](Rng&) {
    Buffer b = loopOf(1.0);
    drone(b, 120, 0.4, Wave::SoftSquare);
    drone(b, 240, 0.2, Wave::Sine);
    // The filter precedes the tremolo, so it shapes the tone and leaves the pulsing as it is.
    b.lowpass(1200);
    tremolo(b, 4, 0.5);
    return b;
  });
  one("game/mat/lockswitch/mals_start.ogg", [](Rng&) {
    Buffer b = oneShot(0.5);
    b.tone(0, 0.5, Tone{.f0 = 800, .f1 = 300, .amp = 0.6, .attack = 0.005, .decay = 4, .release = 0.08, .fmRatio = 1.5, .fmIndex = 1.5});
    return b;
  });
  one("game/mat/lockswitch/mals_lock.ogg", [](Rng& r) {
    Buffer b = oneShot(0.3);
    // The click leads the thud by 5 ms so that its sharp edge is heard before the low body covers
    // it.
    tick(b, 0, 1800, 0.6, r, 0.06);
    thud(b, 0.005, 150, 80, 0.6, 0.25, r);
    return b;
  });
  loop("game/mat/lockswitch/mals_loop.ogg", [](Rng& r) {
    Buffer b = loopOf(1.0);
    // Eight ticks 0.125 s apart. The last ends at 0.925 s, before the loop point, and the pause
    // after it equals the others, so the beat stays even across repeats.
    for (int i = 0; i < 8; ++i) dullTick(b, i / 8.0, 900, 0.4, r);
    drone(b, 90, 0.2, Wave::Triangle);
    return b;
  });
  one("game/mat/move/mamo_takeball.ogg", [](Rng& r) {
    Buffer b = oneShot(0.3);
    // The rise from 400 to 1000 Hz is the mirror of the fall in mamo_leaveball; the rest matches,
    // so change the two together to keep them a pair.
    b.tone(0, 0.25, Tone{.f0 = 400, .f1 = 1000, .amp = 0.6, .attack = 0.005, .decay = 6, .release = 0.05, .wave = Wave::Triangle});
    b.noise(0, 0.1, Noise{.amp = 0.2, .attack = 0.002, .decay = 30, .release = 0.02, .lowpass = 3000}, r);
    return b;
  });
  one("game/mat/move/mamo_leaveball.ogg", [](Rng& r) {
    Buffer b = oneShot(0.3);
    b.tone(0, 0.25, Tone{.f0 = 1000, .f1 = 400, .amp = 0.6, .attack = 0.005, .decay = 6, .release = 0.05, .wave = Wave::Triangle});
    b.noise(0, 0.1, Noise{.amp = 0.2, .attack = 0.002, .decay = 30, .release = 0.02, .lowpass = 3000}, r);
    return b;
  });
  loop("game/mat/move/mamo_laserloop.ogg", [](Rng&) { return laserLoop(220, 6, 1.0, Wave::Saw); });
  loop("game/mat/move/mamo_rotorloop.ogg", [](Rng& r) {
    Buffer b = loopOf(1.0);
    noiseBed(b, 0.5, 900, 100, r);
    drone(b, 70, 0.3, Wave::Triangle);
    // A depth of 0.8 drops the gain to 0.2 twelve times a second, which chops noise and hum into
    // blades.
    tremolo(b, 12, 0.8);
    return b;
  });
  one("game/mat/multihit/mamu_breath.ogg", [](Rng& r) {
    Buffer b = oneShot(0.9);
    b.noise(0, 0.9, Noise{.amp = 0.6, .attack = 0.35, .decay = 1, .release = 0.4, .lowpass = 1200, .highpass = 150}, r);
    return b;
  });
  one("game/mat/multihit/mamu_hit.ogg", [](Rng& r) {
    Buffer b = oneShot(0.35);
    thud(b, 0, 160, 60, 0.7, 0.35, r);
    // Noise above 1500 Hz gives the blow an edge that the low thud lacks.
    b.noise(0, 0.04, Noise{.amp = 0.5, .attack = 0.0005, .decay = 90, .release = 0.01, .highpass = 1500}, r);
    return b;
  });
  one("game/mat/shield/mash_shield.ogg", [](Rng&) {
    Buffer b = oneShot(0.8);
    b.tone(0, 0.8, Tone{.f0 = 500, .f1 = 700, .amp = 0.5, .attack = 0.05, .decay = 3, .release = 0.2, .fmRatio = 2, .fmIndex = 1.2});
    b.tone(0.05, 0.7, Tone{.f0 = 2000, .amp = 0.15, .attack = 0.1, .decay = 3, .release = 0.2, .vibratoHz = 9, .vibratoDepth = 0.01});
    return b;
  });
  one("game/mat/smoke/masm_maskblow.ogg", [](Rng& r) {
    Buffer b = oneShot(1.2);
    b.noise(0, 1.2, Noise{.amp = 0.7, .attack = 0.15, .decay = 2.5, .release = 0.4, .lowpass = 1500, .highpass = 100, .sweepTo = 500}, r);
    return b;
  });
  loop("game/mat/smoke/masm_wind.ogg", [](Rng& r) {
    Buffer b = loopOf(4.0);
    noiseBed(b, 0.6, 600, 80, r);
    // Half a cycle per second needs a loop of at least 2 s; in 4 s it completes two swells, with
    // the gain between 0.4 and 1.
    tremolo(b, 0.5, 0.6);
    return b;
  });
  loop("game/mat/speed/masp_laserloop.ogg", [](Rng&) { return laserLoop(330, 6, 1.0, Wave::SoftSquare); });
  loop("game/mat/speed/masp_backloop.ogg", [](Rng&) {
    Buffer b = loopOf(2.0);
    drone(b, 55, 0.5, Wave::Saw);
    drone(b, 110, 0.2, Wave::Sine);
    b.lowpass(600);
    tremolo(b, 2, 0.6);
    return b;
  });
  one("game/mat/switchdir/masd_flash.ogg", [](Rng& r) {
    Buffer b = oneShot(0.4);
    b.noise(0, 0.12, Noise{.amp = 0.5, .attack = 0.001, .decay = 25, .release = 0.02, .highpass = 3000}, r);
    // With a ratio of 1 the sidebands fall on the tone's own harmonics, so the falling zap stays
    // clear rather than metallic.
    b.tone(0, 0.4, Tone{.f0 = 2000, .f1 = 400, .amp = 0.5, .attack = 0.002, .decay = 6, .release = 0.05, .fmRatio = 1, .fmIndex = 1});
    return b;
  });
  one("game/mat/stone/mast_start.ogg", [](Rng& r) {
    Buffer b = oneShot(0.6);
    b.noise(0, 0.6, Noise{.amp = 0.7, .attack = 0.05, .decay = 3, .release = 0.15, .lowpass = 400, .highpass = 40}, r);
    b.tone(0, 0.6, Tone{.f0 = 70, .f1 = 55, .amp = 0.4, .attack = 0.05, .decay = 3, .release = 0.15, .wave = Wave::Triangle});
    return b;
  });
  one("game/mat/stone/mast_launch.ogg", [](Rng& r) {
    Buffer b = oneShot(0.4);
    whoosh(b, 0, 0.38, 200, 1500, 0.6, r);
    return b;
  });
  one("game/mat/stone/mast_clack.ogg", [](Rng& r) {
    Buffer b = oneShot(0.2);
    dullTick(b, 0, 700, 0.7, r);
    b.tone(0, 0.15, Tone{.f0 = 420, .amp = 0.4, .attack = 0.001, .decay = 30, .release = 0.02, .fmRatio = 1.7, .fmIndex = 1});
    return b;
  });
  one("game/mat/stone/mast_ballsmoke.ogg", [](Rng& r) {
    Buffer b = oneShot(0.5);
    b.noise(0, 0.5, Noise{.amp = 0.6, .attack = 0.01, .decay = 7, .release = 0.1, .lowpass = 1500, .highpass = 100}, r);
    return b;
  });
  one("game/mat/unstable/maun_buzz.ogg", [](Rng&) {
    Buffer b = oneShot(0.5);
    // Vibrato at 30 Hz is too fast to follow as a wobble and is heard as roughness.
    b.tone(0, 0.5, Tone{.f0 = 150, .amp = 0.6, .attack = 0.01, .decay = 3, .release = 0.08, .wave = Wave::SoftSquare,
                        .vibratoHz = 30, .vibratoDepth = 0.05});
    b.lowpass(2000);
    return b;
  });
  loop("game/mat/unstable/maun_laserloop.ogg", [](Rng&) { return laserLoop(260, 5, 1.0, Wave::Triangle); });

  // Switches.
  one("game/switch/click_noswitchhere.ogg", [](Rng& r) {
    Buffer b = oneShot(0.09);
    dullTick(b, 0, 300, 0.7, r);
    return b;
  });
  // The start click is higher than the end click, 2600 against 1700 Hz, so the two can be told
  // apart by ear.
  one("game/switch/click_okstart.ogg", [](Rng& r) { Buffer b = oneShot(0.06); tick(b, 0, 2600, 0.7, r); return b; });
  one("game/switch/click_okend.ogg", [](Rng& r) { Buffer b = oneShot(0.06); tick(b, 0, 1700, 0.7, r); return b; });
  one("game/switch/click_busyswitch.ogg", [](Rng& r) {
    Buffer b = oneShot(0.16);
    // Two blunt ticks, the second lower and softer, set a busy switch apart from the single tick
    // for no switch.
    dullTick(b, 0, 600, 0.7, r);
    dullTick(b, 0.07, 560, 0.6, r);
    return b;
  });

  // Menus and widgets.
  one("gui/genbtn.ogg", [](Rng& r) {
    Buffer b = oneShot(0.07);
    b.tone(0, 0.07, Tone{.f0 = 1200, .f1 = 900, .amp = 0.6, .attack = 0.001, .decay = 45, .release = 0.01});
    b.noise(0, 0.01, Noise{.amp = 0.2, .attack = 0.0005, .decay = 200, .release = 0.003, .highpass = 2000}, r);
    return b;
  });
  one("gui/genbtn_down.ogg", [](Rng&) {
    Buffer b = oneShot(0.08);
    b.tone(0, 0.08, Tone{.f0 = 700, .f1 = 500, .amp = 0.6, .attack = 0.001, .decay = 40, .release = 0.01});
    return b;
  });
  one("gui/slider_on.ogg", [](Rng&) {
    Buffer b = oneShot(0.16);
    // The on and off sounds share this first note; on then goes up five semitones and off goes
    // down seven. The second note starts 10 ms before the first ends, so there is no gap.
    b.tone(0, 0.07, Tone{.f0 = midiHz(79), .amp = 0.5, .attack = 0.002, .decay = 25, .release = 0.01});
    b.tone(0.06, 0.1, Tone{.f0 = midiHz(84), .amp = 0.5, .attack = 0.002, .decay = 25, .release = 0.01});
    return b;
  });
  one("gui/slider_off.ogg", [](Rng&) {
    Buffer b = oneShot(0.16);
    b.tone(0, 0.07, Tone{.f0 = midiHz(79), .amp = 0.5, .attack = 0.002, .decay = 25, .release = 0.01});
    b.tone(0.06, 0.1, Tone{.f0 = midiHz(72), .amp = 0.5, .attack = 0.002, .decay = 25, .release = 0.01});
    return b;
  });
  one("gui/slider_move.ogg", [](Rng& r) { Buffer b = oneShot(0.03); tick(b, 0, 3200, 0.5, r, 0.025); return b; });
  one("gui/stars_star.ogg", [](Rng& r) {
    Buffer b = oneShot(0.9);
    arpeggio(b, 0, 0.04, {88, 95}, 0.45, 4, 0.85);
    b.noise(0, 0.4, Noise{.amp = 0.08, .attack = 0.01, .decay = 8, .release = 0.05, .highpass = 6000}, r);
    return b;
  });
  one("gui/stars_bestscore.ogg", [](Rng&) {
    Buffer b = oneShot(1.4);
    arpeggio(b, 0, 0.08, {79, 84, 88, 91, 96}, 0.35, 3, 1.0);
    return b;
  });
  loop("gui/stars_scoretick.ogg", [](Rng& r) {
    Buffer b = loopOf(0.5);
    // Pitch alternates between 3000 and 3150 Hz. An even number of ticks keeps the alternation
    // going over the loop point, and the last one ends at 0.48 s of 0.5.
    for (int i = 0; i < 10; ++i) tick(b, i * 0.05, 3000 + 150 * (i % 2), 0.5, r, 0.03);
    return b;
  });
  one("gui/charm_select.ogg", [](Rng&) { Buffer b = oneShot(0.55); arpeggio(b, 0, 0.05, {81, 88}, 0.45, 6, 0.5); return b; });
  one("gui/charm_magic.ogg", [](Rng& r) {
    Buffer b = oneShot(1.3);
    // Semitone steps of a major pentatonic scale, which has no semitone clashes, so random notes
    // that ring over one another still agree.
    const double scale[5] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 14; ++i) {
      // Some notes are raised an octave; the highest possible is 84 + 9 + 12 = 105.
      double note = 84 + scale[r.below(5)] + 12 * (r.below(3) == 0);
      chime(b, i * 0.06 + 0.02 * r.uni(), note, 0.2, 7, 0.4);
    }
    return b;
  });
  one("gui/map_select.ogg", [](Rng&) {
    Buffer b = oneShot(0.3);
    b.tone(0, 0.05, Tone{.f0 = 900, .f1 = 1300, .amp = 0.4, .attack = 0.002, .decay = 20, .release = 0.01});
    // Starts inside the short blip and ends at 0.3 s, exactly with the buffer.
    chime(b, 0.02, 86, 0.4, 10, 0.28);
    return b;
  });
  one("gui/map_go.ogg", [](Rng& r) {
    Buffer b = oneShot(0.9);
    whoosh(b, 0, 0.45, 600, 7000, 0.4, r);
    // The notes enter while the whoosh is already fading, so they stand out from the noise.
    arpeggio(b, 0.3, 0.07, {84, 91}, 0.4, 5, 0.6);
    return b;
  });
  one("gui/map_slide.ogg", [](Rng& r) {
    Buffer b = oneShot(0.35);
    whoosh(b, 0, 0.34, 1500, 4000, 0.5, r);
    return b;
  });
  one("gui/archiv_unlock.ogg", [](Rng&) {
    Buffer b = oneShot(1.3);
    arpeggio(b, 0, 0.09, {76, 79, 84, 88}, 0.35, 3, 1.0);
    // The top note comes in after the run has begun its last note at 0.27 s, and ends with the 1.3
    // s buffer.
    chime(b, 0.4, 96, 0.25, 3, 0.9);
    return b;
  });
  one("gui/spend_diamond.ogg", [](Rng&) { Buffer b = oneShot(0.55); arpeggio(b, 0, 0.07, {83, 88}, 0.45, 7, 0.48); return b; });
  one("gui/gui_noenergy.ogg", [](Rng&) {
    Buffer b = oneShot(0.5);
    b.tone(0, 0.2, Tone{.f0 = midiHz(64), .amp = 0.45, .attack = 0.005, .decay = 8, .release = 0.03, .wave = Wave::Triangle});
    b.tone(0.18, 0.3, Tone{.f0 = midiHz(59), .f1 = midiHz(57), .amp = 0.45, .attack = 0.005, .decay = 6, .release = 0.05, .wave = Wave::Triangle});
    // Holds its pitch, 1.2 percent sharp, while the tone above slides down two semitones, so the
    // two drift apart and the ending sounds sour.
    b.tone(0.18, 0.3, Tone{.f0 = midiHz(59) * 1.012, .amp = 0.2, .attack = 0.005, .decay = 6, .release = 0.05, .wave = Wave::Triangle});
    return b;
  });
  return e;
}

}  // namespace

const std::vector<Effect>& effects() {
  // Built on the first call and kept until the program ends, so references to the table and its
  // entries stay valid. The language makes this first call thread-safe.
  static const std::vector<Effect> all = makeEffects();
  return all;
}

}  // namespace sfxgen
