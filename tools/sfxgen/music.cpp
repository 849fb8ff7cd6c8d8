/*
 * Builds each song by adding voices into one looping stereo Buffer: a pad and a bass that follow
 * the chord list, a melody drawn from the song's seeded Rng, and optional hats. The voices work in
 * beats or bars converted to seconds, and only renderSong decides the tempo grid and the order of
 * the steps. Rendering reads shared constant tables and writes only to its own Buffer and Rng, so
 * several songs can render on different threads at once.
 */
#include "music.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {

// Music sits well below the effects.
const double kMusicPeak = db(-9);
const int kPentatonic[5] = {0, 2, 4, 7, 9};

// Semitones above the song's root, with the chord's own root first because bass reads chord[0]. vi
// starts at -3, below the key note, so code using these values must accept negatives.
const std::vector<int> I{0, 4, 7}, ii{2, 5, 9}, IV{5, 9, 12}, V{7, 11, 14}, vi{-3, 0, 4};

// The melody note nearest `note` that belongs to the chord (keeps strong beats consonant).
int nearestChordTone(int note, int root, const std::vector<int>& chord) {
  // Tries each chord tone in six octaves and keeps the first of equally near ones, because the
  // test is strict. With root 60 and chord {0, 4, 7}, note 62 is 2 away from both 60 and 64 and
  // becomes 60.
  int best = note, bestDist = 99;
  for (int c : chord) {
    for (int oct = -2; oct <= 3; ++oct) {
      int cand = root + c + 12 * oct;
      int d = std::abs(cand - note);
      if (d < bestDist) bestDist = d, best = cand;
    }
  }
  return best;
}

void pad(Buffer& b, const Song& s, double barSec) {
  // Whole division: bars should be a multiple of barsPerChord, or the bars left over get no pad.
  const int chordCount = s.bars / s.barsPerChord;
  for (int c = 0; c < chordCount; ++c) {
    const auto& chord = s.chords[size_t(c) % s.chords.size()];
    double start = c * s.barsPerChord * barSec;
    double len = s.barsPerChord * barSec + 0.8;  // rings into the next chord
    for (size_t k = 0; k < chord.size(); ++k) {
      double hz = midiHz(s.root - 12 + chord[k]);
      // Two slightly detuned copies, 0.15% below and above, sit left and right so the chord beats
      // slowly and sounds wide.
      for (int side = -1; side <= 1; side += 2) {
        b.tone(start, len, Tone{.f0 = hz * (1 + 0.0015 * side), .amp = 0.06, .attack = 0.7, .decay = 0.15,
                                .release = 0.9, .wave = Wave::Triangle, .pan = 0.35 * side});
      }
    }
  }
}

void bass(Buffer& b, const Song& s, double beatSec) {
  const int beats = s.bars * 4;
  for (int beat = 0; beat < beats; beat += 2) {
    int bar = beat / 4;
    const auto& chord = s.chords[size_t(bar / s.barsPerChord) % s.chords.size()];
    // Two octaves below the key, but a chord root under the key note is lifted one octave to keep
    // the bass audible: vi at root 60 gives 60 - 24 - 3 + 12 = 45 instead of 33.
    int note = s.root - 24 + chord[0] + (chord[0] < 0 ? 12 : 0);
    if (beat % 4 == 2 && (bar % 2) == 1) note += 7;  // a fifth now and then keeps it moving
    b.tone(beat * beatSec, beatSec * 1.9, Tone{.f0 = midiHz(note), .amp = 0.28, .attack = 0.015, .decay = 1.6,
                                               .release = 0.25, .wave = Wave::Sine});
    b.tone(beat * beatSec, beatSec * 1.2, Tone{.f0 = midiHz(note + 12), .amp = 0.05, .attack = 0.01, .decay = 3,
                                               .release = 0.2, .wave = Wave::Triangle});
  }
}

