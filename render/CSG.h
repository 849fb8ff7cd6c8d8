#pragma once
// Background recipes: a JSON text naming the layers of a generated background in painting order,
// with the definitions of the layers, textures, shadows, bump maps and sprite fillers in named
// lists. The reader turns it into a tree of small recipe objects; every object is kept in one
// list that owns them all, so objects never delete their sub-objects.
//
// Recipes are checked as they are read: a member of the wrong type, out of its range or naming
// nothing gives one log line and keeps its default; a file that can't be read or parsed gives an
// empty composition (no layers).
#include <rapidjson/document.h>

#include <cstdint>
#include <vector>

#include "framework/ut_types.h"
#include "render/dr_ut_mixer.h"

namespace qvt {

class CSG {
 public:
  enum class e_type : int32_t {
    CSG_BUMP = 10,
    CSG_SHADOW = 11,
    CSG_BMAP_TEXTURE = 20,
    CSG_BMAP_STONES_FILLER = 30,
    CSG_BMAP_WOODS_FILLER = 31,
    CSG_BMAP_SWITCHES_FILLER = 32,
    CSG_BMAP_LIST_FILLER = 33,
    CSG_GENERATOR_F_YPOS = 100,
    CSG_GENERATOR_F_ZOOM = 101,
    CSG_GENERATOR_F_ROTATION = 102,
    CSG_GENERATOR_F_TILT = 103,
    CSG_GENERATOR_F_POS = 105,
    CSG_BACKGROUND_LAYER = 200,
    CSG_EFFECT_LAYER = 201,
    CSG_TEXTURE_LAYER = 202,
    CSG_BMAP_LAYER = 203,
    CSG_BMAP_LAYER_II = 204,  // only a layer type of the composition: the objects are type 203
    CSG_FINAL_COMPOSITION = 300,
  };
  enum e_CSG_EFFECT_LAYER_type : int32_t { EFFECT_NONE = 0, EFFECT_SHADOW = 1, EFFECT_RGBA_PASS = 2 };

  static constexpr int STRING_SIZE = 256;  // fixed string fields hold at most 255 characters
  static constexpr size_t MAX_RECIPE_BYTES = 1 << 20;
  static constexpr int MAX_CLONE_DEPTH = 8;

  using json = rapidjson::Value;

  explicit CSG(e_type t);
  virtual ~CSG() = default;
  CSG(const CSG&) = delete;
  CSG& operator=(const CSG&) = delete;
  virtual void parse(const json& v) = 0;

  // Reads a recipe file of the bundle and builds its composition (CSG_FINAL_COMPOSITION::
  // SC_FINAL_COMP). Objects left from an earlier recipe are freed first.
  static void sc_init(const char* path);
  static void parseJson();
  // Deletes every recipe object.
  static void sc_free();

  static rapidjson::Document jsonDoc;
  static std::vector<CSG*> sc_v;

  e_type type;

  // Member readers: each reads obj[key] when it is present and of its type, else keeps `out`;
  // a member of the wrong type or range gives a log line.
  static void readString(const json& obj, const char* key, char (&out)[STRING_SIZE]);
  static void readInt(const json& obj, const char* key, int32_t& out, int32_t lo, int32_t hi);
  static void readByte(const json& obj, const char* key, uint8_t& out);
  static void readNumber(const json& obj, const char* key, float& out, float lo = -3.4e38f, float hi = 3.4e38f);
  static void readBool(const json& obj, const char* key, bool& out);
  static const json* readObject(const json& obj, const char* key);
  static const json* readArray(const json& obj, const char* key);
  static void readMixMode(const json& obj, const char* key, dr_ut_mixer::e_mixMode& out);
  static void readColor_rgb(const json& obj, const char* key, ut_color& out);  // r, g, b only
  static void readPoint_f2(const json& obj, const char* key, vecf2& out);
  static void read_CSG_EFFECT_LAYER_type(const json& obj, const char* key, e_CSG_EFFECT_LAYER_type& out);
  static void read_CSG_FINAL_COMPOSITION_layerType(const json& obj, const char* key, e_type& out);
  // The kinds of go_railSwitch (1 to 5) and 6 for portals.
  static void read_CSG_BMAP_SWITCHES_FILLER_type(const json& obj, const char* key, int32_t& out);

  // The first definition of a top-level list whose "NAME" equals name, or null.
  static const json* findDefinition(const char* listKey, const json& name);

 protected:
  // Parses the definition obj["CLONE_FROM"] names in listKey into this object first; true when
  // it did. Chains deeper than MAX_CLONE_DEPTH (loops among them) stop with a log line.
  bool followClone(const json& obj, const char* listKey);

 private:
  int cloneDepth = 0;
};

}  // namespace qvt
