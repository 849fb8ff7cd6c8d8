/*
 * Binds names and function hooks to the concrete classes of the game, so that code which picks a
 * scene by name or calls a hook need not know the type behind it. Each scene gets a small factory,
 * and the chapter menu, the map, the flurry box and the game controller get lambdas that build or
 * call the real thing. Nothing is created here: an object comes into being when a stored function
 * is called. Scene names can only be looked up once installGame has run.
 */
#include "app/host/game_rooms.h"

#include "editor/sc_dev_back.h"
#include "editor/sc_dev_balls.h"
#include "editor/sc_dev_draw.h"
#include "editor/sc_dev_gui.h"
#include "editor/sc_dev_level.h"
#include "editor/sc_dev_levels.h"
#include "editor/sc_dev_loading.h"
#include "editor/sc_dev_mask.h"
#include "editor/sc_dev_play.h"
#include "editor/sc_dev_rails.h"
#include "editor/sc_edit.h"
#include "editor/sc_test5.h"
#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/sc_controller.h"
#include "framework/sc_test1.h"
#include "levels/ga_controller_ii.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "screens/go_menuChapter.h"
#include "screens/sc_archiv.h"
#include "screens/sc_credits.h"
#include "screens/sc_hiScores.h"
#include "screens/sc_initMenu.h"
#include "screens/sc_map.h"
#include "screens/sc_options.h"
#include "screens/sc_pachinko.h"
#include "story/go_storyChapter.h"
#include "story/sc_film.h"
#include "story/sc_st01_bookshop.h"
#include "story/sc_st_base.h"
#include "story/sc_st_book.h"
#include "story/sc_st_generic.h"
#include "story/sc_tut_ballBonus.h"
#include "story/sc_tut_goodBomb.h"
#include "story/sc_tutorial.h"
#include "story/sc_tutorial_ii.h"
#include "story/sc_tutorial_iii.h"
#include "story/sc_tutorial_sw3.h"

namespace qvt::host {

namespace {

// T needs a default constructor, as the factory takes no arguments. Whatever a scene must know at
// its start has to reach it another way, such as the statics filled below.
template <typename T>
void scene(const char* name) {
  sc_controller::SC_addScene(name, [] { return new T(); });
}

}  // namespace

void installGame() {
  scene<sc_test1>("test1");
  scene<sc_edit>("edit");
  scene<sc_test5>("test5");
  // HeadlessGame compares the current scene's name with this text before it presses play, and
  // chooseFirstScene asks for it by the same text, so a rename has to reach them too.
  scene<sc_level>("level");
  scene<sc_st01_bookshop>("st01_bookshop");
  scene<sc_st_generic>("st_generic");
  scene<sc_st_book>("st_book");
  scene<sc_tutorial>("st_tutorial");
  scene<sc_tutorial_ii>("st_tutorial_ii");
  scene<sc_tutorial_iii>("st_tutorial_iii");
  scene<sc_tutorial_sw3>("st_tutorial_sw3");
  scene<sc_tut_ballBonus>("st_tut_ballBonus");
  scene<sc_tut_goodBomb>("st_tut_goodBomb");
  scene<sc_archiv>("archiv");
  scene<sc_pachinko>("pachinko");
  scene<sc_options>("options");
  scene<sc_initMenu>("initMenu");
  scene<sc_map>("map");
  scene<sc_hiScores>("hiScores");
  scene<sc_credits>("credits");
  scene<sc_film>("film");
  scene<sc_dev_draw>("dev_draw");
  scene<sc_dev_loading>("dev_loading");
  scene<sc_dev_play>("dev_play");
  scene<sc_dev_level>("dev_level");
  scene<sc_dev_rails>("dev_rails");
  scene<sc_dev_back>("dev_back");
  scene<sc_dev_gui>("dev_gui");
  scene<sc_dev_balls>("dev_balls");
  scene<sc_dev_mask>("dev_mask");
  // The type crosses this hook as a plain int and is cast back here, so callers must pass a value
  // of la_controller::e_chapterType.
  go_menuChapter::SC_make = [](int type, int id, float baseY) -> go_menuChapter* {
    return new go_storyChapter(la_controller::e_chapterType(type), id, baseY);
  };
  go_menuChapter::SC_createDialogsGui = go_storyChapter::SC_createHeroDialogsGui;
  go_menuChapter::SC_deleteDialogsGui = go_storyChapter::SC_deleteHeroDialogsGui;
  scene<sc_dev_levels>(sc_dev_levels::NAME);
  // The chapter travels through statics because the scene factory takes no arguments. A second
  // hand-over overwrites the first.
  sc_map::SC_handOverChapter = [](int chapter, float baseY, bool wasClosed) {
    sc_st_base::NEXTCHAPTER_CHAPTERID = chapter;
    sc_st_base::NEXTCHAPTER_BASEYPOS = baseY;
    sc_st_base::NEXTCHAPTER_WASCLOSED = wasClosed;
  };
  box_flurry::SC_levelDisplayNumber = [](int levelId) {
    return ga_levels::SC_getLevelMapDisplayNumber(e_levelId(levelId));
  };
  co_control::SC_makeGameController = [](int fixedStepMs, const char* firstScene, float gameW, float gameH,
                                         float menuPct) -> ga_controller* {
    return new ga_controller_ii(fixedStepMs, firstScene, gameW, gameH, menuPct);
  };
}

}  // namespace qvt::host
