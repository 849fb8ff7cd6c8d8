#include "render/dr_controller.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/sc_controller.h"
#include "platform/engine/director.h"
#include "platform/log.h"

namespace qvt {

dr_controller* G_drC = nullptr;

const ut_color dr_controller::SC_DEFAULT_CLEAR{85, 68, 136, 255};

namespace {
int nowGameMs() { return G_gaC ? G_gaC->gameMs : 0; }
}  // namespace

dr_controller::dr_controller(float width, float height, float menuPercent)
    : confW(width), confH(height), menuPct(menuPercent) {
  G_drC = this;
  eng::log(" - - - - - - - Video init start - - - - - - - ");
  resetColClear();
  const veci2 s = SC_readFrameSize();
  screenW = s.x;
  screenH = s.y;
  setView();
  fadeStart = fadeEnd = nowGameMs();
}

dr_controller::~dr_controller() {
  if (G_drC == this) G_drC = nullptr;
}

veci2 dr_controller::SC_readFrameSize() {
  eng::GLView* v = eng::Director::getInstance()->getOpenGLView();
  if (!v) return {1020, 680};
  const eng::Size f = v->getFrameSize();
  return {std::max(1, int(f.width)), std::max(1, int(f.height))};
}

void dr_controller::setView() {
  gameW = confW * zoom;
  gameH = confH * zoom;
  const float a = float(screenW) / float(screenH);
  const float need = gameW + gameW * menuPct / 100.f;
  if (gameH * a < need) {
    viewW = need;
    viewH = need / a;
  } else {
    viewW = gameH * a;
    viewH = gameH;
  }
  const float r = (viewW - need) / 2.f;
  menuStart = viewW - gameW * menuPct / 100.f - r;
  pixelsPerUnit = float(screenW) / viewW;
  ox = r + (gameW - confW) / 2.f;
  oy = (gameH - confH) / 2.f + (viewH - gameH) / 2.f;
  viewMinX = -ox;
  viewMinY = -oy;
  viewMaxX = viewW - ox;
  viewMaxY = viewH - oy;
}

void dr_controller::setViewZoomOut(float z) {
  zoom = z;
  setView();
}

vecf2 dr_controller::getScreenCoordinatesToGameArea(int x, int y) const {
  return {float(x) / pixelsPerUnit - ox, float(y) / pixelsPerUnit - oy};
}

vecf2 dr_controller::getGameAreaCoordinatesToScreen(const vecf2& p) const {
  return {(p.x + ox) * pixelsPerUnit, (p.y + oy) * pixelsPerUnit};
}

float dr_controller::getGameAreaAndMenuWidth_gameCoords() const { return gameW * (1.f + menuPct / 100.f); }
float dr_controller::getGameAreaAndMenuHeight_gameCoords() const { return gameH; }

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

void dr_controller::fadeStartSystem() {
  fadeState = FADE_BLACK;
  fadeStart = fadeEnd = nowGameMs();
}

void dr_controller::fadeOutStart(int ms) {
  fadeState = FADE_OUT;
  fadeStart = nowGameMs();
  fadeEnd = fadeStart + ms;
}

void dr_controller::fadeInStart(int ms) {
  fadeState = FADE_IN;
  fadeStart = nowGameMs();
  fadeEnd = fadeStart + ms;
}

void dr_controller::fadeStartLoading() {
  fadeState = FADE_LOADING;
  setColClear({0, 17, 34, 255});
}

void dr_controller::fadeFinishedLoading() {
  fadeStartSystem();
  resetColClear();
}

void dr_controller::fadeExitSystem() {
  fadeState = FADE_EXIT;
  setColClear({0, 0, 0, 255});
}

int dr_controller::fadeAlpha() const {
  const int t = std::min(nowGameMs(), fadeEnd);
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
  // The overlay itself is painted by the fade band once materials exist; the timing runs here.
  const int t = std::min(nowGameMs(), fadeEnd);
  if (t == fadeEnd) {
    if (fadeState == FADE_OUT) fadeState = FADE_BLACK;
    else if (fadeState == FADE_IN) fadeState = FADE_NONE;
  }
}

void dr_controller::prePrePaint() {
  const veci2 s = SC_readFrameSize();
  if (s.x != screenW || s.y != screenH) screenResized();
}

void dr_controller::paint() { doFading(); }

void dr_controller::screenResized() {
  if (fadeState == FADE_LOADING) return;
  const veci2 s = SC_readFrameSize();
  screenW = s.x;
  screenH = s.y;
  setView();
  if (G_scC && G_scC->currentScene) G_scC->currentScene->screenResized();
  if (G_goC) G_goC->screenResized();
}

}  // namespace qvt
