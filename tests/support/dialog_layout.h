#pragma once
// Watches the dialog boxes of the chapter that plays, frame by frame, as a player would read them:
// every box at rest lies inside the view, no two boxes overlap, none covers the continue or the
// skip button, and no line can be passed (the continue button back) before its reading time.
// Boxes are measured from the dialog objects themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/gui_buttonList.h"
#include "framework/sc_base.h"
#include "render/dr_controller.h"
#include "story/go_storyChapter.h"

namespace qvt::test {

class DialogLayoutWatch {
 public:
  struct Rect {
    float x0, y0, x1, y1;
    bool overlaps(const Rect& o) const {
      return std::min(x1, o.x1) - std::max(x0, o.x0) > TOLERANCE && std::min(y1, o.y1) - std::max(y0, o.y0) > TOLERANCE;
    }
    bool inside(const Rect& o) const {
      return x0 >= o.x0 - TOLERANCE && y0 >= o.y0 - TOLERANCE && x1 <= o.x1 + TOLERANCE && y1 <= o.y1 + TOLERANCE;
    }
  };
  static constexpr float TOLERANCE = 0.5f;
  static constexpr size_t MAX_FAULTS = 12;

  // One frame: skip is the scene's skip button (may be null).
  void frame(goGui_button* skip) {
    go_storyChapter* ch = G_storyChapter;
    const int frameMs = G_gaC ? G_gaC->frameMs : 0;
    if (!ch || ch->getState() == go_storyChapter::ST_NOTSTARTED || ch->getState() == go_storyChapter::ST_DONE) {
      watched = nullptr;
      return;
    }
    // Reading time: from the frame a line comes in until its continue button is offered, on the
    // game's clock (a watcher may look only every other frame: two frames of slack).
    const int now = G_gaC->gameMs;
    if (ch != watched || ch->getCurrLineIndex() != line) {
      // A watcher that starts after the first line came in takes that line's clock.
      shownAtMs = started ? now : now - ch->lineClock;
      started = true;
      watched = ch;
      line = ch->getCurrLineIndex();
      offered = false;
    }
    const go_storyChapter::ut_lineInfo& l = ch->lines[size_t(line)];
    if (!offered && ch->isButtonShown()) {
      offered = true;
      const int reading = std::max(l.lineTime, go_storyChapter::MIN_LINE_MS);
      const int shownMs = now - shownAtMs;
      const goGui_dialog* d = ch->getSpeakerDialogBox();
      if (!l.text.empty() && d && d->text &&
          (d->effect == SPRFX_DLG_CHANGE_MESSAGE || !d->text->isTyped()))
        fault("line " + std::to_string(line) + " of chapter " + std::to_string(ch->chapterId) +
              " can be passed before its text is typed");
      if (!l.text.empty() && shownMs + 2 * frameMs < reading)
        fault("line " + std::to_string(line) + " of chapter " + std::to_string(ch->chapterId) + " can be passed after " +
              std::to_string(shownMs) + " ms, its reading time is " + std::to_string(reading) + " ms");
    }
    checkBoxes(*ch, skip);
  }

  std::vector<std::string> faults;

 private:
  static Rect boxOf(const goGui_dialog* d) {
    const ut_guiButton* b = d->background;
    return {b->centre.x - b->halfSize.x, b->centre.y - b->halfSize.y, b->centre.x + b->halfSize.x,
            b->centre.y + b->halfSize.y};
  }
  static Rect buttonOf(goGui_button* b) {
    const vecf2 p = b->holder.getPos();
    return {p.x + b->minOffset.x, p.y + b->minOffset.y, p.x + b->maxOffset.x, p.y + b->maxOffset.y};
  }
  static std::string str(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x0 << ", " << r.y0 << ")-(" << r.x1 << ", " << r.y1 << ")";
    return s.str();
  }

  void checkBoxes(const go_storyChapter& ch, goGui_button* skip) {
    const Rect view{G_drC->viewMinX, G_drC->viewMinY, G_drC->viewMaxX, G_drC->viewMaxY};
    std::vector<std::pair<int, Rect>> boxes;
    for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p) {
      const goGui_dialog* d = ch.getPersonageDialogBox(p);
      // A box that is still coming in, changing its text or going measures its animation.
      if (d && d->background && d->effect == SPRFX_NONE) boxes.emplace_back(p, boxOf(d));
    }
    const std::string at = "chapter " + std::to_string(ch.chapterId) + " line " + std::to_string(line) + ": ";
    for (size_t i = 0; i < boxes.size(); ++i) {
      const auto& [p, r] = boxes[i];
      const std::string who = "the box of personage " + std::to_string(p) + " " + str(r);
      if (!r.inside(view)) fault(at + who + " leaves the view " + str(view));
      if (ch.getContinueButton() && r.overlaps(buttonOf(ch.getContinueButton())))
        fault(at + who + " covers Continue " + str(buttonOf(ch.getContinueButton())));
      if (skip && r.overlaps(buttonOf(skip))) fault(at + who + " covers Skip " + str(buttonOf(skip)));
      for (size_t j = i + 1; j < boxes.size(); ++j)
        if (r.overlaps(boxes[j].second))
          fault(at + who + " overlaps the box of personage " + std::to_string(boxes[j].first) + " " +
                str(boxes[j].second));
    }
  }
  void fault(const std::string& f) {
    if (faults.size() < MAX_FAULTS && std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
  }

  const go_storyChapter* watched = nullptr;
  bool started = false;
  int line = -1;
  int shownAtMs = 0;
  bool offered = false;
};

}  // namespace qvt::test
