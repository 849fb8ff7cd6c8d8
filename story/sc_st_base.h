#pragma once
// The base of every scene that plays a chapter with characters: the hand-over of the chapter from
// the scene that starts it, the skip button, the finger pointer tutorials hang on a character, and
// how a story ends (back to the scene it came from).
#include "framework/gui_layoutProbe.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_ut_bmpColored_material_dyDisplaced;
class go_cast;
class go_storyChapter;
class goGui_button;

// For the layout probe the scene lists its figures, each an owner of its own named "cast-" and
// the character ("cast-she"), and its props (owners named "prop", "prop-face" for a mask a figure
// wears as its face), so tests can tell whether a box or a prop hides someone.
class sc_st_base : public sc_base, public gui_layoutGroup {
 public:
  static constexpr int EV_CONTINUE = 146, EV_SKIP = 147;
  // The chapter of the tutorial part of the second tutorial node, reported as a tutorial.
  static constexpr int TUTORIAL_STORY_CHAPTER = 40;

  // Written by the scene that loads a story or tutorial scene, read when it starts.
  static inline int NEXTCHAPTER_CHAPTERID = -1;
  static inline float NEXTCHAPTER_BASEYPOS = -1.0f;
  static inline bool NEXTCHAPTER_WASCLOSED = false;

  sc_st_base();
  ~sc_st_base() override;

  int getSceneType() override = 0;

  void createSkipButton();
  void createFingerPointer(go_cast* c);
  void fx_fingerTouchMove(go_cast* c);
  // Analytics, then the scene to return to.
  virtual void storyFinished(bool skipped);
  // The continue and skip events of a story scene; true when the event was one of them.
  bool doStoryEvent(e_scEvent event);
  // A chapter without lines can only be skipped: it ends the story at once (true then).
  bool endEmptyChapter();

  // Hands a chapter over as the chapter book does (chapter 3 plays chapter 40) and returns the
  // scene that plays it.
  static const char* SC_handOverChapter(int id);
  // The hand-over, or the given defaults when the scene was started without one.
  static int SC_takeChapterId(int fallback);
  static float SC_takeBaseY(float fallback);

  // The owner name of a character's figure in the layout probe ("cast-hero" ...).
  static const char* SC_figureName(int personage);
  const char* layoutName() const override { return "story"; }
  void layoutParts(gui_layoutParts& parts) const override;

  go_storyChapter* chapter = nullptr;  // deletes itself at the scene's pre-end
  dr_ut_bmpColored_material_dyDisplaced* fingerPointer = nullptr;
  goGui_button* skipButton = nullptr;
  int chapterId = -1;
  float baseY = 400;
  bool finished = false;

 protected:
  // What a scene shows besides the chapter's characters: its own figures and props.
  virtual void layoutScene(gui_layoutParts& parts) const;
};

}  // namespace qvt
