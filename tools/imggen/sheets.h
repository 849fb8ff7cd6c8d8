#pragma once
// Every picture the generator makes, by bundle path.
#include <functional>
#include <string>
#include <vector>

#include "tools/imggen/raster.h"

namespace qvt::img {

struct PictureDef {
  std::string path;              // relative to the bundle root
  std::function<Image()> make;   // draws the picture
  bool jpeg = false;             // written as JPEG (no alpha) instead of PNG
};

// One function per sheet (each in its own source file).
Image makeLines();
Image makeSystemGui();
Image makeSystemGame();
Image makeParticles();
Image makeLangFlags();
Image makeTitleBack();
Image makeLogo();
Image makeSwitches();
std::vector<PictureDef> ballPictures();
std::vector<PictureDef> maskPictures();    // img/mask/ma_*.png
std::vector<PictureDef> eyePictures();     // img/mask/eye_m*.png
std::vector<PictureDef> effectPictures();  // mask attack and charm effect sprites

const std::vector<PictureDef>& allPictures();
// Draws and writes every picture under the bundle folder; false (with a log line on stderr)
// when a file could not be written.
bool writeAll(const std::string& bundleDir);

}  // namespace qvt::img
