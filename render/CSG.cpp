/*
 * Loads a JSON recipe and builds the objects that describe a composition. sc_init drops the
 * previous objects, parses the text into the shared jsonDoc and hands the top object to a
 * CSG_FINAL_COMPOSITION, whose parse works with the typed readers below. A reader that finds its
 * key missing or unusable leaves the output as it was, so values set beforehand act as defaults.
 * Named definitions are looked up in jsonDoc during parsing, so the document must stay unchanged
 * until that is done.
 */
#include "render/CSG.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <rapidjson/error/en.h>

#include "platform/fileutils.h"
#include "platform/log.h"
#include "render/CSG_layers.h"

namespace qvt {

rapidjson::Document CSG::jsonDoc;
std::vector<CSG*> CSG::sc_v;

// Every object enters sc_v by itself and sc_free deletes it from there, so objects have to be made
// with new and not deleted elsewhere.
CSG::CSG(e_type t) : type(t) { sc_v.push_back(this); }

// Whatever goes wrong with the file, a composition exists afterwards and has had its
// parsingFinished call; a failure only leaves it with its defaults.
void CSG::sc_init(const char* path) {
  sc_free();
  std::vector<uint8_t> data;
  bool ok = false;
  if (!path || !eng::FileUtils::instance().getDataFromFile(path, data)) {
    eng::log("recipe: cannot read %s", path ? path : "(none)");
  } else if (data.size() > MAX_RECIPE_BYTES) {
    eng::log("recipe: %s is too big (%zu bytes)", path, data.size());
  } else {
    // The iterative parser keeps deeply nested texts off the call stack.
    jsonDoc.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(data.data()), data.size());
    if (jsonDoc.HasParseError()) {
      eng::log("recipe: %s is not JSON (%s at byte %zu)", path, rapidjson::GetParseError_En(jsonDoc.GetParseError()),
               jsonDoc.GetErrorOffset());
    } else if (!jsonDoc.IsObject()) {
      eng::log("recipe: %s is not a JSON object", path);
    } else {
      ok = true;
    }
  }
  if (ok) {
    parseJson();
  } else {
    // A failed parse or a top-level list leaves something other than an object in jsonDoc; with an
    // empty object later lookups simply find nothing.
    jsonDoc.SetObject();
    (new CSG_FINAL_COMPOSITION())->parsingFinished();
  }
}

void CSG::parseJson() {
  auto* comp = new CSG_FINAL_COMPOSITION();
  if (jsonDoc.IsObject()) {
    if (const json* v = readObject(jsonDoc, "CSG_FINAL_COMPOSITION")) {
      // A composition of the wrong kind was already reported by readObject, so the branch below
      // logs only one that is absent.
      comp->parse(*v);
    } else if (!jsonDoc.HasMember("CSG_FINAL_COMPOSITION")) {
      eng::log("recipe: no \"CSG_FINAL_COMPOSITION\"");
    }
  }
  comp->parsingFinished();
}

void CSG::sc_free() {
  // The list is swapped out first: destructors never see a half-deleted list.
  std::vector<CSG*> objects;
  objects.swap(sc_v);
  for (CSG* o : objects) delete o;
}

namespace {

// Returns a pointer into the document, or null when the key is absent. FindMember may be called
// only on objects, hence the check first. A member written as JSON null counts as present and is
// then reported by the callers as a wrong type.
const CSG::json* presentMember(const CSG::json& obj, const char* key) {
  if (!obj.IsObject()) return nullptr;
  auto it = obj.FindMember(key);
  return it == obj.MemberEnd() ? nullptr : &it->value;
}

void wrongType(const char* key, const char* wanted) {
  eng::log("recipe: \"%s\" should be %s; its default is kept", key, wanted);
}

// JSON strings may contain zero bytes, so length and bytes are both compared; "SHADOW" followed by
// a zero byte and more text does not match "SHADOW".
bool sameString(const CSG::json& v, const char* s) {
  return v.IsString() && v.GetStringLength() == std::strlen(s) && std::memcmp(v.GetString(), s, v.GetStringLength()) == 0;
}

// Looks a string member up in a table of names; an unknown name keeps `out`.
template <class T, size_t N>
void readEnum(const CSG::json& obj, const char* key, T& out, const std::pair<const char*, T> (&table)[N]) {
  const CSG::json* v = presentMember(obj, key);
  if (!v) return;
  if (!v->IsString()) return wrongType(key, "a string");
  for (const auto& [name, value] : table) {
    if (sameString(*v, name)) {
      out = value;
      return;
    }
  }
  eng::log("recipe: \"%s\" has the unknown value \"%.64s\"", key, v->GetString());
}

}  // namespace

