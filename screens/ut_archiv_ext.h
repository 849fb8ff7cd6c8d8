#pragma once
// The progress panels that spring out below an achievement's sign on a click: the count of a
// counter with its bar, or the level numbers of a level list (the levels done in bold). A panel
// opens along a spring and closes along the same curve backwards; the sign deletes it once closed.
#include <string>
#include <vector>

#include "screens/ut_archiv_base.h"

namespace qvt {

class dr_quad;
struct ut_archivData;

class ut_archiv_ext_base : public ut_archiv_base {
 public:
  // The gap between a sign's board and its open panel.
  static constexpr float SC_EXT_GAP = 10;
  static constexpr float SC_WOOD_EXTPCT_FINALYDISP = SC_EXT_GAP + 132 * SC_WOOD_PAINTZOOM;

  ~ut_archiv_ext_base() override = default;
  // The panel below a sign at signPos; the extra height it takes now.
  float step(const vecf2& signPos);
  // Starts closing along the opening curve backwards.
  void springFinish();
  bool isClosing() const { return closing; }
  bool hasClosed() const;
  virtual void finish() { finish_base(); }

  float openScale = 0;

 protected:
  void init_ext(const vecf2& signPos, int showType);
  virtual void stepContents() {}

 private:
  float curveAt(int ms) const;
  int startMs = 0;
  bool closing = false;
  float closeFrom = 1;
};

class ut_archiv_ext_pct : public ut_archiv_ext_base {
 public:
  static constexpr float BAR_W = 380, BAR_H = 14;
  void init(const vecf2& signPos, const ut_archivData& d);
  void finish() override;
  ut_guiString* text = nullptr;
  dr_quad* barBack = nullptr;
  dr_quad* bar = nullptr;
  float fill = 0;

 protected:
  void stepContents() override;
};

class ut_archiv_ext_numberList : public ut_archiv_ext_base {
 public:
  static constexpr int PER_ROW = 5;
  static constexpr float COLUMN_STEP = 89, ROW_STEP = 56;
  void init(const vecf2& signPos, const ut_archivData& d);
  void finish() override;
  // One per level of the list; those done are on the bold list, the others dimmed.
  std::vector<ut_guiString*> labels;
  std::vector<bool> done;

 protected:
  void stepContents() override;
};

}  // namespace qvt
