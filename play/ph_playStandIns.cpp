/*
 * Defines the bonus panel pointer and an empty special-ball call.
 */
#include "play/ph_playStandIns.h"

namespace qvt {

go_bonusGui* G_inGameGui = nullptr;

void ph_specialBallOp(go_ball*, int, int, go_ball*) {}

}  // namespace qvt
