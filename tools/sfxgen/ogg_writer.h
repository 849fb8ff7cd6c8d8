#pragma once
// Ogg Vorbis encoding of generated audio, byte-for-byte the same on every run.
#include <string>
#include <vector>

namespace sfxgen {

// Encodes interleaved samples (1 or 2 channels, -1..1) at the given quality (-0.1..1) into path,
// creating its folder. False when the file cannot be written.
bool writeOgg(const std::string& path, const std::vector<float>& samples, int channels, int rate,
              float quality);
// The same, scaled so that the decoded file peaks at `peak` (lossy coding moves short peaks).
bool writeOggAtPeak(const std::string& path, std::vector<float> samples, int channels, int rate,
                    float quality, float peak);

}  // namespace sfxgen
