#pragma once
// Recipe objects of the sprite layers: sprite sheets and the fillers that place their sprites.
#include "render/CSG_parts.h"

namespace qvt {

class CSG_BMAP_TEXTURE : public CSG {
 public:
  static constexpr int32_t MAX_GLIPS = 4096;

  CSG_BMAP_TEXTURE() : CSG(e_type::CSG_BMAP_TEXTURE) {}
  // "CLONE_FROM" is read first; a second bump or shadow key parses into the object it made.
  void parse(const json& v) override;

  char glipsBmp[STRING_SIZE] = "";
  int32_t numGlips = 0;
  int32_t glipsPerRow = 0;
  CSG_BUMP* bump = nullptr;
  CSG_SHADOW* shadow = nullptr;
};

class CSG_BMAP_FILLER_base : public CSG {
 public:
  using CSG::CSG;

  // The filler a "USES_FILLER" element names: switches fillers are looked up first, then stones
  // fillers; null, with a log line, when neither list has it. A filler always comes back with a
  // texture record and all three generators (defaults, with a log line, for those its
  // definition lacks).
  static CSG_BMAP_FILLER_base* getNew_CSG_BMAP_FILLER(const json& entry);

  CSG_BMAP_TEXTURE* texture = nullptr;
  bool shuffle = false;

 protected:
  // "SHUFFLE_PAINT_ORDER" and "USES_TEXTURE" (a cloned filler parses into its source's record).
  void parseBase(const json& v);
  // A generator key: a filler that isn't cloned gets a new generator of the role first.
  template <class G>
  void readGenerator(const json& v, const char* key, G*& slot) {
    const json* o = readObject(v, key);
    if (!o) return;
    if (!cloned || !slot) slot = new G();
    slot->parse(*o);
  }
  template <class G>
  static void completeGenerator(G*& slot, const char* key) {
    if (slot) return;
    logMissing(key);
    slot = new G();
  }
  virtual void completeMissing() = 0;
  static void logMissing(const char* key);

  bool cloned = false;
};

// One sprite on every switch of one kind, or on every portal.
class CSG_BMAP_SWITCHES_FILLER : public CSG_BMAP_FILLER_base {
 public:
  CSG_BMAP_SWITCHES_FILLER() : CSG_BMAP_FILLER_base(e_type::CSG_BMAP_SWITCHES_FILLER) {}
  void parse(const json& v) override;

  int32_t fillerType = 0;  // go_railSwitch kind 1 to 5, 6 portals; 0 matches nothing
  CSG_GENERATOR_F_POS* position = nullptr;
  CSG_GENERATOR_F_ZOOM* zoom = nullptr;
  CSG_GENERATOR_F_TILT* tilt = nullptr;

 protected:
  void completeMissing() override;
};

// Sprites scattered along each rail group.
class CSG_BMAP_STONES_FILLER : public CSG_BMAP_FILLER_base {
 public:
  static constexpr float MAX_DENSITY = 10;  // sprites per game unit of rail

  CSG_BMAP_STONES_FILLER() : CSG_BMAP_FILLER_base(e_type::CSG_BMAP_STONES_FILLER) { shuffle = true; }
  void parse(const json& v) override;

  float density = 0;
  CSG_GENERATOR_F_YPOS* yPos = nullptr;
  CSG_GENERATOR_F_ZOOM* zoom = nullptr;
  CSG_GENERATOR_F_ROTATION* rotation = nullptr;

 protected:
  void completeMissing() override;
};

}  // namespace qvt
