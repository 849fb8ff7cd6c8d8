/*
 * Builds the sprite sheets and sprite fillers of a recipe from their named definitions. A layer
 * hands each of its "USES_FILLER" elements to getNew_CSG_BMAP_FILLER, which finds the definition,
 * lets the filler parse itself and then fills the gaps with defaults. A definition may start from
 * another one, so parsing runs from the source towards the clone, and later values win.
 */
#include "render/CSG_bmap.h"

#include "platform/log.h"

namespace qvt {

void CSG_BMAP_TEXTURE::parse(const json& v) {
  // The source goes in first, so keys missing here keep its values: a clone giving only
  // "GLIPS_BMP" keeps a source's "NUM_GLIPS" of 12.
  followClone(v, "CSG_BMAP_TEXTURE");
  readString(v, "GLIPS_BMP", glipsBmp);
  readInt(v, "NUM_GLIPS", numGlips, 0, MAX_GLIPS);
  readInt(v, "GLIPS_PER_ROW", glipsPerRow, 0, MAX_GLIPS);
  if (const json* o = readObject(v, "CSG_BUMP")) {
    // A bump taken over from the clone source is reused, so a definition with only "BUMP_ALPHA"
    // changes just that value.
    if (!bump) bump = new CSG_BUMP();
    bump->parse(*o);
  }
  if (const json* o = readObject(v, "CSG_SHADOW")) {
    if (!shadow) shadow = new CSG_SHADOW();
    shadow->parse(*o);
  }
}

void CSG_BMAP_FILLER_base::logMissing(const char* key) {
  eng::log("recipe: a filler has no \"%s\"; the default is used", key);
}

CSG_BMAP_FILLER_base* CSG_BMAP_FILLER_base::getNew_CSG_BMAP_FILLER(const json& entry) {
  const json* name = entry.IsObject() ? &entry : nullptr;
  if (name) {
    // FindMember needs an object, which the test above ensures.
    auto it = entry.FindMember("FILLER_NAME");
    name = it != entry.MemberEnd() && it->value.IsString() ? &it->value : nullptr;
  }
  if (!name) {
    eng::log("recipe: a \"USES_FILLER\" element has no \"FILLER_NAME\" string");
    return nullptr;
  }
  CSG_BMAP_FILLER_base* filler = nullptr;
  if (const json* def = findDefinition("CSG_BMAP_SWITCHES_FILLER", *name)) {
    filler = new CSG_BMAP_SWITCHES_FILLER();
    filler->parse(*def);
  } else if (const json* def2 = findDefinition("CSG_BMAP_STONES_FILLER", *name)) {
    filler = new CSG_BMAP_STONES_FILLER();
    filler->parse(*def2);
  } else {
    eng::log("recipe: no filler definition \"%.64s\"", name->GetString());
    return nullptr;
  }
  if (!filler->texture) {
    logMissing("USES_TEXTURE");
    filler->texture = new CSG_BMAP_TEXTURE();
  }
  filler->completeMissing();
  return filler;
}

void CSG_BMAP_FILLER_base::parseBase(const json& v) {
  readBool(v, "SHUFFLE_PAINT_ORDER", shuffle);
  auto it = v.FindMember("USES_TEXTURE");
  // No log line here: getNew_CSG_BMAP_FILLER reports the missing texture once the whole clone
  // chain is read.
  if (it == v.MemberEnd()) return;
  if (!it->value.IsString()) {
    eng::log("recipe: \"USES_TEXTURE\" should be a string; it is left out");
    return;
  }
  const json* def = findDefinition("CSG_BMAP_TEXTURE", it->value);
  if (!def) {
    eng::log("recipe: no \"CSG_BMAP_TEXTURE\" definition \"%.64s\"", it->value.GetString());
    return;
  }
  if (!cloned || !texture) texture = new CSG_BMAP_TEXTURE();
  texture->parse(*def);
}

void CSG_BMAP_SWITCHES_FILLER::parse(const json& v) {
  // Set only after the source is parsed, so the root of a chain makes new objects and the
  // definitions built on it change those.
  if (followClone(v, "CSG_BMAP_SWITCHES_FILLER")) cloned = true;
  parseBase(v);
  read_CSG_BMAP_SWITCHES_FILLER_type(v, "FILLER_TYPE", fillerType);
  readGenerator(v, "CSG_GENERATOR_F_POS", position);
  readGenerator(v, "CSG_GENERATOR_F_ZOOM", zoom);
  readGenerator(v, "CSG_GENERATOR_F_TILT", tilt);
}

void CSG_BMAP_SWITCHES_FILLER::completeMissing() {
  // A missing zoom becomes the fixed value 1, a missing position or tilt the fixed value 0.
  completeGenerator(position, "CSG_GENERATOR_F_POS");
  completeGenerator(zoom, "CSG_GENERATOR_F_ZOOM");
  completeGenerator(tilt, "CSG_GENERATOR_F_TILT");
}

void CSG_BMAP_STONES_FILLER::parse(const json& v) {
  if (followClone(v, "CSG_BMAP_STONES_FILLER")) cloned = true;
  parseBase(v);
  readNumber(v, "STONES_DENSITY", density, 0, MAX_DENSITY);
  readBool(v, "SHUFFLE_PAINT_ORDER", shuffle);
  readGenerator(v, "CSG_GENERATOR_F_YPOS", yPos);
  readGenerator(v, "CSG_GENERATOR_F_ZOOM", zoom);
  readGenerator(v, "CSG_GENERATOR_F_ROTATION", rotation);
}

void CSG_BMAP_STONES_FILLER::completeMissing() {
  completeGenerator(yPos, "CSG_GENERATOR_F_YPOS");
  completeGenerator(zoom, "CSG_GENERATOR_F_ZOOM");
  completeGenerator(rotation, "CSG_GENERATOR_F_ROTATION");
}

}  // namespace qvt