void CSG::readString(const json& obj, const char* key, char (&out)[STRING_SIZE]) {
  const json* v = presentMember(obj, key);
  if (!v) return;
  if (!v->IsString()) return wrongType(key, "a string");
  size_t n = v->GetStringLength();
  // One byte is kept for the closing zero, so at most STRING_SIZE - 1 bytes are copied.
  if (n > STRING_SIZE - 1) {
    eng::log("recipe: \"%s\" is longer than %d characters and is cut", key, STRING_SIZE - 1);
    n = STRING_SIZE - 1;
  }
  std::memcpy(out, v->GetString(), n);
  out[n] = 0;
}

void CSG::readInt(const json& obj, const char* key, int32_t& out, int32_t lo, int32_t hi) {
  const json* v = presentMember(obj, key);
  if (!v) return;
  // IsInt is false for 3.0 and for values beyond 32 bits such as 5000000000, so these are reported
  // as a wrong type and not as out of range.
  if (!v->IsInt()) return wrongType(key, "a whole number");
  if (v->GetInt() < lo || v->GetInt() > hi) {
    eng::log("recipe: \"%s\" = %d is outside %d..%d; its default is kept", key, v->GetInt(), lo, hi);
    return;
  }
  out = v->GetInt();
}

void CSG::readByte(const json& obj, const char* key, uint8_t& out) {
  const json* v = presentMember(obj, key);
  if (!v) return;
  if (!v->IsInt()) return wrongType(key, "a whole number");
  // Keeps the low eight bits with no range message: 255 stays 255, 256 becomes 0 and -1 becomes
  // 255.
  out = static_cast<uint8_t>(v->GetInt() & 0xff);
}

void CSG::readNumber(const json& obj, const char* key, float& out, float lo, float hi) {
  const json* v = presentMember(obj, key);
  if (!v) return;
  if (!v->IsNumber()) return wrongType(key, "a number");
  const double d = v->GetDouble();
  // The test is made in double before narrowing, so 1e300 is refused instead of overflowing the
  // float. Written as a negation it also refuses NaN, for which both comparisons are false.
  if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi))) {
    eng::log("recipe: \"%s\" = %g is outside %g..%g; its default is kept", key, d, static_cast<double>(lo),
             static_cast<double>(hi));
    return;
  }
  out = static_cast<float>(d);
}

void CSG::readBool(const json& obj, const char* key, bool& out) {
  const json* v = presentMember(obj, key);
  if (!v) return;
  if (!v->IsBool()) return wrongType(key, "true or false");
  out = v->GetBool();
}

// Null means either absent or of the wrong kind, and only the second is logged; a caller that must
// tell them apart asks HasMember as well.
const CSG::json* CSG::readObject(const json& obj, const char* key) {
  const json* v = presentMember(obj, key);
  if (v && !v->IsObject()) {
    wrongType(key, "an object");
    return nullptr;
  }
  return v;
}

const CSG::json* CSG::readArray(const json& obj, const char* key) {
  const json* v = presentMember(obj, key);
  if (v && !v->IsArray()) {
    wrongType(key, "a list");
    return nullptr;
  }
  return v;
}

void CSG::readMixMode(const json& obj, const char* key, dr_ut_mixer::e_mixMode& out) {
  static const std::pair<const char*, dr_ut_mixer::e_mixMode> table[] = {
      {"MM_NORMAL", dr_ut_mixer::NORMAL}, {"MM_HARD_LIGHT", dr_ut_mixer::HARD_LIGHT}, {"MM_OVERLAY", dr_ut_mixer::OVERLAY}};
  readEnum(obj, key, out, table);
}

