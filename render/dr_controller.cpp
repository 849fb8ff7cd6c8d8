/*
 * Draws each frame from retained drawables and from hooks. Drawables enter the registry on
 * construction and the paint set while shown; paint() recounts their vertices if the totals are
 * marked dirty, reserves one block, lets them write into it in level order and draws runs of equal
 * material and level as batches. Hooks are grouped in bands slotted between the batches by level,
 * and the fade is one of these bands. The view is derived here from the frame size too;
 * prePrePaint() has to run before paint() for a new size to count in that frame.
 */
#include "render/dr_controller.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/sc_controller.h"
#include "platform/engine/director.h"
#include "platform/log.h"
#include "render/dr_gxData.h"
#include "render/dr_line_basic.h"
#include "render/dr_material.h"
#include "render/dr_material_controller_md.h"
#include "render/dr_quad.h"
#include "render/dr_sdfFont.h"
#include "render/ha_paint.h"

namespace qvt {

dr_controller* G_drC = nullptr;

const ut_color dr_controller::SC_DEFAULT_CLEAR{85, 68, 136, 255};

// These pointers are null until createSharedMaterials and again after deleteSharedMaterials.
dr_material* dr_line_basic::dr_LINES_MATERIAL_BLEND = nullptr;
dr_material* dr_line_basic::dr_LINES_MATERIAL_ADD = nullptr;
dr_material* dr_controller::SC_systemGui_mat = nullptr;
dr_material* dr_controller::SC_systemGame_mat = nullptr;
dr_material* dr_controller::SC_gameSystem_mat_archivlocked = nullptr;
dr_material* dr_controller::SC_mat_particlesAdd = nullptr;
dr_material* dr_controller::SC_mat_particlesBlend = nullptr;
dr_material* dr_controller::SC_mat_railSwitch = nullptr;
dr_material* dr_controller::SC_mat_railSwitch_colored = nullptr;
dr_material* dr_controller::SC_mat_sdfFont = nullptr;

namespace {

// Gives 0 while there is no game controller.
int nowGameMs() { return G_gaC ? G_gaC->gameMs : 0; }
int nowRealMs() { return G_gaC ? G_gaC->realMs : 0; }

constexpr int BACKGROUND_FADE_IN_MS = 500;

// The text look every SDF string starts from: smoothness, fill, border colour and thickness.
constexpr float SDF_SMOOTHNESS = 0.4f;
constexpr ut_color SDF_FILL{187, 255, 255, 255};
constexpr ut_color SDF_BORDER{0, 0, 0, 255};
constexpr float SDF_BORDER_THICKNESS = 0.6f;

}  // namespace

dr_controller::dr_controller(float width, float height, float menuPercent)
    : confW(width), confH(height), menuPct(menuPercent) {
  // Set before anything else is built: a drawable's constructor calls addObject through this
  // global.
  G_drC = this;
  eng::log(" - - - - - - - Video init start - - - - - - - ");
  resetColClear();
  materialController = new dr_material_controller_md();
  new dr_sdfFont();  // becomes G_drSDF
  new dr_gxData();   // becomes G_gxData
  createSharedMaterials();
  const veci2 s = SC_readFrameSize();
  screenW = s.x;
  screenH = s.y;
  setView();
  fadeStart = fadeEnd = nowGameMs();
  ut_color::SC_init();
  dr_base::SC_init();
  eng::log(" - - - - - - - Video initialized - - - - - - - ");
}

dr_controller::~dr_controller() {
  // A scene ended without deleting its background (a shut-down mid-scene): its drawables go first.
  deleteBackBitmap();
  delete G_drSDF;
  delete G_gxData;
  deleteSharedMaterials();
  delete materialController;
  eng::log(" - - - - - - - Video finish start - - - - - - - ");
  eng::log(" - - - - - - - Video finished - - - - - - - ");
  if (!registry.empty()) eng::log("draw controller: %zu drawables still registered at the end", registry.size());
  // Left alone when another controller has taken the global over.
  if (G_drC == this) G_drC = nullptr;
}

void dr_controller::createSharedMaterials() {
  using M = dr_material;
  dr_line_basic::dr_LINES_MATERIAL_BLEND = new M("img/system/lines_16_3.png", &M::SC_GLPROGRAM__TEXTURE_COLOR, true);
  // Shares the blend material's texture instead of loading the file again, so that material has to
  // be created first.
  dr_line_basic::dr_LINES_MATERIAL_ADD =
      new M(dr_line_basic::dr_LINES_MATERIAL_BLEND->texture, &M::SC_GLPROGRAM__TEXTURE_COLOR_BLENDADD);
  SC_systemGui_mat = new M("img/system/system_gui.png", &M::SC_GLPROGRAM__TEXTURE, true);
  SC_systemGame_mat = new M("img/system/system_game.png", &M::SC_GLPROGRAM__TEXTURE, true);
  SC_gameSystem_mat_archivlocked = new M(SC_systemGame_mat->texture, &M::SC_GLPROGRAM__ARCHIVLOCKED);
  colorMaterial = new M(&M::SC_GLPROGRAM__COLOR);
  dr_quad::SC_quadMaterial = colorMaterial;
  SC_mat_particlesAdd = new M("img/system/ps_basic.png", &M::SC_GLPROGRAM__TEXTURE_COLOR_BLENDADD, true);
  SC_mat_particlesBlend = new M(SC_mat_particlesAdd->texture, &M::SC_GLPROGRAM__TEXTURE_COLOR);
  SC_mat_railSwitch = new M("img/switch/switches.png", &M::SC_GLPROGRAM__TEXTURE, true);
  SC_mat_railSwitch_colored = new M(SC_mat_railSwitch->texture, &M::SC_GLPROGRAM__TEXTURE_COLOR);
  SC_mat_sdfFont = new M(&M::SC_GLPROGRAM__SDFFONT_OUTLINE);
  SC_mat_sdfFont->useOwnProgramState();
  CSDFFont::SC_setupMaterial(SC_mat_sdfFont, SDF_SMOOTHNESS, SDF_FILL, SDF_BORDER, SDF_BORDER_THICKNESS);
}

void dr_controller::deleteSharedMaterials() {
  // Sharing materials are deleted before the owners of their textures.
  dr_material** all[] = {&dr_line_basic::dr_LINES_MATERIAL_ADD, &dr_line_basic::dr_LINES_MATERIAL_BLEND,
                         &SC_gameSystem_mat_archivlocked,      &SC_systemGui_mat,
                         &SC_systemGame_mat,                    &colorMaterial,
                         &SC_mat_particlesBlend,                &SC_mat_particlesAdd,
                         &SC_mat_railSwitch_colored,            &SC_mat_railSwitch,
                         &SC_mat_sdfFont};
  for (dr_material** m : all) {
    delete *m;
    *m = nullptr;
  }
  // An alias of colorMaterial, which the loop has already deleted.
  dr_quad::SC_quadMaterial = nullptr;
}

bool dr_controller::PaintOrder::operator()(const dr_base* a, const dr_base* b) const {
  if (a->level != b->level) return a->level < b->level;
  // Serials are unique, so no two drawables compare equal; the paint set would drop the second of
  // an equal pair. Both keys are const, so an entry can't fall out of order while it is in the
  // set.
  return a->serial < b->serial;
}

// Called from the base constructor, when the derived part doesn't exist yet. Nothing here may ask
// for vertex counts, which is why setDrState only marks the totals as dirty.
void dr_controller::addObject(dr_base* d, bool shown) {
  registry.push_back(d);
  // Kept so that deleteObject can erase from the list without a search.
  d->registryPos_ = std::prev(registry.end());
  setDrState(shown ? DR_STATE_SHOWN : DR_STATE_HIDDEN, d);
}

void dr_controller::setDrState(int state, dr_base* d) {
  if (state == DR_STATE_SHOWN) {
    paintSet.insert(d);
    d->state = DR_STATE_SHOWN;
  } else if (state == DR_STATE_HIDDEN) {
    paintSet.erase(d);
    d->state = DR_STATE_HIDDEN;
  }
  totalsDirty = true;
}

void dr_controller::deleteObject(dr_base* d) {
  if (!d) return;
  if (d->state == DR_STATE_SHOWN) {
    // Has to come before the delete, since the set's comparison reads the object's level and
    // serial.
    paintSet.erase(d);
    totalsDirty = true;
  }
  registry.erase(d->registryPos_);
  delete d;
}

// Two plain quads and a coloured one give totalVertex 12, totalVertexColor 4 and totalVertexUv1 0.
void dr_controller::updateTotalVertex() {
  totalVertex = totalVertexUv1 = totalVertexColor = 0;
  for (dr_base* d : paintSet) {
    const int n = d->getNumVertexToPaint();
    totalVertex += n;
    if (d->getUsesSecondTextureUV()) totalVertexUv1 += n;
    if (d->getUsesColorModulation()) totalVertexColor += n;
  }
  totalsDirty = false;
}

// A run of drawables of one level and material, drawn with one call.
struct dr_controller::Batch {
  dr_material* material;
  int level;
  bool uv1, colour;
  int count = 0;
};

void dr_controller::paint() {
  if (hooks.background) hooks.background();
  if (totalsDirty) updateTotalVertex();

  // The frame's vertex arrays, one block: colours, positions, first and second uv sets.
  const size_t bytes = size_t(totalVertexColor) * sizeof(ut_color) + size_t(totalVertex) * sizeof(dr_vertexPos) +
                       size_t(totalVertex) * sizeof(vecf2) + size_t(totalVertexUv1) * sizeof(vecf2);
  // Null when nothing is shown or there is no G_gxData; the bands are then painted by the loop
  // further down.
  uint8_t* block = (G_gxData && !paintSet.empty()) ? G_gxData->alloc(bytes) : nullptr;

  for (bool& b : bandDone) b = false;
  // Counting the fade as done already is what skips it in a frame without one.
  bandDone[BAND_FADE] = fadeState == FADE_NONE;

  if (block) {
    auto* colCur = reinterpret_cast<ut_color*>(block);
    auto* posCur = reinterpret_cast<dr_vertexPos*>(colCur + totalVertexColor);
    auto* uv0Cur = reinterpret_cast<vecf2*>(posCur + totalVertex);
    vecf2* uv1Cur = uv0Cur + totalVertex;
    // Room left in each array: a drawable whose count changed without telling the controller
    // stops the pass instead of writing past the reservation.
    int left = totalVertex, leftUv1 = totalVertexUv1, leftCol = totalVertexColor;

    dr_base* first = *paintSet.begin();
    paintBandsUpTo(first->level);
    Batch b{first->material, first->level, first->getUsesSecondTextureUV(), first->getUsesColorModulation()};
    // Draws the vertices gathered so far and moves the cursors past them. Bands due at this level
    // go first, because they forget the active material. Their hooks run in the middle of the walk
    // over paintSet: hiding or deleting the drawable the walk stands on would invalidate its
    // iterator.
    auto flush = [&] {
      if (b.count == 0) return;
      paintBandsUpTo(b.level);
      materialController->setActiveMaterial(b.material);
      ha_paintQuads(&posCur->x, uv0Cur, b.uv1 ? uv1Cur : nullptr, b.colour ? colCur : nullptr, b.count);
      posCur += b.count;
      uv0Cur += b.count;
      // The optional cursors move only for batches that use them, as these two arrays have no
      // entries for other drawables.
      if (b.uv1) uv1Cur += b.count;
      if (b.colour) colCur += b.count;
      b.count = 0;
    };
    for (dr_base* d : paintSet) {
      const int n = d->getNumVertexToPaint();
      const bool uv1 = d->getUsesSecondTextureUV(), colour = d->getUsesColorModulation();
      // A batch is drawn with one vertex layout: a drawable with other arrays starts a new one.
      if (d->material != b.material || d->level != b.level || uv1 != b.uv1 || colour != b.colour ||
          b.count + n > MAX_BATCH_VERTICES) {
        flush();
        b = Batch{d->material, d->level, uv1, colour};
      }
      if (n > left || (uv1 && n > leftUv1) || (colour && n > leftCol)) {
        eng::log("draw controller: a drawable grew without marking the totals; frame cut short");
        // The next frame counts again; what was gathered up to here is still drawn by the flush
        // after the loop.
        totalsDirty = true;
        break;
      }
      // Written behind the batch's earlier vertices: after two quads count is 8 and the next quad
      // fills entries 8 to 11.
      d->fillPaintArrays(uv0Cur + b.count, uv1Cur + b.count, posCur + b.count, colCur + b.count);
      b.count += n;
      left -= n;
      if (uv1) leftUv1 -= n;
      if (colour) leftCol -= n;
    }
    flush();
  }

  // Paints the bands above the highest drawable level, or those left over when there was no block.
  for (int band = 0; band < BAND_COUNT; ++band)
    if (!bandDone[band]) paintBand(band);
  // Comes after the bands, so the strips cover drawables, gui and fade alike.
  if (hooks.background) {
    if (hooks.backgroundBlackStrips) hooks.backgroundBlackStrips();
    materialController->forgetActiveMaterial();
  }
  // The fade band has covered the view with opaque black by now; painting these again puts them on
  // top of it.
  if (fadeState == FADE_LOADING) {
    if (hooks.guiTop) hooks.guiTop();
    if (hooks.maskEyes) hooks.maskEyes();
    materialController->forgetActiveMaterial();
  }
  if (G_drSDF) G_drSDF->paintDebugStrings();
}

// A band lies below the drawables of its own level: for a band at level 50, a batch at 49 leaves
// it waiting and a batch at 50 has it painted first. bandDone keeps it to one painting per frame.
void dr_controller::paintBandsUpTo(int level) {
  for (int band = 0; band < BAND_COUNT; ++band)
    if (level >= BAND_LEVEL[band] && !bandDone[band]) paintBand(band);
}

void dr_controller::paintBand(int band) {
  auto call = [](const std::function<void()>& f) {
    if (f) f();
  };
  switch (band) {
    case BAND_RAILS: call(hooks.switchRails); break;
    case BAND_BOTTOM:
      call(hooks.particlesBottom);
      call(hooks.guiBottom);
      break;
    case BAND_EYES: paintLevel_MASKEYES_PARTICLES_GUI(); break;
    case BAND_TOPTOP:
      call(hooks.particlesTopTop);
      call(hooks.guiTopTop);
      break;
    case BAND_TOPTOPTOP: call(hooks.guiTopTopTop); break;
    case BAND_FADE: doFading(); break;
    default: break;
  }
  bandDone[band] = true;
  materialController->forgetActiveMaterial();
}

void dr_controller::paintLevel_MASKEYES_PARTICLES_GUI() {
  if (hooks.maskEyes) hooks.maskEyes();
  // Whichever is called second ends up on top.
  const auto& first = paintTopParticlesOverTopGui ? hooks.guiTop : hooks.particlesTop;
  const auto& second = paintTopParticlesOverTopGui ? hooks.particlesTop : hooks.guiTop;
  if (first) first();
  if (second) second();
}

void dr_controller::postPostPaint() { materialController->forgetActiveMaterial(); }

veci2 dr_controller::SC_readFrameSize() {
  eng::GLView* v = eng::Director::getInstance()->getOpenGLView();
  if (!v) return {1020, 680};
  const eng::Size f = v->getFrameSize();
  // At least 1 by 1, because setView divides by the height and by the aspect.
  return {std::max(1, int(f.width)), std::max(1, int(f.height))};
}

// The smallest view of this aspect that holds game area and menu. With gameW = 300, gameH = 200
// and menuPct = 20 the needed width is 360. Aspect 2 gives 400 x 200, with 40 units spare in
// width; aspect 1.5 would give only 300, so the width is set to 360 and the height grows to 240.
vecf2 dr_controller::viewSizeFor(float aspect) const {
  const float need = gameW + gameW * menuPct / 100.f;
  if (gameH * aspect < need) return {need, need / aspect};
  return {gameH * aspect, gameH};
}

// What setView would store as pixelsPerUnit for that frame size, without touching the current
// view.
float dr_controller::pixelsPerUnitFor(veci2 frame) const {
  return float(frame.x) / viewSizeFor(float(frame.x) / float(frame.y)).x;
}

// Has to run after a change of screen size, zoom or menuPct, since the view fields are derived
// from them.
void dr_controller::setView() {
  gameW = confW * zoom;
  gameH = confH * zoom;
  const vecf2 view = viewSizeFor(float(screenW) / float(screenH));
  viewW = view.x;
  viewH = view.y;
  const float need = gameW + gameW * menuPct / 100.f;
  // Spare width on either side. At 800 x 400 pixels, zoom 1 and the sizes of the viewSizeFor
  // example, r = 20, menuStart = 320 (counted from the view's left edge), pixelsPerUnit = 2 and ox
  // = 20, so game x runs from -20 to 380.
  const float r = (viewW - need) / 2.f;
  menuStart = viewW - gameW * menuPct / 100.f - r;
  pixelsPerUnit = float(screenW) / viewW;
  // The second term keeps the unzoomed area centred: confW = 300 at zoom 2 adds (600 - 300) / 2 =
  // 150 units.
  ox = r + (gameW - confW) / 2.f;
  oy = (gameH - confH) / 2.f + (viewH - gameH) / 2.f;
  viewMinX = -ox;
  viewMinY = -oy;
  viewMaxX = viewW - ox;
  viewMaxY = viewH - oy;
  fadeQuadPos[0] = {viewMinX, viewMinY, 0};
  fadeQuadPos[1] = {viewMinX, viewMaxY, 0};
  fadeQuadPos[2] = {viewMaxX, viewMaxY, 0};
  fadeQuadPos[3] = {viewMaxX, viewMinY, 0};
}

void dr_controller::setViewZoomOut(float z) {
  zoom = z;
  setView();
}

// With 2 pixels per unit and ox = 20, pixel x = 100 becomes 30; getGameAreaCoordinatesToScreen
// turns it back: (30 + 20) * 2 = 100.
vecf2 dr_controller::getScreenCoordinatesToGameArea(int x, int y) const {
  return {float(x) / pixelsPerUnit - ox, float(y) / pixelsPerUnit - oy};
}

vecf2 dr_controller::getGameAreaCoordinatesToScreen(const vecf2& p) const {
  return {(p.x + ox) * pixelsPerUnit, (p.y + oy) * pixelsPerUnit};
}

float dr_controller::getGameAreaAndMenuWidth_gameCoords() const { return gameW * (1.f + menuPct / 100.f); }
float dr_controller::getGameAreaAndMenuHeight_gameCoords() const { return gameH; }

// d is measured inwards from the corner: d.x = 10 at a MAXX corner gives viewMaxX - 10. The result
// holds for the current view, so it has to be asked for again after a resize.
vecf2 dr_controller::getPosFromCorner(const vecf2& d, e_cornerPos c) const {
  switch (c) {
    case CORNER_MINX_MINY: return {viewMinX + d.x, viewMinY + d.y};
    case CORNER_MAXX_MINY: return {viewMaxX - d.x, viewMinY + d.y};
    case CORNER_MINX_MAXY: return {viewMinX + d.x, viewMaxY - d.y};
    case CORNER_MAXX_MAXY: return {viewMaxX - d.x, viewMaxY - d.y};
  }
  return d;
}

void dr_controller::setColClear(const ut_color& c) {
  eng::Director::getInstance()->setClearColor({c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f});
}

void dr_controller::resetColClear() {
  // The exact float values of the default, not the bytes divided again.
  eng::Director::getInstance()->setClearColor({0.33333334f, 0.26666668f, 0.53333336f, 1.f});
}

int dr_controller::fadeNowMs() const { return fadeClock == FADE_CLOCK_REAL ? nowRealMs() : nowGameMs(); }

// Holds black until another fade call, as doFading has no transition out of FADE_BLACK.
void dr_controller::fadeStartSystem() {
  fadeState = FADE_BLACK;
  fadeClock = FADE_CLOCK_GAME;
  fadeStart = fadeEnd = nowGameMs();
}

void dr_controller::fadeOutStart(int ms) {
  fadeState = FADE_OUT;
  fadeClock = FADE_CLOCK_GAME;
  fadeStart = nowGameMs();
  fadeEnd = fadeStart + ms;
}

void dr_controller::fadeInStart(int ms, e_fadeClock clock) {
  fadeState = FADE_IN;
  fadeClock = clock;
  // Read after fadeClock is set, because fadeNowMs picks its clock by it.
  fadeStart = fadeNowMs();
  fadeEnd = fadeStart + ms;
}

// Needs no times: alpha is 255 in this state whatever the clock says.
void dr_controller::fadeStartLoading() {
  fadeState = FADE_LOADING;
  setColClear({0, 17, 34, 255});
}

// Ends in black, so a fadeInStart is still needed to show the scene.
void dr_controller::fadeFinishedLoading() {
  fadeStartSystem();
  resetColClear();
}

void dr_controller::fadeExitSystem() {
  fadeState = FADE_EXIT;
  setColClear({0, 0, 0, 255});
}

// Time is capped at fadeEnd. 250 ms into a 500 ms fade, rising is int(127.5) = 127, so a fade-out
// gives 127 and a fade-in 128. A span of 0 counts as finished, which also avoids the division by
// zero.
int dr_controller::fadeAlpha() const {
  const int t = std::min(fadeNowMs(), fadeEnd);
  const int span = fadeEnd - fadeStart;
  const int rising = span > 0 ? int(float(t - fadeStart) / float(span) * 255.f) : 255;
  switch (fadeState) {
    case FADE_OUT: return rising;
    case FADE_IN: return 255 - rising;
    case FADE_LOADING:
    case FADE_BLACK:
    case FADE_EXIT: return 255;
    default: return 0;
  }
}

void dr_controller::doFading() {
  if (fadeState != FADE_OUT && fadeState != FADE_IN && fadeState != FADE_LOADING && fadeState != FADE_BLACK &&
      fadeState != FADE_EXIT)
    return;
  const int alpha = fadeAlpha();
  if (alpha != 0) {
    for (ut_color& c : fadeQuadCol) c = {0, 0, 0, uint8_t(alpha)};
    materialController->setActiveMaterial(colorMaterial);
    ha_paintQuads(&fadeQuadPos[0].x, nullptr, nullptr, fadeQuadCol, 4);
  }
  // The state changes after painting: a fade-out draws its last frame at alpha 255 and FADE_BLACK
  // carries on from there, while a fade-in ends at alpha 0 with nothing drawn.
  const int t = std::min(fadeNowMs(), fadeEnd);
  if (t == fadeEnd) {
    if (fadeState == FADE_OUT) fadeState = FADE_BLACK;
    else if (fadeState == FADE_IN) fadeState = FADE_NONE;
  }
}

void dr_controller::prePrePaint() {
  const veci2 s = SC_readFrameSize();
  // Compared at each call, so a resize that screenResized ignores while loading is picked up once
  // loading ends.
  if (s.x != screenW || s.y != screenH) screenResized();
}

// The order matters: the view comes first because the rest is laid out by it, then the background,
// whose rebuild replaces drawables and so must not happen during the walk over the registry. Scene
// and G_goC come last and find both renewed.
void dr_controller::screenResized() {
  if (fadeState == FADE_LOADING) return;
  const veci2 s = SC_readFrameSize();
  screenW = s.x;
  screenH = s.y;
  setView();
  if (hooks.background) recreateBackground();
  for (dr_base* d : registry) d->deviceResicedCallback();
  if (hooks.refillSwitchRails) hooks.refillSwitchRails();
  if (G_scC && G_scC->currentScene) G_scC->currentScene->screenResized();
  if (G_goC) G_goC->screenResized();
}

void dr_controller::recreateBackground() {
  sc_base* scene = G_scC ? G_scC->currentScene : nullptr;
  // Paired with postBackgroundRecreation even when there is nothing to rebuild.
  if (scene) scene->preBackgroundRecreation();
  if (hooks.background && hooks.rebuildBackground) {
    // A fade on its way to black (a scene change waits for the black) or held there goes on: the
    // new background shows with the fade-in that follows it.
    const bool keepFade = fadeState == FADE_OUT || fadeState == FADE_BLACK || fadeState == FADE_EXIT;
    // Goes black for the rebuild; a fade-in already under way starts over afterwards.
    if (!keepFade) fadeStartSystem();
    hooks.rebuildBackground();
    if (!keepFade) fadeInStart(BACKGROUND_FADE_IN_MS, FADE_CLOCK_REAL);
  }
  if (scene) scene->postBackgroundRecreation();
}

}  // namespace qvt