// A melody made of two-bar motifs: each four-bar phrase states a motif and answers it with a
// varied copy, so it sounds written rather than random.
void melody(Buffer& b, const Song& s, double beatSec, Rng& rng) {
  const int slotsPerBar = 8;  // eighth notes
  const double slotSec = beatSec / 2;
  const int motifSlots = 2 * slotsPerBar;
  std::vector<int> motif(motifSlots, -1);  // scale steps, -1 = rest
  auto newMotif = [&] {
    int step = 5 + rng.below(3);
    for (int i = 0; i < motifSlots; ++i) {
      bool strong = i % 4 == 0;
      // Slots on a beat pair (i % 4 == 0) are likelier to sound than the rest. At 0.9 notes a beat
      // that is 0.675 against 0.315.
      double p = s.notesPerBeat / 2 * (strong ? 1.5 : 0.7);
      if (rng.uni() < p) {
        step = std::clamp(step + rng.below(5) - 2, 0, 11);
        motif[size_t(i)] = step;
      } else {
        motif[size_t(i)] = -1;
      }
    }
    // A rest here is -1, so this also guarantees that the motif opens with a note.
    motif[0] = std::max(motif[0], 4);
  };
  for (int bar = 0; bar < s.bars; bar += 2) {
    bool answer = (bar / 2) % 2 == 1;
    if (!answer) newMotif();
    for (int i = 0; i < motifSlots; ++i) {
      int step = motif[size_t(i)];
      if (step < 0) continue;
      // Only the second bar of the answer moves, by at most one step, and the stored motif stays
      // as it was.
      if (answer && i >= motifSlots / 2) step = std::clamp(step + rng.below(3) - 1, 0, 11);
      int barHere = bar + i / slotsPerBar;
      const auto& chord = s.chords[size_t(barHere / s.barsPerChord) % s.chords.size()];
      // Steps count through the five-note scale and carry into octaves: step 7 is kPentatonic[2] +
      // 12 = 16 semitones.
      int note = s.root + 12 + kPentatonic[step % 5] + 12 * (step / 5);
      if (i % 4 == 0) note = nearestChordTone(note, s.root + 12, chord);
      // A note is held over the rests that follow it, up to four slots in all and never past the
      // motif's end.
      int len = 1;
      while (i + len < motifSlots && motif[size_t(i + len)] < 0 && len < 4) ++len;
      double start = (bar * slotsPerBar + i) * slotSec;
      b.tone(start, len * slotSec + 0.5, Tone{.f0 = midiHz(note), .amp = 0.16, .attack = 0.008, .decay = 2.2,
                                              .release = 0.3, .fmRatio = 1, .fmIndex = 0.7,
                                              .pan = (i % 2 ? 0.15 : -0.15)});
    }
  }
}

void hats(Buffer& b, const Song& s, double beatSec, Rng& rng) {
  for (int beat = 0; beat < s.bars * 4; ++beat) {
    b.noise((beat + 0.5) * beatSec, 0.05, Noise{.amp = 0.035, .attack = 0.001, .decay = 60, .release = 0.01,
                                                .highpass = 6000, .pan = 0.3}, rng);
  }
}

}  // namespace

const std::vector<Song>& songs() {
  static const std::vector<Song> all{
      {"music/menu_01_v2_2_01_82.ogg", 88, 24, 60, {I, vi, IV, V}, 2, 0.9, false, 101},
      {"music/gameplay_01_full_01_82.ogg", 96, 28, 62, {I, IV, vi, V}, 1, 1.2, true, 202},
      {"music/story_01_v3_01_82.ogg", 72, 20, 57, {vi, IV, I, V}, 1, 0.7, false, 303},
  };
  return all;
}

Buffer renderSong(const Song& s) {
  // Whole samples per beat, so every bar, note and the loop itself start on a sample.
  const double beatSec = std::round(kRate * 60.0 / s.bpm) / kRate;
  const double barSec = beatSec * 4;
  Buffer b(s.bars * barSec, 2, true);
  // Melody and hats draw from this one generator in turn, so reordering them or adding a draw
  // changes the notes or noise that come after.
  Rng rng(s.seed);
  pad(b, s, barSec);
  bass(b, s, beatSec);
  melody(b, s, beatSec, rng);
  if (s.hats) hats(b, s, beatSec, rng);
  // Must follow every voice and precede finish, since the echo raises levels and finish sets the
  // final peak.
  b.echo(beatSec * 0.75, 0.3, 0.35);
  b.finish(kMusicPeak);
  return b;
}

}  // namespace sfxgen
