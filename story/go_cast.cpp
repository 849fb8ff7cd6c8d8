/*
 * Drives one story character from picture lookup to screen. Static tables turn a personage, mask
 * and expression into a file, size and centre point, left in one shared record that picture
 * creation reads straight after. Created pictures are bound to a dynamic body that hangs by two
 * joints from a kinematic one, and that one follows a wandering mover. A single mode and a single
 * clock cover zooming in, zooming out and spline moves, so starting one effect first ends another.
 * The per-frame callback moves the rig, evaluates the running spring and returns the mode to still
 * when the spring is over.
 */
#include "story/go_cast.h"

#include <box2d/box2d.h>

#include <cfloat>
#include <cstdio>
#include <cstring>

#include "framework/dy_angularJoint.h"
#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/sh_spline.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "platform/fileutils.h"
#include "platform/log.h"
#include "play/go_mask.h"
#include "play/ut_anchoredBody.h"
#include "render/dr_bitmap.h"
#include "render/dr_ut_bmpColored_material.h"

namespace qvt {

namespace {

// Factor from game units to physics units; body positions and the display offset need it, while
// the mover's base position is given in game units.
constexpr float G2P = dy_dynamic::SC_game2physicsFactor;

// Size and centre are in pixels of the unscaled, unflipped picture. The centre is the point that
// setExpression places on the body, so pictures of different sizes can replace one another without
// a jump.
struct ut_exprFile {
  int expr;
  const char* file;
  uint16_t width, height;
  vecf2 centre;
};

// The pictures each personage has, by expression.
constexpr ut_exprFile HERO_FILES[] = {
    {go_cast::NORMAL, "ch_normal.png", 240, 319, {147, 273}},
    {go_cast::ANGRY, "ch_angry.png", 240, 319, {147, 273}},
    {go_cast::HAPPY, "ch_happy.png", 240, 319, {147, 273}},
    {go_cast::SHAMEFUL, "ch_shameful.png", 240, 319, {147, 273}},
    {go_cast::SURPRISE, "ch_surprise.png", 240, 319, {147, 273}},
    {go_cast::WOKEN, "ch_woken.png", 240, 319, {147, 273}},
    {go_cast::WOKEN_B, "ch_woken_b.png", 240, 319, {147, 273}},
    {go_cast::ANGRY_B, "ch_angry_b.png", 253, 318, {147, 272}},
    {go_cast::BROKEN, "ch_broken.png", 263, 332, {153, 286}},
};
constexpr ut_exprFile SALES_FILES[] = {{go_cast::NORMAL, "cs_normal.png", 204, 291, {114, 230}}};
constexpr ut_exprFile MASTER_FILES[] = {
    {go_cast::NORMAL, "cm_normal.png", 283, 336, {156, 287}},
    {go_cast::UPSET, "cm_upset.png", 286, 337, {157, 287}},
};
constexpr ut_exprFile SHE_FILES[] = {
    {go_cast::NORMAL, "cc_normal.png", 232, 291, {147, 247}},
    {go_cast::ANGRY, "cc_angry.png", 234, 292, {148, 247}},
    {go_cast::BAFFLED, "cc_baffled.png", 234, 292, {148, 247}},
    {go_cast::HAPPY, "cc_happy.png", 234, 292, {148, 247}},
    {go_cast::HAPPY_L, "cc_happy_l.png", 234, 292, {148, 247}},
    {go_cast::ANGRY_B, "cc_angry_b.png", 224, 288, {148, 243}},
    {go_cast::SURPRISED, "cc_surprised.png", 242, 292, {156, 247}},
};
constexpr ut_exprFile MAGUE_FILES[] = {{go_cast::NORMAL, "cn_normal.png", 305, 405, {156, 310}}};
// The riot's first look serves NORMAL and BAFFLED, its second look MAGIC_PREP.
constexpr ut_exprFile RIOT_FILES[] = {
    {go_cast::NORMAL, "ar_normal.png", 219, 291, {83, 240}},
    {go_cast::BAFFLED, "ar_normal.png", 219, 291, {83, 240}},
    {go_cast::MAGIC_PREP, "op_normal.png", 186, 291, {89, 240}},
};

// Writes the shared record only on a match. On a miss the record still holds the previous lookup,
// so the result must be checked before it is read.
template <size_t N>
bool fillFrom(const ut_exprFile (&table)[N], int expr) {
  for (const ut_exprFile& f : table) {
    if (f.expr != expr) continue;
    go_cast::ut_exprInfo& info = go_cast::SC_exprInfo;
    std::snprintf(info.file, sizeof info.file, "%s%s", go_cast::EXPR_BMP_PATH, f.file);
    info.width = f.width;
    info.height = f.height;
    info.centre = f.centre;
    info.overlay = false;
    return true;
  }
  return false;
}

// The index is the e_personage value, so the order here must follow that enum.
constexpr const char* CODES[go_cast::NUM_PERSONAGES] = {"HE", "SA", "MA", "SH", "MG", "RI", "EN", "E2"};

// Mood words by expression number.
constexpr const char* MOODS[go_cast::NUM_EXPR] = {
    "NORMAL", "ANGRY", "ANGRY_B", "BAFFLED", "BROKEN", "HAPPY", "HAPPY_L", "SURPRISED", "SHAMEFUL", "SURPRISE",
    "WOKEN", "WOKEN_B", "UPSET", "MAGIC_PREP",
};

}  // namespace

// Scratch record shared by all characters: every successful lookup overwrites it, even a mere
// SC_hasPicture question. Copy what must outlive the next lookup.
go_cast::ut_exprInfo go_cast::SC_exprInfo;

// The next call overwrites the returned text, so copy it to keep it. A null name gives just the
// folder, and a path beyond 191 characters is cut.
const char* go_cast::SC_getFullItemFileName(const char* name) {
  static char buffer[192];
  std::snprintf(buffer, sizeof buffer, "%s%s", ITEMS_BMP_PATH, name ? name : "");
  return buffer;
}

// Only the first two characters count, so "HE" and "HERO" both give 0. The second is read only
// after the first matched a code letter, so an empty string gives -1 without a read past its end.
int go_cast::SC_personageFromCode(const char* c) {
  for (int i = 0; i < NUM_PERSONAGES; ++i)
    if (c[0] == CODES[i][0] && c[0] != 0 && c[1] == CODES[i][1]) return i;
  return -1;
}

// The word need not be zero-terminated, as length bounds the comparison. Checking equal length
// first keeps SURPRISE (9) apart from SURPRISED (7), and ANGRY apart from ANGRY_B.
int go_cast::SC_exprFromWord(const char* word, size_t length) {
  for (int i = 0; i < NUM_EXPR; ++i)
    if (std::strlen(MOODS[i]) == length && std::strncmp(MOODS[i], word, length) == 0) return i;
  return EXPR_UNKNOWN;
}

// The mover gets its base position before the bodies are made, because createDynamicBody reads the
// starting place from it. The callback comes last, when the rig it moves exists.
go_cast::go_cast(int personage_, int mask_, const vecf2& pos) : personage(personage_), mask(mask_) {
  mover.setBasePos(pos);
  mover.setPatrolArea_forceStep({30, 2});
  mover.setPatrolSpeed(2.5f);
  mover.forceUpdateKineSpeeds();
  SC_fillExprInfo(personage, mask, NORMAL);
  createDynamicBody();
  activateCallback(GO_CB_PREPAINT);
}

// Pictures go before the bodies, since they were created with a pointer to dyDisplay. Springs and
// spline may already be gone through preDelete; the drop methods then do nothing.
go_cast::~go_cast() {
  dropZoomSpring();
  dropMove();
  for (ut_expr& e : exprs) {
    delete e.bmp;
    delete e.overlay;
    e = {};
  }
  releaseBodies();
}

// dyBody and dyDisplay share one body, so it is passed for destruction once and all the pointers
// are cleared together. The joints go with their bodies and are only forgotten here.
void go_cast::releaseBodies() {
  ut_anchoredBody::destroy(dyKinematic.body, dyBody.body);
  dyBody.body = dyDisplay.body = dyKinematic.body = nullptr;
  distJoint = nullptr;
  angJoint = nullptr;
}

// The same body is stored twice: dyBody tells where the figure hangs, and dyDisplay adds the
// offset at which the current picture is drawn. Both joints start at the mover's present place, so
// the rig begins at rest.
void go_cast::createDynamicBody() {
  const vecf2 at = mover.getPos_physics();
  b2Body* body = ut_anchoredBody::create(this, at, LINEAR_DAMPING, 0.0f, dyKinematic);
  dyBody.body = dyDisplay.body = body;
  ut_anchoredBody::setMass(body, MASS, INERTIA);
  ut_anchoredBody::hang(dyKinematic.body, body, at, DIST_JOINT_FREQ, ANG_JOINT_FREQ, ANG_JOINT_DAMPING, distJoint,
                        angJoint);
}

void go_cast::setDistanceJointFreq(float hz) { ut_anchoredBody::setDistanceHz(distJoint, hz); }

bool go_cast::SC_fillExprInfo(int personage, int mask, int expr) {
  switch (personage) {
    case HERO: return fillExprInfo_hero(expr);
    case SALESMAN: return fillExprInfo_sales(expr);
    case MASTER: return fillExprInfo_master(expr);
    case SHE: return fillExprInfo_she(expr);
    case MAGUE: return fillExprInfo_mague(expr);
    case RIOT: return fillExprInfo_riot(expr);
    case ENEMY:
    // Enemies show their mask picture for any valid expression. The range is tested here because
    // fillExprInfo_mask never sees the expression.
    case ENEMY2: return expr >= 0 && expr < NUM_EXPR && fillExprInfo_mask(mask);
    default: return false;
  }
}

bool go_cast::fillExprInfo_hero(int expr) { return fillFrom(HERO_FILES, expr); }
bool go_cast::fillExprInfo_sales(int expr) { return fillFrom(SALES_FILES, expr); }
bool go_cast::fillExprInfo_master(int expr) { return fillFrom(MASTER_FILES, expr); }
bool go_cast::fillExprInfo_she(int expr) { return fillFrom(SHE_FILES, expr); }
bool go_cast::fillExprInfo_mague(int expr) { return fillFrom(MAGUE_FILES, expr); }
bool go_cast::fillExprInfo_riot(int expr) { return fillFrom(RIOT_FILES, expr); }

// A bad mask index returns before anything is written. The overlay flag set here is what makes
// createExpression look for a second picture; table lookups clear it.
bool go_cast::fillExprInfo_mask(int mask) {
  if (mask < 0 || mask >= go_mask::MASK_COUNT) return false;
  const size_t m = size_t(mask);
  ut_exprInfo& info = SC_exprInfo;
  std::snprintf(info.file, sizeof info.file, "%s%s", go_mask::BMP_PATH, go_mask::E_MASKS_BMPNAME[m]);
  info.width = go_mask::E_MASKS_BMPSIZE_X[m];
  info.height = go_mask::E_MASKS_BMPSIZE_Y[m];
  info.centre = go_mask::E_MASKS_CM[m] + vecf2{0, 35};
  info.overlay = true;
  return true;
}

// A mask out of range falls back to entry 0, so the array access stays in bounds. The riot's
// BAFFLED shares its file with NORMAL but is drawn larger: 219 pixels become 142.35 wide at 0.65,
// against 120.45 at 0.55.
float go_cast::getExprZoom(int expr) const {
  if (personage == RIOT && (expr == BAFFLED || expr == MAGIC_PREP)) return 0.65f;
  if (personage == ENEMY || personage == ENEMY2) {
    const size_t m = size_t(mask >= 0 && mask < go_mask::MASK_COUNT ? mask : 0);
    return go_mask::E_MASKS_BMPZOOM[m] * 1.07f;
  }
  return personage >= 0 && personage < NUM_PERSONAGES ? EXPR_BMPZOOM[personage] : 1.0f;
}

// The lookup in the condition also fills the record that createExpression uses, so no other lookup
// may come between them. Enabling an expression twice keeps the first picture and ignores the new
// level.
bool go_cast::enableExpression(int expr, e_dr_level level) {
  if (expr < 0 || expr >= NUM_EXPR || !SC_fillExprInfo(personage, mask, expr)) {
    eng::log("cast: personage %d has no picture for expression %d", personage, expr);
    return false;
  }
  if (!exprs[size_t(expr)].bmp) createExpression(expr, level);
  return true;
}

// Expects SC_exprInfo to hold this very expression and the slot to be empty; a picture already
// there would be lost without being deleted.
void go_cast::createExpression(int expr, e_dr_level level) {
  ut_expr& e = exprs[size_t(expr)];
  const ut_exprInfo& info = SC_exprInfo;
  const float zoom = getExprZoom(expr);
  const vecf2 size{info.width * zoom, info.height * zoom};
  e.bmp = new dr_ut_bmpColored_material;
  e.bmp->makeFromFile(info.file, level, zoom, &dyDisplay, false);
  e.bmp->bmp->setDrawSize(size);
  // The overlay file is the picture's name with "_eo" before its extension; the bundle may
  // have none, and then the mask shows without it.
  std::string file = info.file;
  // Assumes a dot and three letters at the end: "a.png" becomes "a_eo.png". A name shorter than
  // four characters gets the suffix in front.
  file.insert(file.size() >= 4 ? file.size() - 4 : 0, "_eo");
  if (info.overlay && !eng::FileUtils::instance().isFileExist(file)) {
    // The flag is shared by all characters, so only the first missing overlay is logged.
    static bool told = false;
    if (!told) eng::log("cast: no overlay picture %s, masks shown without theirs", file.c_str());
    told = true;
  } else if (info.overlay) {
    e.overlay = new dr_ut_bmpColored_material;
    e.overlay->makeFromFile(file.c_str(), level + 1, zoom, &dyDisplay, false);
    e.overlay->bmp->setDrawSize(size);
  }
  e.centre = info.centre;
  e.width = info.width;
  e.height = info.height;
  // A picture made after a flip must match those flipped earlier. The centre is mirrored too: a
  // hero picture 240 wide with centre 147 gets 93.
  if (mirrored) {
    e.bmp->bmp->flipHorizontal();
    if (e.overlay) e.overlay->bmp->flipHorizontal();
    e.centre.x = e.width - e.centre.x;
  }
}

void go_cast::recreateAtNewDrawLevel(int expr, e_dr_level level) {
  if (!hasExpression(expr)) return;
  ut_expr& e = exprs[size_t(expr)];
  e.bmp->recreateWithNewDrawLevel(level);
  if (e.overlay) e.overlay->recreateWithNewDrawLevel(level);
}

// A figure zooming out counts as hidden from the first frame, although its picture is still
// shrinking on screen.
bool go_cast::isVisible() const {
  const dr_ut_bmpColored_material* b = getExprBmp(currExpr);
  return b && b->bmp && b->bmp->state == DR_STATE_SHOWN && b->bmp->color.a > 0 && mode != MODE_ZOOMOUT &&
         mode != MODE_DELETED;
}

// The range check also covers EXPR_NONE (999), so asking for the current picture when nothing is
// shown gives null.
dr_ut_bmpColored_material* go_cast::getExprBmp(int expr) const {
  return expr >= 0 && expr < NUM_EXPR ? exprs[size_t(expr)].bmp : nullptr;
}

dr_ut_bmpColored_material* go_cast::getExprOverlay(int expr) const {
  return expr >= 0 && expr < NUM_EXPR ? exprs[size_t(expr)].overlay : nullptr;
}

// Acts on the current expression only. The value is relative to the draw size, which already
// includes getExprZoom, so 1 is the resting size.
void go_cast::setPicturesZoom(float z) {
  if (!hasExpression(currExpr)) return;
  ut_expr& e = exprs[size_t(currExpr)];
  e.bmp->bmp->setZoom(z);
  if (e.overlay) e.overlay->bmp->setZoom(z);
}

// A running zoom-in is ended while currExpr is still the old expression, so that picture is left
// at full size for its next use. Asking for an expression never created leaves the character with
// no picture.
void go_cast::setExpression(int expr) {
  if (mode == MODE_ZOOMIN) stopZoomIn();
  if (hasExpression(currExpr)) {
    exprs[size_t(currExpr)].bmp->bmp->hide();
    if (exprs[size_t(currExpr)].overlay) exprs[size_t(currExpr)].overlay->bmp->hide();
  }
  if (expr == EXPR_NONE) {
    currExpr = EXPR_NONE;
    return;
  }
  if (!hasExpression(expr)) {
    eng::log("cast: personage %d shows expression %d that was never created", personage, expr);
    currExpr = EXPR_NONE;
    return;
  }
  ut_expr& e = exprs[size_t(expr)];
  e.bmp->bmp->show();
  if (e.overlay) e.overlay->bmp->show();
  const float zoom = getExprZoom(expr);
  // Shifts the picture's middle so that its centre point falls on the body. For the hero's NORMAL,
  // x is (120 - 147) * 0.55 = -14.85 game units, then scaled to physics units; flipped, it is
  // +14.85.
  dyDisplay.offset = vecf2{(e.width / 2.0f - e.centre.x) * zoom * G2P, (e.height / 2.0f - e.centre.y) * zoom * G2P};
  currExpr = expr;
}

void go_cast::setHorizontalFlip(bool flip) {
  // Pictures made later follow the state; asking for the state it has changes nothing.
  if (flip == mirrored) return;
  mirrored = flip;
  // Hidden pictures are flipped as well, so a later setExpression finds picture and centre in
  // agreement. Mirroring the centre twice restores it: 147, 93, 147.
  for (ut_expr& e : exprs) {
    if (!e.bmp) continue;
    e.bmp->bmp->flipHorizontal();
    if (e.overlay) e.overlay->bmp->flipHorizontal();
    e.centre.x = e.width - e.centre.x;
  }
  if (hasExpression(currExpr)) {
    const ut_expr& e = exprs[size_t(currExpr)];
    dyDisplay.offset.x = (e.width / 2.0f - e.centre.x) * getExprZoom(currExpr) * G2P;
  }
}

// Moves only the mover's base and the kinematic body; the dynamic body is drawn after them by the
// joints, which gives the sway. It is woken because a sleeping body would not follow.
void go_cast::forcePos_smallMove(const vecf2& p) {
  mover.setBasePos(p);
  if (!dyKinematic.body) return;
  const vecf2 k = mover.getPos_physics();
  dyKinematic.body->SetTransform({k.x, k.y}, 0.0f);
  dyBody.body->SetAwake(true);
}

// Also puts the hanging body at the new place and stops its travel; otherwise the soft joint would
// drag the figure visibly across the gap.
void go_cast::forcePos_bigMove(const vecf2& p) {
  forcePos_smallMove(p);
  if (!dyBody.body) return;
  dyBody.body->SetTransform({p.x * G2P, p.y * G2P}, 0.0f);
  dyBody.body->SetLinearVelocity({0, 0});
}

void go_cast::dropZoomSpring() {
  if (zoomSpring && G_springFx) G_springFx->removeSpringFx(zoomSpring);
  zoomSpring = nullptr;
}

// The spring belongs to the spring controller and is handed back to it, while the spline is owned
// here and deleted. Calling this again with nothing left does nothing.
void go_cast::dropMove() {
  if (moveSpring && G_springFx) G_springFx->removeSpringFx(moveSpring);
  moveSpring = nullptr;
  delete moveSpline;
  moveSpline = nullptr;
}

void go_cast::stopZoomIn() {
  dropZoomSpring();
  setPicturesZoom(1);
  mode = MODE_STILL;
}

// Choose the expression first: setExpression during a zoom-in ends it at once. A running spline
// move jumps to its end, since both effects share mode and clock. Zoom 0 is set now so the
// full-size picture does not flash before the first step.
void go_cast::springZoomIn(float freq, float damp) {
  if (mode == MODE_SPLINE) finishMoveSpline();
  dropZoomSpring();
  zoomSpring = G_springFx->addSpringFx();
  zoomSpring->computeSteps(freq, damp, 1, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  setPicturesZoom(0);
  fxClock = 0;
  mode = MODE_ZOOMIN;
}

void go_cast::springZoomOut(float freq, float damp) {
  springZoomOut(freq, damp, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED);
}

void go_cast::springZoomOut(float freq, float damp, float posTol, float speedTol) {
  // An unfinished zoom-in jumps to full size, because the shrinking curve starts from 1.
  if (mode == MODE_ZOOMIN) stopZoomIn();
  if (mode == MODE_SPLINE) finishMoveSpline();
  dropZoomSpring();
  zoomSpring = G_springFx->addSpringFx();
  zoomSpring->computeSteps(freq, damp, 1, posTol, speedTol, 0);
  setPicturesZoom(1);
  fxClock = 0;
  mode = MODE_ZOOMOUT;
}

void go_cast::splineSpringMove(const vecf2& p0, const vecf2& p1, const vecf2& p2, const vecf2& p3, float freq,
                               float damp, float switchPos, float maxSpeed) {
  if (mode == MODE_ZOOMIN) stopZoomIn();
  // Finishing the earlier move frees its spring and spline before the pointers are overwritten
  // below. Both exist only while the mode is MODE_SPLINE.
  if (mode == MODE_SPLINE) finishMoveSpline();
  if (mode == MODE_ZOOMOUT) {
    // A move during a zoom-out lets the zoom end at once: the character is hidden.
    dropZoomSpring();
    setExpression(EXPR_NONE);
  }
  moveSpline = new sh_spline(SH_SPLINE_CUBIC);
  moveSpline->cp[0] = p0;
  moveSpline->cp[1] = p1;
  moveSpline->cp[2] = p2;
  moveSpline->cp[3] = p3;
  moveSpring = G_springFx->addSpringFxSpeedLimited();
  moveSpring->computeSteps(freq, damp, switchPos, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  moveSpring->maxSpeed = maxSpeed;
  moveSpring->makeTwoSided();
  fxClock = 0;
  mode = MODE_SPLINE;
}

void go_cast::finishMoveSpline() {
  // Sets the last control point exactly, as the spring ends within a tolerance or may be cut
  // short. The mover then wanders around that point.
  if (moveSpline) forcePos_smallMove(moveSpline->cp[3]);
  dropMove();
  if (mode == MODE_SPLINE) mode = MODE_STILL;
}

// Bodies and pictures stay until the destructor. MODE_DELETED lies outside the range of running
// effects, so nothing reads the dropped springs.
void go_cast::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  dropZoomSpring();
  dropMove();
  mode = MODE_DELETED;
}

void go_cast::prePaint() {
  const int ms = G_gaC->frameMs;
  // During a spline move the mover is not stepped; the spline branch below sets its base and the
  // kinematic body instead.
  if (mode != MODE_SPLINE && dyKinematic.body) {
    mover.step(ms);
    const vecf2 k = mover.getPos_physics();
    dyKinematic.body->SetTransform({k.x, k.y}, 0.0f);
    dyBody.body->SetAwake(true);
  }
  switch (mode) {
    case MODE_ZOOMIN: {
      float v = zoomSpring->getPos_zoomOn(fxClock);
      if (v == ut_springFx::MS_OUT_OF_RANGE) {
        dropZoomSpring();
        mode = MODE_STILL;
        v = 1;
      }
      setPicturesZoom(v);
      break;
    }
    case MODE_ZOOMOUT: {
      const float v = zoomSpring->getPos_zoomOff(fxClock);
      if (v == ut_springFx::MS_OUT_OF_RANGE) {
        dropZoomSpring();
        mode = MODE_STILL;
        // The zoom is reset before the picture is hidden, because setPicturesZoom works on the
        // current expression. In the other order the picture would stay tiny when shown again.
        setPicturesZoom(1);
        setExpression(EXPR_NONE);
      } else {
        setPicturesZoom(v);
      }
      break;
    }
    case MODE_SPLINE: {
      const float v = moveSpring->getPos_zoomOn(fxClock);
      if (v == ut_springFx::MS_OUT_OF_RANGE) {
        finishMoveSpline();
      } else {
        const vecf2 p = *moveSpline->getTCoords(v);
        forcePos_smallMove(p);
      }
      break;
    }
    default: break;
  }
  // The clock advances after evaluation, so an effect's first frame is computed at time 0. The
  // test relies on the enum order, zoom-in 1 to spline 3; an effect that ended this frame is
  // already still and adds nothing.
  if (mode >= MODE_ZOOMIN && mode <= MODE_SPLINE) fxClock += ms;
}

}  // namespace qvt
