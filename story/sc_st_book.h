#pragma once
// A plain page of buttons that starts any story or tutorial chapter directly, and the scene every
// chapter started from it returns to, so a tester can play chapter after chapter. Only the scene
// factory knows its name.
#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class goGui_button;

class sc_st_book : public sc_base {
 public:
  static constexpr const char* NAME = "st_book";
  static constexpr int EV_EXIT = 65, EV_CHAPTER = 145;
  static constexpr int NUM_CHAPTERS = 26;

  sc_st_book();
  ~sc_st_book() override;

  int getSceneType() override { return 1; }
  void sceneStart() override;
  void sceneEnd() override;
  void doEvent(e_scEvent event, int value, void* sender) override;

  void loadStoryChapter(int id);

  goGui_button* firstButton = nullptr;

 private:
  void createScStoryButton(const vecf2& centre, const char* caption, int chapter, int delayMs);
};

}  // namespace qvt