// Each channel is read on its own: an object with only "R" changes red and keeps green and blue.
// Alpha is never touched.
void CSG::readColor_rgb(const json& obj, const char* key, ut_color& out) {
  const json* v = readObject(obj, key);
  if (!v) return;
  readByte(*v, "R", out.r);
  readByte(*v, "G", out.g);
  readByte(*v, "B", out.b);
}

void CSG::readPoint_f2(const json& obj, const char* key, vecf2& out) {
  const json* v = readObject(obj, key);
  if (!v) return;
  readNumber(*v, "X", out.x);
  readNumber(*v, "Y", out.y);
}

void CSG::read_CSG_EFFECT_LAYER_type(const json& obj, const char* key, e_CSG_EFFECT_LAYER_type& out) {
  static const std::pair<const char*, e_CSG_EFFECT_LAYER_type> table[] = {{"SHADOW", EFFECT_SHADOW},
                                                                          {"RGBA_PASS", EFFECT_RGBA_PASS}};
  readEnum(obj, key, out, table);
}

void CSG::read_CSG_FINAL_COMPOSITION_layerType(const json& obj, const char* key, e_type& out) {
  static const std::pair<const char*, e_type> table[] = {
      {"LT_CSG_BACKGROUND_LAYER", e_type::CSG_BACKGROUND_LAYER},
      {"LT_CSG_EFFECT_LAYER", e_type::CSG_EFFECT_LAYER},
      {"LT_CSG_TEXTURE_LAYER", e_type::CSG_TEXTURE_LAYER},
      {"LT_CSG_BMAP_LAYER", e_type::CSG_BMAP_LAYER},
      {"LT_CSG_BMAP_LAYER_II", e_type::CSG_BMAP_LAYER_II}};
  readEnum(obj, key, out, table);
}

void CSG::read_CSG_BMAP_SWITCHES_FILLER_type(const json& obj, const char* key, int32_t& out) {
  // out receives these plain numbers: "FT_SW6A" stores 3, and an unlisted name leaves out alone.
  static const std::pair<const char*, int32_t> table[] = {{"FT_SW4", 1},  {"FT_SW3", 2}, {"FT_SW6A", 3},
                                                          {"FT_SW6B", 4}, {"FT_SW2", 5}, {"FT_SWPORTAL", 6}};
  readEnum(obj, key, out, table);
}

// Searches the top-level list from the front, so the first of several definitions with the same
// name wins. Entries that are not objects or have no string "NAME" are passed over. The result
// points into jsonDoc and lasts only as long as its content.
const CSG::json* CSG::findDefinition(const char* listKey, const json& name) {
  if (!name.IsString()) return nullptr;
  const json* list = readArray(jsonDoc, listKey);
  if (!list) return nullptr;
  for (const json& def : list->GetArray()) {
    const json* n = presentMember(def, "NAME");
    if (n && n->IsString() && n->GetStringLength() == name.GetStringLength() &&
        std::memcmp(n->GetString(), name.GetString(), name.GetStringLength()) == 0) {
      return &def;
    }
  }
  return nullptr;
}

// Fills this object from the named definition and returns true only if that was done. Fields the
// caller reads afterwards replace the cloned ones, while keys it lacks keep the definition's
// values.
bool CSG::followClone(const json& obj, const char* listKey) {
  const json* name = presentMember(obj, "CLONE_FROM");
  if (!name) return false;
  if (!name->IsString()) {
    wrongType("CLONE_FROM", "a string");
    return false;
  }
  const json* def = findDefinition(listKey, *name);
  if (!def) {
    eng::log("recipe: \"CLONE_FROM\" names no \"%s\" definition \"%.64s\"", listKey, name->GetString());
    return false;
  }
  // A definition can itself name "CLONE_FROM", and two can name each other; the limit ends such a
  // circle.
  if (cloneDepth >= MAX_CLONE_DEPTH) {
    eng::log("recipe: \"CLONE_FROM\" chain through \"%.64s\" is deeper than %d; it stops there", name->GetString(),
             MAX_CLONE_DEPTH);
    return false;
  }
  ++cloneDepth;
  // Runs this object's own parse on the definition, so the definition stays unchanged and can
  // serve many clones. The counter is raised only for the duration of the call, so it measures
  // nesting and not the total number of clones.
  parse(*def);
  --cloneDepth;
  return true;
}

}  // namespace qvt
