#pragma once
// The 241 level markers on the world map: a dot for a locked slot, the icon of its kind for an
// open or completed one, three stars under a completed game level, a label (its number, or
// "Play" on the next level to play) and the selection marker that glows now and then and flies
// from marker to marker. A tap on a marker that is not locked posts event 67 with its map
// position to the scene.
#include <array>
#include <string>
#include <vector>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/gui_layoutProbe.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"
#include "levels/ga_levels.h"

namespace qvt {

class dr_bitmap;
class dr_material;
class gofx_base;
class gui_stringList;
class ut_guiString;
class ut_levelStats;
class ut_springFx;

class go_levelMarkers : public go_base, public gui_layoutGroup {
 public:
  static constexpr e_scEvent EV_MARKER_TAPPED = 67;
  static constexpr float POS_SCALE = 1.47f;  // map picture pixels to map units
  static constexpr float TAP_RADIUS = 32;
  static constexpr int GLOW_EVERY_MS = 5000;

  struct slot {
    e_levelId level = ga_levels::NONE;
    vecf2 point;  // in the map's units at zoom 1, from the map's centre
    int typeState = 0;
    dy_base at;   // on the screen
    dr_bitmap* marker = nullptr;
    dr_bitmap* stars[3] = {};
    dy_base starAt[3];
    ut_guiString* label = nullptr;
  };

  go_levelMarkers(ut_levelStats* stats, dy_base* map, dr_material* atlas, const vecf2& origin);
  ~go_levelMarkers() override;
  void init();
  void step(float zoom, const vecf2& mapPos);
  void setSelectedMarker(e_levelId level);
  void springMoveSelectedMarkerFromMarkerToSelected(e_levelId from);
  // The level's map point at the current zoom, relative to the map's position.
  vecf2 getLevelMarker(e_levelId level) const;
  void setMouseDeviceArea(const vecf2& min, const vecf2& max);
  void finish();
  // The labels scroll with the map, in and out of the view.
  const char* layoutName() const override { return "mapMarkers"; }
  void layoutParts(gui_layoutParts& parts) const override;
  void goFxBeingDeleted(gofx_base* effect) override;
  // The label of a completed slot: its number, a Roman numeral for a story node, a letter for a
  // tutorial.
  static std::string SC_label(e_levelId level);

  ut_levelStats* stats;
  dy_base* map;
  dr_material* atlas;
  vecf2 origin;
  vecf2 areaMin, areaMax;
  std::array<slot, ga_levels::NUM_LEVELS> slots;
  dy_base selectedAt, selectedPoint;  // the selection marker on the screen, and in map units
  dr_bitmap* selection = nullptr;
  e_levelId selected = ga_levels::NONE;
  gofx_base* selectionMove = nullptr;
  gui_stringList* labels = nullptr;
  float lastZoom = 1;
  vecf2 lastMapPos{-1, -1};
  ut_springFx* curves[4] = {};  // markers, stars, labels, selection marker
  int lastGlowMs = 0;

 private:
  void createSlot(int mapPos, int frontierPos);
  void place(bool zoomChanged);
  void tapTest();
};

}  // namespace qvt
