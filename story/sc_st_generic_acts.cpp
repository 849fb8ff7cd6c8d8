// The acts of the generic story scene: one step machine, run every frame. Each act is a short
// sequence of steps that moves characters, changes expressions, makes props and starts effects
// while the continue button is held; its last step gives the button back and returns to idle.
#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "platform/log.h"
#include "play/ut_dr_ray.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_blowBmp.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"
#include "story/sc_st_generic.h"

namespace qvt {

namespace {
// Short names for the characters and expressions used in the steps below.
constexpr int HE = go_cast::HERO, MA = go_cast::MASTER, SH = go_cast::SHE, RI = go_cast::RIOT,
              EN = go_cast::ENEMY, E2 = go_cast::ENEMY2;
constexpr int NORMAL = go_cast::NORMAL, NONE = go_cast::EXPR_NONE;
constexpr int SHE_SHIMMER_ALPHA = 90;
}  // namespace

// --- helpers -----------------------------------------------------------------------------------

go_cast* sc_st_generic::cast(int personage) const {
  // A missing character is logged with the chapter and step and comes back as null. The helpers
  // below tolerate that, so an act keeps its timing and simply leaves the character out.
  go_cast* c = chapter ? chapter->getPersonage(personage) : nullptr;
  if (!c) eng::log("st_generic: chapter %d, act step %d needs personage %d", chapterId, step, personage);
  return c;
}

vecf2 sc_st_generic::bodyPos(int personage) const {
  go_cast* c = cast(personage);
  // The fixed point lets a step go on calculating targets when the character is missing.
  return c ? c->getBodyPos() : vecf2{561, 300};
}

vecf2 sc_st_generic::displayPos(int personage) const {
  go_cast* c = cast(personage);
  return c ? c->getDisplayPos() : vecf2{561, 300};
}

vecf2 sc_st_generic::basePos(int personage) const {
  // The place the chapter gives the character, where most acts bring it back to at the end.
  return chapter ? chapter->getPersonageBasePos(personage) : vecf2{561, 300};
}

void sc_st_generic::moveTo(int personage, const vecf2& to, float maxSpeed, float damping, float freq) {
  if (go_cast* c = cast(personage)) {
    const vecf2 from = c->getBodyPos();
    // Both inner points lie on the ends, so the path has no bend. Note the order: moveTo takes
    // damping before frequency, splineSpringMove the other way round.
    c->splineSpringMove(from, from, to, to, freq, damping, 1, maxSpeed);
  }
}

void sc_st_generic::curveTo(int personage, const vecf2& a, const vecf2& b, const vecf2& to, float maxSpeed) {
  if (go_cast* c = cast(personage)) curveFromTo(personage, c->getBodyPos(), a, b, to, maxSpeed);
}

void sc_st_generic::curveFromTo(int personage, const vecf2& from, const vecf2& a, const vecf2& b, const vecf2& to,
                                float maxSpeed) {
  if (go_cast* c = cast(personage)) c->splineSpringMove(from, a, b, to, 1, 0.95f, 1, maxSpeed);
}

// Asks the chapter directly and not through cast(), because a missing Mague is normal here and
// should not be logged.
int sc_st_generic::smoker() const { return chapter && chapter->getPersonage(go_cast::MAGUE) ? go_cast::MAGUE : EN; }

bool sc_st_generic::moving(int personage) const {
  go_cast* c = cast(personage);
  // False for a missing character, so a step that waits for the end of a move cannot hang on it.
  return c && c->mode == go_cast::MODE_SPLINE;
}

void sc_st_generic::setExpr(int personage, int expr) {
  if (go_cast* c = cast(personage)) {
    // An expression is loaded the first time it is needed. NONE has no picture to load and makes
    // the figure disappear.
    if (expr != NONE && !c->hasExpression(expr)) c->enableExpression(expr, go_storyChapter::DRAW_LEVEL);
    c->setExpression(expr);
  }
}

void sc_st_generic::disable() {
  if (chapter) chapter->disableContinueButton();
}

void sc_st_generic::enable() {
  if (chapter) chapter->enableContinueButton();
  // Step 0 is idle. An act that has called disable() must end here, or the reader is left with the
  // skip button alone.
  step = 0;
}

void sc_st_generic::nextLine() {
  // Shows the next line from within an act, while the reader's button is held.
  if (chapter) chapter->forceNextLineShow();
}

void sc_st_generic::setJointFreq(int personage, float hz) {
  if (go_cast* c = cast(personage)) c->setDistanceJointFreq(hz);
}

void sc_st_generic::setPictureAlpha(int personage, int expr, int alpha) {
  go_cast* c = cast(personage);
  dr_ut_bmpColored_material* b = c ? c->getExprBmp(expr) : nullptr;
  // The clamp comes before the cast, since 300 would otherwise wrap round to 44.
  if (b && b->bmp) b->bmp->color.a = uint8_t(std::clamp(alpha, 0, 255));
}

void sc_st_generic::hideOverlay(int personage) {
  go_cast* c = cast(personage);
  // Transform blows are handed the expression's picture but not its overlay, so the overlay is
  // hidden separately.
  dr_ut_bmpColored_material* o = c ? c->getExprOverlay(c->getExpression()) : nullptr;
  if (o && o->bmp) o->bmp->hide();
}

bool sc_st_generic::forgetKeptBlows() {
  // The controller is asked first whether the object still exists; only then may its deleted flag
  // be read. After this a null check is enough for the steps.
  if (blowKept && (!G_goC->doesObjectStillExists(blowKept) || blowKept->deleted)) blowKept = nullptr;
  if (blowKeptIII && (!G_goC->doesObjectStillExists(blowKeptIII) || blowKeptIII->deleted)) blowKeptIII = nullptr;
  return true;
}

namespace {
dr_bitmapColored* exprBitmap(go_cast* c, int expr) {
  dr_ut_bmpColored_material* b = c ? c->getExprBmp(expr) : nullptr;
  return b ? b->bmp : nullptr;
}
dr_bitmapColored* propBitmap(dr_ut_bmpColored_material_dyDisplaced* p) { return p ? p->bmp : nullptr; }
}  // namespace

// --- the step machine ----------------------------------------------------------------------------

void sc_st_generic::doActs() {
  forgetKeptBlows();
  // Time in the current step in ms, as it was at the start of the frame; go() changes stepClock
  // but not t.
  const int t = stepClock;
  const vecf2 viewMax{G_drC->viewMaxX, G_drC->viewMaxY};
  switch (step) {
    // Event 151: the master strikes the hero.
    case 1:
      disable();
      setExpr(MA, go_cast::UPSET);
      // Stops 150 to the right of the hero and keeps his own height.
      moveTo(MA, {bodyPos(HE).x + 150, bodyPos(MA).y}, 0.0008f);
      go(2);
      break;
    case 2: if (t > 1999) go(3); break;
    case 3:
      // The blow falls one second after the two-second walk and brings up the next line with it.
      if (t >= 1000) {
        fx_MASTERHITSHERO();
        nextLine();
        go(4);
      }
      break;
    case 4:
      if (t >= 1000) {
        setExpr(MA, go_cast::UPSET);
        // Measured from where he stands now, not from his place, so he ends 400 further right. The
        // button comes back while he is still walking.
        moveTo(MA, {bodyPos(MA).x + 400, bodyPos(MA).y}, 0.0008f);
        enable();
      }
      break;
    // 152: the hero is blown into the mask.
    case 5: {
      disable();
      go_cast* he = cast(HE);
      go_cast* en = cast(EN);
      auto* blow = new go_blowBmp_forestFinish;
      // The hero's picture is the source of the particles and the mask's display their target; the
      // target is null if the mask is missing.
      blow->startBlow("cast_hero_normal.png", 0.55f, 4000, displayPos(HE), exprBitmap(he, NORMAL),
                      en ? &en->dyDisplay : nullptr);
      if (en) {
        en->mover.setPatrolArea({0, 0});
        en->mover.setPatrolSpeed(10);
        en->mover.forceUpdateKineSpeeds();
        en->mover.springMoveToPos(en->getBodyPos() - vecf2{0, 100}, 1, 0.8f, 0.0005f);
      }
      go(6);
      break;
    }
    case 6:
      // The patrol area grows with time, 30 after one second and 180 after six, so the mask shakes
      // more and more as it takes him in.
      if (go_cast* en = cast(EN)) en->mover.setPatrolArea_forceStep({t * 0.03f, t * 0.03f});
      if (t >= 6000) {
        // Undoes the tenfold patrol speed of step 5.
        if (go_cast* en = cast(EN)) en->mover.setPatrolSpeed(1);
        enable();
      }
      break;
    // 153: the mask's smoke puts the hero to sleep.
    case 7:
      disable();
      moveTo(EN, {bodyPos(HE).x + 150, bodyPos(EN).y}, 0.0007f);
      go(8);
      break;
    case 8: if (t > 2999) go(9); break;
    case 9:
      // Called every frame of this step, so the smoke lasts as long as the step does.
      fx_MASKSMOKETOHERO();
      if (t >= 2500) {
        setExpr(HE, go_cast::WOKEN);
        go(10);
      }
      break;
    case 10:
      if (t >= 1000) {
        moveTo(EN, {bodyPos(EN).x + 500, bodyPos(EN).y}, 0.0007f);
        enable();
      }
      break;
    // 154: the master's darkness takes the hero.
    case 11:
      disable();
      go(12);
      break;
    case 12:
      fx_MASTERSMOKETOHERO();
      // Two seconds of smoke, then step 13 waits another second before the hero is blown away.
      if (t > 1999) go(13);
      break;
    case 13:
      if (t >= 1000) {
        go_cast* ma = cast(MA);
        auto* blow = new go_blowBmp_masterFinalDarkness;
        blow->startBlow("cast_hero_normal.png", 0.55f, 4000, displayPos(HE), exprBitmap(cast(HE), NORMAL),
                        ma ? &ma->dyDisplay : nullptr);
        go(14);
      }
      break;
    case 14: if (t > 2999) enable(); break;
    // 155: comets in support.
    case 15:
      disable();
      // The counter is shared between acts, so it has to be cleared on entry.
      repeatCounter = 0;
      go(16);
      break;
    case 16: if (t > 1699) go(17); break;
    case 17:
      if (t >= 230) {
        fx_STARFXSUPPORT();
        // Six comets in all, 230 ms apart: the counter goes from 0 to 5 over the first five, and
        // the sixth finds it at 5 and ends the act.
        if (repeatCounter < 5) {
          repeatCounter += 1;
          // Restarts the interval without leaving the step.
          stepClock = 0;
        } else {
          setExpr(HE, NORMAL);
          enable();
        }
      }
      break;
    // 159: she shows her magic wand.
    case 18:
      disable();
      moveTo(SH, {bodyPos(EN).x - 150, bodyPos(SH).y}, 0.0005f);
      setJointFreq(SH, 1.5f);
      go(19);
      break;
    case 19:
      if (t >= 2800) {
        // The wand stays on her after this act; events 160 and 165 take it away.
        createMagicWand();
        go(20);
      }
      break;
    case 20:
      if (t >= 1500) {
        nextLine();
        setExpr(SH, NORMAL);
        go(21);
      }
      break;
    case 21:
      if (t >= 2000) {
        moveTo(SH, basePos(SH), 0.0006f);
        go(22);
      }
      break;
    // The reader goes on once she stands at her place again (her walk back swings wide at the
    // view's edge).
    case 22:
      if (t >= 500 && !moving(SH)) enable();
      break;
    // 160: the riot strikes the hero.
    case 23:
      disable();
      dropProp(magicWand);
      moveTo(RI, {bodyPos(HE).x + 110, bodyPos(RI).y}, 0.0008f);
      setJointFreq(RI, 2);
      go(24);
      break;
    case 24: if (t > 1999) go(25); break;
    case 25:
      if (t >= 500) {
        // The same blow effect serves the riot here and in event 162.
        fx_MASTERHITSHERO();
        nextLine();
        go(26);
      }
      break;
    case 26:
      if (t >= 1000) {
        setExpr(RI, NORMAL);
        moveTo(RI, basePos(RI), 0.0008f);
        enable();
      }
      break;
    // 161: she pays the mask.
    case 27:
      disable();
      moveTo(SH, {bodyPos(EN).x - 150, bodyPos(SH).y}, 0.0005f);
      go(28);
      break;
    case 28: if (t > 2799) go(29); break;
    case 29:
      // Runs each frame for four seconds, after which the next line is shown and she walks back.
      fx_SHEPAYS(2);
      if (t >= 4000) {
        nextLine();
        go(30);
      }
      break;
    case 30:
      if (t >= 800) {
        moveTo(SH, basePos(SH), 0.0006f);
        enable();
      }
      break;
    // 162: the riot strikes twice.
    case 31:
      disable();
      moveTo(RI, {bodyPos(HE).x + 120, bodyPos(RI).y}, 0.0008f);
      go(32);
      break;
    case 32: if (t > 1999) go(33); break;
    case 33:
      if (t >= 500) {
        fx_MASTERHITSHERO();
        nextLine();
        go(34);
      }
      break;
    // Together with step 35 this puts about a second between the two blows. Only the first one
    // brings up a new line.
    case 34: if (t > 499) go(35); break;
    case 35:
      if (t >= 500) {
        fx_MASTERHITSHERO();
        go(36);
      }
      break;
    case 36:
      if (t >= 1000) {
        setExpr(RI, NORMAL);
        moveTo(RI, basePos(RI), 0.0008f);
        enable();
      }
      break;
    // 163 and 167: she pays again (163 brings the hero a helmet).
    case 37:
      disable();
      moveTo(SH, {bodyPos(EN).x - 150, bodyPos(SH).y}, 0.0005f);
      go(38);
      break;
    case 38: if (t > 2799) go(39); break;
    case 39:
      fx_SHEPAYS(2);
      if (t >= 4000) {
        nextLine();
        go(40);
      }
      break;
    case 40:
      if (t >= 800) {
        moveTo(SH, basePos(SH), 0.0006f);
        // Set by doEvent: true for event 163, false for 167.
        if (helmetAfterPayment) createHelmet();
        enable();
      }
      break;
    // 164: she puts the law to sleep.
    case 42:
      disable();
      moveTo(SH, {bodyPos(EN).x - 200, bodyPos(SH).y}, 0.0005f);
      go(43);
      break;
    case 43:
      if (t >= 2800) {
        createMagicWand();
        // The comets of event 155 leave this counter at 5.
        repeatCounter = 0;
        sleepSmokeColor = ut_color::fromPacked(0xff0000ff);
        go(44);
      }
      break;
    case 44: if (t > 599) go(45); break;
    case 45:
      fx_SHESLEEPSLAW();
      if (t >= 1000) {
        // The mask stops drifting first, then sinks slowly by 30 while the smoke goes on in the
        // next step.
        if (go_cast* en = cast(EN)) en->mover.setPatrolArea_forceStep({0, 0});
        moveTo(EN, bodyPos(EN) + vecf2{0, 30}, 0.0002f);
        go(46);
      }
      break;
    case 46:
      fx_SHESLEEPSLAW();
      if (t >= 2500) enable();
      break;
    // 165: she takes the law's mask.
    case 50:
      disable();
      // She may still hold the wand from putting the law to sleep.
      dropProp(magicWand);
      go(51);
      break;
    case 51:
      if (t >= 500) {
        setExpr(SH, NORMAL);
        // The target is her head, nearly the offset at which createMaskForShe hangs the prop, so
        // the exchange in step 52 does not jump.
        moveTo(EN, bodyPos(SH) + vecf2{15, -40}, 0.0008f, 0.9f);
        go(52);
      }
      break;
    case 52:
      if (t >= 2200) {
        createMaskForShe();
        // From here the mask is a prop on her and no longer a figure; its dialog box is closed
        // along with it.
        setExpr(EN, NONE);
        if (chapter) chapter->closeDialog_persoNoZoom(EN);
        setExpr(HE, go_cast::SURPRISE);
        moveTo(SH, basePos(SH), 0.0005f);
        go(53);
      }
      break;
    case 53: if (t > 999) go(54); break;
    case 54: if (t > 2499) enable(); break;
    // 168: the hero runs into the mask.
    case 60:
      disable();
      // The target lies beyond the view's edge, so he is still running when he meets the mask.
      moveTo(HE, {viewMax.x + 100, bodyPos(HE).y}, 0.0005f, 0.9f);
      go(61);
      break;
    case 61:
      // With the mask at x = 700 the collision comes once he reaches 650. The four-second limit
      // ends the step if he does not get that far.
      if (bodyPos(HE).x - bodyPos(EN).x >= -50 || t > 3999) {
        fx_HEROCOLLIDESMASK();
        // The act continues at the lower numbers 57 and 58.
        go(57);
      }
      break;
    // He bounces off the mask, back to his place.
    case 57:
      if (t >= 300) {
        moveTo(HE, basePos(HE), 0.0006f);
        go(58);
      }
      break;
    case 58:
      if (t >= 1500 && !moving(HE)) enable();
      break;
    // 169: the mask wakes up and leaves her.
    case 62:
      disable();
      // The second mask appears exactly where the prop sits on her face, and the prop is dropped
      // in the same frame, so one seems to turn into the other.
      if (go_cast* e2 = cast(E2)) e2->forcePos_bigMove(bodyPos(SH) + vecf2{15, -40});
      setExpr(E2, NORMAL);
      dropProp(lawMaskOnShe);
      go(63);
      break;
    case 63:
      if (t >= 1200) {
        moveTo(E2, basePos(E2), 0.0005f, 0.9f);
        go(64);
      }
      break;
    case 64:
      if (t > 2999) {
        // Turned round once it has had time to reach its place.
        if (go_cast* e2 = cast(E2)) e2->setHorizontalFlip(true);
        enable();
      }
      break;
    // 170: two masks take her between them.
    case 65:
      disable();
      // One mask goes 150 to her right, the other 150 to her left.
      moveTo(EN, {bodyPos(SH).x + 150, bodyPos(EN).y}, 0.0005f, 0.9f);
      moveTo(E2, {bodyPos(SH).x - 150, bodyPos(E2).y}, 0.0005f, 0.9f);
      go(66);
      break;
    case 66:
      if (t >= 2500) {
        // The second mask now stands on her other side and faces the other way; event 172 turns it
        // back.
        if (go_cast* e2 = cast(E2)) e2->setHorizontalFlip(false);
        enable();
      }
      break;
    // 171: their smoke blows her away.
    case 67:
      disable();
      // A stiffer joint while they blow; step 69 sets both back to 0.6.
      setJointFreq(EN, 2.5f);
      setJointFreq(E2, 2.5f);
      setExpr(SH, go_cast::SURPRISED);
      if (go_cast* sh = cast(SH)) sh->mover.setPatrolArea({0, 0});
      go(68);
      break;
    case 68:
      fx_TWOMASKSSMOKETOSHE();
      if (t >= 3000) {
        go_cast* sh = cast(SH);
        auto* blow = new go_blowBmp_masterFinalDarkness;
        // The picture passed is the surprised one, which step 67 has set, so it matches what is on
        // screen.
        blow->startBlow("cast_she_normal.png", 0.55f, 4000, displayPos(SH), exprBitmap(sh, go_cast::SURPRISED),
                        sh ? &sh->dyDisplay : nullptr);
        go(69);
      }
      break;
    case 69:
      // The smoke goes on while she is being blown away.
      fx_TWOMASKSSMOKETOSHE();
      if (t >= 2500) {
        setJointFreq(EN, 0.6f);
        setJointFreq(E2, 0.6f);
        enable();
      }
      break;
    // 172: the masks go back.
    case 70:
      disable();
      moveTo(EN, basePos(EN), 0.0004f);
      moveTo(E2, basePos(E2), 0.0004f);
      go(71);
      break;
    case 71:
      if (t > 2499) {
        if (go_cast* e2 = cast(E2)) e2->setHorizontalFlip(true);
        enable();
      }
      break;
    // 173: the she-mask's ray at the hero; the button is left alone.
    case 72:
      fx_SHEMASKRAYTOHERO();
      setJointFreq(HE, 4);
      go(73);
      break;
    case 73:
      if (ray) ray->animateRay(false);
      fx_SHEMASKRAYTOHERO_II(t);
      // The ray belongs to this step and is deleted with it. The step is set to 0 directly because
      // enable() would touch the button, which this act leaves alone.
      if (t > 1499) {
        delete ray;
        ray = nullptr;
        step = 0;
      }
      break;
    // 174: the hero strikes the she-mask, and she comes back.
    case 76:
      disable();
      go(80);
      break;
    case 80:
      if (t >= 2000) {
        // Her picture has to exist before the blow starts, because the blow is given its bitmap to
        // fade in. Alpha 0 keeps her unseen until then.
        createSheForMaskTransform();
        if (sheForTransform) sheForTransform->bmp->color.a = 0;
        go_cast* en = cast(EN);
        auto* blow = new go_blowBlowBmp;
        // The mask breaks, but she is only a shimmer of herself until she wakes in the next
        // chapter: he still calls her back.
        blow->fadeInTo = SHE_SHIMMER_ALPHA;
        blow->startBlow("cast_en09_she_flipped.png", 0.6f * 1.1f, exprBitmap(en, NORMAL), "cast_she_normal.png",
                        0.55f, propBitmap(sheForTransform), 4000, displayPos(EN) + vecf2{0, -15},
                        sheForTransform ? &sheForTransform->dy : nullptr);
        hideOverlay(EN);
        // Moves the resting point up by the same 15 as the blow's position, so the figure stays
        // where the picture forms.
        if (en) en->mover.setBasePos(en->mover.getBasePos() + vecf2{0, -15});
        go(81);
      }
      break;
    case 81: if (t > 4999) enable(); break;
    // 175: the magic ring appears.
    case 82:
      disable();
      createMagicRing();
      if (magicRing) magicRing->bmp->color.a = 0;
      go(83);
      break;
    case 83: {
      // Fades in over about 4.6 seconds: t / 18 reaches 255 at t = 4590, and that also ends the
      // act.
      const int a = std::min(255, t / 18);
      if (magicRing) magicRing->bmp->color.a = uint8_t(a);
      if (a >= 255) enable();
      break;
    }
    // 176: the rocket comes in.
    case 84:
      disable();
      // The rider's place in the middle of the view, at y = 210 for a base height of 400. Event
      // 177 steers by it, so this act has to come first.
      rocketSpot = {(G_drC->viewMinX + G_drC->viewMaxX) / 2, baseY - 190};
      if (go_cast* e2 = cast(E2)) {
        // Starts 120 outside the right edge. The rocket hangs on this mask, so moving the mask
        // brings in the ship.
        e2->forcePos_bigMove({viewMax.x + 120, rocketSpot.y});
        e2->mover.setPatrolArea_forceStep({0, 0});
      }
      moveTo(E2, rocketSpot, 0.0003f);
      // The preacher rides in its rocket's nose, below the mask so that its face shows.
      createRocket(E2, go_storyChapter::DRAW_LEVEL_BOTTOM - 1);
      go(85);
      break;
    case 85:
      if (t > 4199) {
        nextLine();
        go(86);
      }
      break;
    case 86: if (t >= 500) enable(); break;
    // 177: they climb into the rocket.
    case 87:
      disable();
      if (go_cast* he = cast(HE)) he->mover.setPatrolArea_forceStep({0, 0});
      // Ends 70 below the rider, inside the ship, which hangs 90 below.
      curveTo(HE, {484, rocketSpot.y + 150}, {410, rocketSpot.y + 60}, {rocketSpot.x, rocketSpot.y + 70}, 0.0004f);
      go(88);
      break;
    case 88:
      // She follows 1.5 seconds after him, on nearly the same curve.
      if (t >= 1500) {
        setExpr(SH, NORMAL);
        curveTo(SH, {484, rocketSpot.y + 150}, {410, rocketSpot.y + 50}, {rocketSpot.x, rocketSpot.y + 60},
                0.00045f);
        go(89);
      }
      break;
    case 89:
      if (t >= 3500) {
        // Both are inside now, so their figures are hidden.
        setExpr(HE, NONE);
        setExpr(SH, NONE);
        enable();
      }
      break;
    // 178: lift-off.
    case 90:
      disable();
      go(91);
      break;
    case 91:
      fx_ROCKETEXHAUST();
      if (t >= 2000) {
        // Leaves through the top of the view. The low frequency of 0.2 makes the start sluggish.
        moveTo(E2, {bodyPos(E2).x, -250}, 0.0003f, 0.95f, 0.2f);
        go(92);
      }
      break;
    case 92:
      fx_ROCKETEXHAUST();
      if (t >= 6000) enable();
      break;
    // 181: the ship flies among the stars.
    case 95:
      disable();
      // From now on prePaint draws the stars, and the exhaust as long as there is a rocket. No
      // step here switches it off.
      starsOn = 1;
      if (go_cast* e2 = cast(E2)) {
        // Comes up from 150 below the view.
        e2->forcePos_bigMove({561, viewMax.y + 150});
        e2->mover.setPatrolArea_forceStep({30, 30});
      }
      moveTo(E2, {561, 130}, 0.0001f);
      createRocket(E2, 79);
      go(96);
      break;
    // The mask speaks from its ship: the reader goes on once it has come up into the view.
    case 96:
      if (t > 2999 && !moving(E2)) enable();
      break;
    // 182: the hero takes her to the mask.
    case 97:
      disable();
      moveTo(HE, {bodyPos(SH).x - 80, bodyPos(HE).y}, 0.0006f, 0.9f);
      go(98);
      break;
    case 98:
      if (t >= 3000) {
        // He leads, she keeps right behind him.
        moveTo(HE, {bodyPos(EN).x - 170, bodyPos(HE).y}, 0.0004f, 0.9f);
        // Keeps 80 behind him: with the mask at 700 he stops at 530 and she at 450.
        moveTo(SH, {bodyPos(EN).x - 250, bodyPos(SH).y}, 0.0004f, 0.9f);
        go(99);
      }
      break;
    case 99:
      if (t >= 4000) {
        // Back the way they came, she still behind him.
        moveTo(HE, basePos(HE), 0.0004f, 0.9f);
        moveTo(SH, basePos(SH), 0.0004f, 0.9f);
        go(100);
      }
      break;
    case 100: if (t >= 2000) enable(); break;
    // 183: the ship lands on the road, Riot in its nose, and the two readers come out of it; the
    // road's mask waits at its own place for its line.
    case 101: {
      disable();
      // The rider stops 105 above its place and the ship hangs 90 below the rider, so the ship's
      // middle ends 15 above the base line.
      const vecf2 landing = basePos(RI) + vecf2{0, -105};
      if (go_cast* ri = cast(RI)) {
        ri->forcePos_bigMove({landing.x, G_drC->viewMinY - 180});
        ri->mover.setPatrolArea_forceStep({0, 0});
      }
      moveTo(RI, landing, 0.00025f);
      createRocket(RI, go_storyChapter::DRAW_LEVEL_BOTTOM - 1);
      // Here the spot is the middle of the ship, whereas event 176 stores the rider's place. The
      // walks of events 183, 185 and 186 count from it.
      rocketSpot = landing + vecf2{0, 90};
      for (int p : {HE, SH}) {
        // The two wait unseen at the landing place until steps 103 and 104 show them.
        if (go_cast* c = cast(p)) c->forcePos_bigMove(rocketSpot);
        setExpr(p, NONE);
      }
      go(102);
      break;
    }
    case 102:
      // Repeated every frame in this act, so the button stays held even if showing a line were to
      // give it back.
      disable();
      fx_ROCKETEXHAUST();
      if (t > 4999) {
        nextLine();
        go(103);
      }
      break;
    case 103:
      disable();
      if (t > 499) {
        setExpr(HE, NORMAL);
        // Starts at the ship and not at his current position, so he is seen coming out of it.
        curveFromTo(HE, rocketSpot, rocketSpot + vecf2{-150, 40}, {484, basePos(HE).y}, basePos(HE), 0.0004f);
        go(104);
      }
      break;
    case 104:
      disable();
      if (t > 1499) {
        setExpr(SH, NORMAL);
        curveFromTo(SH, rocketSpot, rocketSpot + vecf2{-150, 40}, {410, basePos(SH).y}, basePos(SH), 0.00045f);
        setJointFreq(SH, 1.5f);
        go(105);
      }
      break;
    case 105:
      disable();
      if (t >= 2000) {
        // The ship changes its draw level after both have come out.
        if (rocket) rocket->recreateWithNewDrawLevel(79);
        enable();
      }
      break;
    // 184: the hero and the mask exchange coins.
    case 106:
      disable();
      moveTo(HE, {bodyPos(EN).x - 150, bodyPos(HE).y}, 0.0005f);
      go(107);
      break;
    case 107:
      if (t >= 2800) {
        nextLine();
        // The first argument gives and the second receives; 2.5 seconds later the roles are
        // swapped.
        fx_maskHeroCoinExange(EN, HE);
        go(108);
      }
      break;
    case 108:
      if (t >= 2500) {
        fx_maskHeroCoinExange(HE, EN);
        go(109);
      }
      break;
    case 109:
      if (t >= 800) {
        moveTo(HE, basePos(HE), 0.0006f);
        enable();
      }
      break;
    // 185 and 186: she walks to the landed ship, checks its oil on the ground beside it and
    // comes back.
    case 110:
      disable();
      // Stops 90 short of the ship's middle. Depends on the rocketSpot of the landing in event
      // 183.
      curveTo(SH, {484, basePos(SH).y + 20}, {rocketSpot.x - 200, basePos(SH).y + 20},
              {rocketSpot.x - 90, basePos(SH).y}, 0.00045f);
      go(111);
      break;
    case 111:
      // The minimum time and the end of her walk must both be reached.
      if (t >= 2000 && !moving(SH)) enable();
      break;
    case 112:
      disable();
      // The same two curve points in reverse order.
      curveTo(SH, {rocketSpot.x - 200, basePos(SH).y + 20}, {484, basePos(SH).y + 20}, basePos(SH), 0.00045f);
      go(113);
      break;
    case 113:
      if (t >= 2000 && !moving(SH)) enable();
      break;
    // 187: the alien mask turns into the mague.
    case 114: {
      disable();
      // The picture to fade in is made first and hidden, then both bitmaps go to the blow, as in
      // step 80.
      createMagueForTransform();
      if (magueForTransform) magueForTransform->bmp->color.a = 0;
      auto* blow = new go_blowBlowBmp;
      blow->startBlow("cast_en13_alien_flipped.png", 0.6f, exprBitmap(cast(EN), NORMAL), "cast_cn_normal.png",
                      0.55f, propBitmap(magueForTransform), 4000, displayPos(EN),
                      magueForTransform ? &magueForTransform->dy : nullptr);
      hideOverlay(EN);
      go(115);
      break;
    }
    case 115: if (t > 4999) enable(); break;
    // 188: the mague's smoke blows the hero and her away and back.
    case 116:
      disable();
      // smoker() is asked anew each time, so the act works with the mask as well as with the
      // unmasked Mague.
      moveTo(smoker(), {bodyPos(HE).x + 150, bodyPos(smoker()).y}, 0.0006f);
      go(117);
      break;
    case 117: if (t > 2599) go(118); break;
    case 118:
      fx_MAGUESUPERSMOKE();
      if (t >= 3000) {
        // Step 119 fades the NORMAL picture alone, so both must be wearing it by then.
        for (int p : {HE, SH})
          if (go_cast* c = cast(p); c && c->getExpression() != NORMAL) setExpr(p, NORMAL);
        go(119);
      }
      break;
    case 119: {
      fx_MAGUESUPERSMOKE();
      // Gone after 2.55 seconds; at t = 1000 the alpha is 155.
      const int a = 255 - t / 10;
      if (a > 0) {
        setPictureAlpha(HE, NORMAL, a);
        setPictureAlpha(SH, NORMAL, a);
      } else {
        // Set to exactly 0, whatever the last frame's value was, before the smoker goes back.
        setPictureAlpha(HE, NORMAL, 0);
        setPictureAlpha(SH, NORMAL, 0);
        moveTo(smoker(), basePos(smoker()), 0.0006f);
        go(120);
      }
      break;
    }
    case 120:
      if (t >= 1400) {
        if (chapter) {
          // The figures are invisible now, so their boxes are closed too.
          chapter->closeDialog_persoNoZoom(HE);
          chapter->closeDialog_persoNoZoom(SH);
        }
        enable();
      }
      break;
    // 189: the master's blow flies to her (190 when it arrives).
    case 121:
      disable();
      // The flying blow posts event 190 on arrival, and doEvent then sets step 123.
      fx_MASTERBLOWSSHE();
      go(122);
      break;
    case 122:
      // Goes on after 50 seconds if that event does not come. Step 123 does not read the clock, so
      // it needs no reset.
      if (t > 49999) step = 123;
      break;
    case 123:
      fx_MASTERBLOWSSHE_II(displayPos(SH));
      if (go_cast* sh = cast(SH); sh && sh->getExpression() != NORMAL) setExpr(SH, NORMAL);
      nextLine();
      go(124);
      break;
    // She fades in whatever face her line gave her; her last words stay up until the reader goes
    // on (the chapter closes the box of a figure that has gone).
    case 124: {
      // Holds for 0.8 seconds, then fades over 1.53: at t = 1400 this is 100, so her alpha is 155,
      // and she is gone at t = 2330.
      const int a = (t < 800 ? 0 : t - 800) / 6;
      go_cast* sh = cast(SH);
      const int expr = sh ? sh->getExpression() : NONE;
      if (a < 255) {
        setPictureAlpha(SH, expr, 255 - a);
      } else {
        setPictureAlpha(SH, expr, 0);
        enable();
      }
      break;
    }
    // 191: the master becomes the master mask.
    case 126: {
      disable();
      createMasterForTransform();
      if (masterForTransform) masterForTransform->bmp->color.a = 0;
      auto* blow = new go_blowBlowBmp;
      blow->startBlow("cast_master_normal_flipped.png", 0.55f * 1.15f, exprBitmap(cast(MA), NORMAL),
                      "cast_en14_master_flipped.png", 0.6f * 1.25f, propBitmap(masterForTransform), 4000,
                      displayPos(MA), masterForTransform ? &masterForTransform->dy : nullptr);
      go(127);
      break;
    }
    case 127: if (t > 4999) enable(); break;
    // 192: the last mask bursts over the hero.
    case 128: {
      disable();
      go_cast* he = cast(HE);
      // Kept in a member because step 129 has to change its state later.
      blowKept = new go_blowBmp_ii;
      blowKept->startBlow("cast_en15_sarimon_flipped.png", 0.6f * 1.42f, 4000, displayPos(EN),
                          exprBitmap(cast(EN), NORMAL), he ? &he->dyDisplay : nullptr);
      // Redrawn at level 29 with the expression he has.
      if (he) he->recreateAtNewDrawLevel(he->getExpression(), 29);
      hideOverlay(EN);
      go(129);
      break;
    }
    case 129:
      if (t >= 8101) {
        // forgetKeptBlows may have cleared the pointer by now if the blow ended by itself.
        if (blowKept) blowKept->setMapStatus(4);
        blowKept = nullptr;
        fx_FINALBLOW(displayPos(HE));
        go(130);
      }
      break;
    case 130:
      if (t >= 1201) {
        // Whatever expression he wears is made transparent, 1.2 seconds after the burst.
        if (go_cast* he = cast(HE)) setPictureAlpha(HE, he->getExpression(), 0);
        nextLine();
        go(131);
      }
      break;
    case 131: if (t > 2000) enable(); break;
    // 193: the master comes back.
    case 132:
      disable();
      // Placed 65 outside the left edge before he gets his expression, so he is not seen at his
      // old position.
      if (go_cast* ma = cast(MA)) ma->forcePos_bigMove({G_drC->viewMinX - 65, basePos(MA).y});
      setExpr(MA, NORMAL);
      moveTo(MA, basePos(MA), 0.0002f);
      go(133);
      break;
    case 133: if (t > 3000) enable(); break;
    // 194 and 195: the master's magic makes the hero again, then he rises.
    case 134:
      disable();
      go(135);
      break;
    case 135:
      // Four seconds of magic come before the hero starts to form, and it goes on through step
      // 136.
      fx_MASTERFINALMAGIC(false);
      if (t >= 4001) {
        go_cast* he = cast(HE);
        blowKeptIII = new go_blowBmp_iii;
        // No source bitmap is passed here, unlike in the other blows.
        blowKeptIII->startBlow("cast_hero_normal.png", 0.55f, 4000, displayPos(HE), nullptr,
                               he ? &he->dyDisplay : nullptr);
        go(136);
      }
      break;
    case 136:
      fx_MASTERFINALMAGIC(false);
      // The blow is left running and stays in the member for event 195.
      if (t >= 8001) enable();
      break;
    case 137:
      disable();
      // Continues the blow of event 194, so that act has to come first; with none left the step
      // goes on without it.
      if (blowKeptIII) blowKeptIII->setMapStatus(1);
      go(138);
      break;
    case 138:
      // True selects the lift, the variant in which he rises.
      fx_MASTERFINALMAGIC(true);
      if (t >= 8001) enable();
      break;
    default: break;
  }
  // Added after the switch, so a step entered by go() sees one frame's time on its first run: at
  // 16 ms per frame, t > 1999 holds on the 125th.
  stepClock += G_gaC->frameMs;
}

}  // namespace qvt
