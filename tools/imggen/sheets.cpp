/*
 * Collects the pictures and text files of the bundle into two lists and writes them to disk. Both
 * lists are built on the first call and kept as statics, so the returned references stay valid.
 * Entries hold functions, and writeAll draws one image at a time as it walks the list. A failed
 * write is logged and remembered while the loop goes on.
 */
#include "tools/imggen/sheets.h"

#include <cstdio>

namespace qvt::img {

const std::vector<PictureDef>& allPictures() {
  static const std::vector<PictureDef> list = [] {
    std::vector<PictureDef> l = {
        {"img/system/lines_16_3.png", makeLines},
        {"img/system/system_gui.png", makeSystemGui},
        {"img/system/system_game.png", makeSystemGame},
        {"img/system/ps_basic.png", makeParticles},
        {"img/system/system_lang.png", makeLangFlags},
        {"img/system/initmenu_back.jpg", makeTitleBack, true},
        {"img/system/draviklogo.png", makeLogo},
        {"img/switch/switches.png", makeSwitches},
    };
    for (auto& b : ballPictures()) l.push_back(b);
    for (auto* more : {maskPictures, eyePictures, effectPictures, mapPictures, achievementPictures, pachinkoPictures,
                       castPictures, storyPictures, editorPictures})
      for (auto& p : more()) l.push_back(p);
    return l;
  }();
  return list;
}

const std::vector<TextFileDef>& allTextFiles() {
  static const std::vector<TextFileDef> list = {{"img/story/bookshop_path.svg", bookshopPathSvg}};
  return list;
}

bool writeAll(const std::string& bundleDir) {
  std::string root = bundleDir;
  // An empty bundleDir stays empty, which keeps the paths relative to the working directory;
  // adding the slash would turn them into absolute ones.
  if (!root.empty() && root.back() != '/') root += '/';
  if (!makeParentDirs(root + "img/")) {
    std::fprintf(stderr, "imggen: cannot create the folder %s\n", root.c_str());
    return false;
  }
  bool ok = true;
  for (const auto& def : allPictures()) {
    Image im = def.make();
    std::string path = root + def.path;
    bool written = def.jpeg ? writeJpeg(path, im, 90) : writePng(path, im);
    if (!written) {
      std::fprintf(stderr, "imggen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  for (const auto& def : allTextFiles()) {
    std::string path = root + def.path;
    std::string text = def.make();
    FILE* f = makeParentDirs(path) ? std::fopen(path.c_str(), "wb") : nullptr;
    bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // stdio buffers the data, so a full disk may show up only when fclose flushes it. Its result
    // therefore counts as part of the write.
    if (f && std::fclose(f) != 0) written = false;
    if (!written) {
      std::fprintf(stderr, "imggen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace qvt::img
