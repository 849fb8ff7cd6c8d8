// Writes the game's four distance-field fonts and the editor's widget font into a bundle folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/fontgen/font_builder.h"

namespace {

using qvt::fontgen::FontSpec;

// A compile-time constant, so it is ready when the specs table, which is filled at start-up,
// builds its paths from it.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// Open fonts from Debian's packages, chosen to match the feel of each role.
const FontSpec specs[] = {
    {.name = "monofonto",
     .source = std::string(kDejaVu) + "DejaVuSansMono.ttf",
     .fallback = std::string(kDejaVu) + "DejaVuSans.ttf",
     .size = 32,
     .codes = qvt::fontgen::latin1TextCodes()},
    {.name = "mitrsemiboldl",
     .source = "/usr/share/fonts/opentype/cabin/Cabin-SemiBold.otf",
     .fallback = std::string(kDejaVu) + "DejaVuSans-Bold.ttf",
     .size = 40,
     .codes = qvt::fontgen::latin1TextCodes(),
     .preCompensateLoaderShift = true},
    {.name = "overlock",
     .source = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
     .fallback = std::string(kDejaVu) + "DejaVuSans.ttf",
     .size = 40,
     .codes = qvt::fontgen::latin1TextCodes()},
    {.name = "scoreplusalpha",
     .source = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
     .fallback = std::string(kDejaVu) + "DejaVuSans-Bold.ttf",
     .size = 40,
     .codes = qvt::fontgen::asciiCodes(),
     .uniformDigitCells = true},
};

// The editor's text widgets load this name; any open bold font serves.
constexpr const char* kWidgetFontSource = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf";
// The name is fixed by what the widgets look up; the contents come from kWidgetFontSource.
constexpr const char* kWidgetFontTarget = "img/dbg/AdobeFanHeitiStd-Bold.otf";

}  // namespace

// Returns 2 for wrong usage and 1 for a failed step. The first font that fails ends the run, and
// the files written before it stay in the bundle.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fontgen <bundle dir>\n");
    return 2;
  }
  const std::filesystem::path bundle = argv[1];
  std::error_code ec;
  // Errors aren't read here: a folder that is missing afterwards makes the writing or the copy
  // below fail, and that is reported.
  std::filesystem::create_directories(bundle / "font", ec);
  std::filesystem::create_directories(bundle / "img/dbg", ec);
  // writeFont joins folder and file name as plain strings, so the slash at the end is required.
  const std::string fontDir = (bundle / "font").string() + "/";
  for (const FontSpec& spec : specs) {
    qvt::fontgen::BuiltFont font;
    if (!qvt::fontgen::buildFont(spec, font) || !qvt::fontgen::writeFont(font, fontDir)) {
      std::fprintf(stderr, "fontgen: could not make font/%s.fnt\n", spec.name.c_str());
      return 1;
    }
  }
  // Overwriting lets the tool run again on the same bundle. The call resets ec, so the test below
  // sees the result of the copy and nothing left over from the folders.
  std::filesystem::copy_file(kWidgetFontSource, bundle / kWidgetFontTarget,
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    std::fprintf(stderr, "fontgen: could not copy %s: %s\n", kWidgetFontSource, ec.message().c_str());
    return 1;
  }
  return 0;
}
