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
std::vector<PictureDef> castPictures();     // img/story/cast/*: the story characters
std::vector<PictureDef> storyPictures();    // img/story/: bookshop, props, tutorial pointers
std::vector<PictureDef> mapPictures();      // img/map/themap.jpg and its atlas bigthubs.png
std::vector<PictureDef> achievementPictures();  // achievement icons, signs and the menu backgrounds
std::vector<PictureDef> pachinkoPictures();  // pachinko items atlas and background
std::vector<PictureDef> editorPictures();    // img/dbg/: editor background and panel buttons

// Text files the generator writes beside the pictures.
struct TextFileDef {
  std::string path;
  std::function<std::string()> make;
};
std::string bookshopPathSvg();  // img/story/bookshop_path.svg: the bookshop walkers' routes

const std::vector<PictureDef>& allPictures();
const std::vector<TextFileDef>& allTextFiles();
// Draws and writes every picture and text file under the bundle folder; false (with a log line on stderr)
// when a file could not be written.
bool writeAll(const std::string& bundleDir);

}  // namespace qvt::img
