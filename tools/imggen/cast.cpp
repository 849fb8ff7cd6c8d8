// The story's expression pictures (img/story/cast/): each at the size and hanging point the
// characters' rig expects.
#include "tools/imggen/figures.h"
#include "tools/imggen/sheets.h"

namespace qvt::img {

namespace {

// The name serves as both the file stem and the lookup key. The centre is the hanging point in
// this picture's own pixels, so it has to be revisited whenever w or h changes.
struct CastDef {
  const char* name;
  int w, h;
  Vec centre;
  Personage who;
  Face face;
};

// The first row doubles as the fallback of castNamed, so keep a presentable neutral picture there.
// Sizes and centres differ even between faces of one personage, so don't copy them from row to
// row.
constexpr CastDef kCast[] = {
    {"ch_normal", 240, 319, {147, 273}, Personage::Hero, Face::Normal},
    {"ch_angry", 240, 319, {147, 273}, Personage::Hero, Face::Angry},
    {"ch_happy", 240, 319, {147, 273}, Personage::Hero, Face::Happy},
    {"ch_shameful", 240, 319, {147, 273}, Personage::Hero, Face::Shameful},
    {"ch_surprise", 240, 319, {147, 273}, Personage::Hero, Face::Surprise},
    {"ch_woken", 240, 319, {147, 273}, Personage::Hero, Face::Woken},
    {"ch_woken_b", 240, 319, {147, 273}, Personage::Hero, Face::WokenB},
    {"ch_angry_b", 253, 318, {147, 272}, Personage::Hero, Face::AngryB},
    {"ch_broken", 263, 332, {153, 286}, Personage::Hero, Face::Broken},
    {"cs_normal", 204, 291, {114, 230}, Personage::Salesman, Face::Normal},
    {"cm_normal", 283, 336, {156, 287}, Personage::Master, Face::Normal},
    {"cm_upset", 286, 337, {157, 287}, Personage::Master, Face::Upset},
    {"cc_normal", 232, 291, {147, 247}, Personage::She, Face::Normal},
    {"cc_angry", 234, 292, {148, 247}, Personage::She, Face::Angry},
    {"cc_baffled", 234, 292, {148, 247}, Personage::She, Face::Baffled},
    {"cc_happy", 234, 292, {148, 247}, Personage::She, Face::Happy},
    {"cc_happy_l", 234, 292, {148, 247}, Personage::She, Face::Laugh},
    {"cc_angry_b", 224, 288, {148, 243}, Personage::She, Face::AngryB},
    {"cc_surprised", 242, 292, {156, 247}, Personage::She, Face::Surprise},
    {"cn_normal", 305, 405, {156, 310}, Personage::Mague, Face::Normal},
    {"ar_normal", 219, 291, {83, 240}, Personage::Riot, Face::Normal},
    {"op_normal", 186, 291, {89, 240}, Personage::Cloak, Face::Normal},
};

Image castPicture(const CastDef& c) { return figurePicture(c.w, c.h, c.centre, c.who, c.face); }

// Exact match, first hit wins. The reference points into the static table and stays valid after
// the call.
const CastDef& castNamed(const std::string& name) {
  for (const CastDef& c : kCast)
    if (name == c.name) return c;
  // An unknown name gives the first row without any error: "ch_angy" would draw ch_normal.
  return kCast[0];
}

}  // namespace

std::vector<PictureDef> castPictures() {
  std::vector<PictureDef> list;
  // Capturing by reference works because c refers to an element of kCast, which lives as long as
  // the program. Looping over copies would leave the callbacks dangling.
  for (const CastDef& c : kCast)
    list.push_back({std::string("img/story/cast/") + c.name + ".png", [&c] { return castPicture(c); }});
  return list;
}

// Takes the bare name, such as "cc_happy", without folder or extension.
Image castPictureNamed(const std::string& name) { return castPicture(castNamed(name)); }

}  // namespace qvt::img
