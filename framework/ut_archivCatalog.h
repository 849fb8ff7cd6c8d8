#pragma once
// The fixed facts of the 45 achievements: the name the game services know each by, its kind and
// target, its texts, the diamonds it pays, its place in the achievements list and its icon. Static
// lookups over built-in tables; an id outside 0..44 gets the values of an undefined achievement.
#include <cstdint>

#include "framework/la_gt.h"

namespace qvt {

class ut_archivCatalog {
 public:
  static constexpr int NUM = 45;
  // The first two-star list and the first three-star list; one of each per mask.
  static constexpr int FIRST_2STARS = 15;
  static constexpr int FIRST_3STARS = 30;
  static constexpr int NUM_MASKS = 15;
  // The longest lists (fifteen levels); the flags of a record have this room.
  static constexpr int MAX_LIST = 15;

  enum e_type : int32_t {
    TYPE_ONESHOT = 0,
    TYPE_COUNTER = 1,
    TYPE_3STARS_LIST = 2,
    TYPE_2STARS_LIST = 3,
    TYPE_UNFILLED = 4,
  };
  // The three runs of good hits in a row that the one-shots 0, 1 and 2 ask for.
  static constexpr int32_t SC_AR_INAROW_N_A = 15;
  static constexpr int32_t SC_AR_INAROW_N_B = 25;
  static constexpr int32_t SC_AR_INAROW_N_C = 40;

  // Ids whose sign ends a block of the list (a wider gap follows).
  static constexpr int SHOW_NORMAL = 0;
  static constexpr int SHOW_LASTINBLOCK = 1;

  static bool SC_isValid(int ea) { return ea >= 0 && ea < NUM; }
  static const char* SC_getName(int ea);
  static e_type SC_getType(int ea);
  // The count to reach: 1 for one-shots, the threshold of a counter, 0 for lists and undefined.
  static int32_t SC_getTarget(int ea);
  // The levels of a list achievement's mask and the display number of its first; 0 otherwise.
  static int SC_getListCount(int ea);
  static int SC_getListFirstNumber(int ea);
  // The mask of a list achievement, -1 for the others.
  static int SC_getMask(int ea);

  static int SC_getNumPriceDiamonds(int ea);
  // Place in the list (0..44; -1 when undefined) and its inverse (45 for any other position).
  static int SC_getArchivOrderPos(int ea);
  static int SC_getOrderedId(int position);
  static int SC_getShowType(int ea);
  static int SC_getIconCell(int ea);

  // Title and description keys. The description of the first fifteen replaces a token with a
  // number (and, for the ball pairs, "__BALL__" with a ball's name); the lists' texts replace
  // "__MASK__" with the mask's name.
  static e_gt SC_getTitleKey(int ea);
  static e_gt SC_getDescriptionKey(int ea);
  static int SC_getDescriptionNumber(int ea);
  static e_gt SC_getDescriptionBall(int ea);  // gt_UNDEFINED when none
};

}  // namespace qvt
