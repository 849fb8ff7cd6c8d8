#pragma once
// The three music tracks: calm, seamless loops of a pad, a bass line and a pentatonic melody.
#include <string>
#include <vector>

#include "synth.h"

namespace sfxgen {

struct Song {
  std::string path;  // below "sfx/"
  double bpm;
  int bars;
  int root;                        // MIDI note of the key
  std::vector<std::vector<int>> chords;  // one triad (semitones above the root) per chord
  int barsPerChord;
  double notesPerBeat;             // melody density: about how many notes a beat
  bool hats;                       // a soft off-beat shaker
  uint32_t seed;
};

const std::vector<Song>& songs();
// Renders a song as a stereo loop.
Buffer renderSong(const Song& s);

}  // namespace sfxgen
