#pragma once
// Watches the dialog boxes of the chapter that plays, frame by frame, as a player would read them:
// every box at rest lies inside the view, no two boxes overlap, none covers the continue or the
// skip button, and no line can be passed (the continue button back) before its reading time.
// Boxes are measured from the dialog objects themselves. When a line offers its continue button,
// the staging is read from the layout probe: no box hides more than a third of a figure, no figure
// stands partly outside the view, and no prop drawn over the speaker hides the speaker's face. A
// line that waits for the reader never leaves (nor loses its box) before it is offered, unless an
// act of that very line moves the chapter on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/gui_layoutProbe.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/gui_buttonList.h"
#include "framework/sc_base.h"
#include "render/dr_controller.h"
#include "story/go_storyChapter.h"
#include "story/sc_st_base.h"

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
    if (ch == watched && ch->getCurrLineIndex() != line && !offered && waitsForReader(*ch, line))
      fault("line " + std::to_string(line) + " of chapter " + std::to_string(ch->chapterId) +
            " leaves before the reader could tap continue");
    if (ch != watched) looks.clear();
    if (ch != watched || ch->getCurrLineIndex() != line) {
      // The line's own clock says when it came in: a watcher that first sees a line (or a new
      // chapter) some frames late still measures its reading time from then.
      shownAtMs = now - ch->lineClock;
      watched = ch;
      line = ch->getCurrLineIndex();
      offered = false;
      speakerBoxSeen = false;
    }
    const go_storyChapter::ut_lineInfo& l = ch->lines[size_t(line)];
    if (!offered && waitsForReader(*ch, line)) {
      const bool box = ch->getPersonageDialogBox(l.speaker) != nullptr;
      if (speakerBoxSeen && !box)
        fault("the box of line " + std::to_string(line) + " of chapter " + std::to_string(ch->chapterId) +
              " closes before the reader could tap continue");
      speakerBoxSeen = speakerBoxSeen || box;
    }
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
      checkStaging(*ch, l.speaker);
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
    for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p)
      if (const goGui_dialog* d = ch.getPersonageDialogBox(p); d && d->background) checkLook(ch, p, d->background->look);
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
  // Every speaker of a chapter keeps one colour of box, and no two share one.
  void checkLook(const go_storyChapter& ch, int personage, int look) {
    const auto [it, fresh] = looks.emplace(personage, look);
    const std::string at = "chapter " + std::to_string(ch.chapterId) + ": personage " + std::to_string(personage);
    if (!fresh && it->second != look)
      fault(at + " speaks in box look " + std::to_string(look) + " after " + std::to_string(it->second));
    for (const auto& [other, otherLook] : looks)
      if (other != personage && otherLook == look)
        fault(at + " speaks in the box look " + std::to_string(look) + " of personage " + std::to_string(other));
  }

  // A line with text that waits for the continue button and posts no act of its own.
  static bool waitsForReader(const go_storyChapter& ch, int index) {
    if (index < 0 || size_t(index) >= ch.lines.size()) return false;
    const go_storyChapter::ut_lineInfo& l = ch.lines[size_t(index)];
    if (!l.waitsButton || l.text.empty()) return false;
    for (const go_storyChapter::ut_eventInfo& e : ch.events)
      if (e.line == index && e.kind >= go_storyChapter::EVENT_FIRST_ACT) return false;
    return true;
  }
  static bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
  static float area(const gui_layoutRect& r) { return r.empty() ? 0 : r.width() * r.height(); }
  static std::string str(const gui_layoutRect& r) { return str(Rect{r.x0, r.y0, r.x1, r.y1}); }

  // The staging of the line the reader reads now.
  void checkStaging(const go_storyChapter& ch, int speaker) {
    const gui_layoutSnapshot s = gui_takeLayoutSnapshot();
    struct Figure {
      std::string name;
      gui_layoutRect rect;
      double level = 0;
    };
    std::vector<Figure> figures;
    for (const gui_layoutItem& i : s.items) {
      if (i.kind != gui_layoutItem::KIND_ICON || !startsWith(i.ownerName, "cast-") || i.opacity < 0.5f) continue;
      auto f = std::find_if(figures.begin(), figures.end(), [&](const Figure& x) { return x.name == i.ownerName; });
      if (f == figures.end()) figures.push_back({i.ownerName, i.rect, i.level});
      else f->rect = {std::min(f->rect.x0, i.rect.x0), std::min(f->rect.y0, i.rect.y0), std::max(f->rect.x1, i.rect.x1),
                      std::max(f->rect.y1, i.rect.y1)};
    }
    const std::string at = "chapter " + std::to_string(ch.chapterId) + " line " + std::to_string(line) + ": ";
    const std::string speakerName = speaker >= 0 && speaker < go_cast::NUM_PERSONAGES ? sc_st_base::SC_figureName(speaker) : "";
    for (const Figure& f : figures) {
      const std::string who = f.name.substr(0, f.name.find('#')) + " " + str(f.rect);
      if (!f.rect.intersect(s.view).empty() && !s.view.contains(f.rect, FIGURE_SLACK * f.rect.width()))
        fault(at + who + " stands partly outside the view " + str(s.view));
      for (const gui_layoutItem& i : s.items)
        if (i.panel && startsWith(i.ownerName, "dialog#") && area(i.rect.intersect(f.rect)) > area(f.rect) / 3)
          fault(at + who + " is hidden by the box " + str(i.rect));
      if (f.name.substr(0, f.name.find('#')) != speakerName) continue;
      const gui_layoutRect face = faceOf(f);
      for (const gui_layoutItem& i : s.items)
        if (i.kind == gui_layoutItem::KIND_ICON && startsWith(i.ownerName, "prop#") && i.level > f.level &&
            i.opacity > 0.5f && area(i.rect.intersect(face)) > area(face) / 3)
          fault(at + "the speaker's face " + str(face) + " is hidden by a prop " + str(i.rect));
    }
  }
  // Where a figure's face is: eyes to mouth in the top of a character's picture, the middle of a
  // mask's. A face the figure wears ("prop-face", a mask put on) is its face for the time.
  template <class F>
  static gui_layoutRect faceOf(const F& f) {
    const gui_layoutRect& r = f.rect;
    if (startsWith(f.name, "cast-mask"))
      return {r.x0 + r.width() / 4, r.y0 + r.height() / 4, r.x1 - r.width() / 4, r.y1 - r.height() / 4};
    return {r.x0 + r.width() / 4, r.y0 + r.height() * 0.22f, r.x1 - r.width() / 4, r.y0 + r.height() * 0.45f};
  }
  // The pictures' transparent margins, as a share of their width, may leave the view.
  static constexpr float FIGURE_SLACK = 0.05f;

  void fault(const std::string& f) {
    if (faults.size() < MAX_FAULTS && std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
  }

  const go_storyChapter* watched = nullptr;
  int line = -1;
  int shownAtMs = 0;
  bool offered = false;
  bool speakerBoxSeen = false;
  std::map<int, int> looks;  // personage: the look of its box
};

}  // namespace qvt::test
