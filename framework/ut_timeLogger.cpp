/*
 * Puts up a loading screen from inside a long-running generation and records or replays the times
 * of its steps. startLogging reads the profile of the given name, decides between bar and counter
 * and builds the drawables; log then counts steps and paints a whole frame at some of them;
 * stopLogging writes the recording and deletes the drawables. The active flag is true between the
 * two, and without it log records and paints nothing. Painting needs G_drC and G_gxData to exist.
 */
#include "framework/ut_timeLogger.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/la_loadingTip.h"
#include "framework/ut_loadingShow.h"
#include "framework/sfx_controller.h"
#include "framework/ut_time.h"
#include "platform/engine/director.h"
#include "platform/engine/glview.h"
#include "platform/gl/gl.h"
#include "platform/gl/gl_frame.h"
#include "platform/log.h"
#include "render/dr_controller.h"
#include "render/dr_gxData.h"
#include "render/dr_sdfFont.h"
#include "render/dr_line.h"

namespace qvt {

ut_timeLogger* G_timeLogger = nullptr;

namespace {

const ut_color WHITE = {255, 255, 255, 255};
const ut_color CLEAR_BLACK = {0, 0, 0, 0};

// The game's file object; while there is none (tools, tests) one of our own stands in as G_file.
struct fileInUse {
  // Stays null while G_file is set, so a nested instance shares the outer one's object; access
  // goes through G_file in both cases.
  std::unique_ptr<ut_file> own{G_file ? nullptr : new ut_file()};
  ut_file& operator*() const { return *G_file; }
  ut_file* operator->() const { return G_file; }
};

}  // namespace

ut_timeLogger::ut_timeLogger() { G_timeLogger = this; }

ut_timeLogger::~ut_timeLogger() {
  // A game that ends in the middle of a loading leaves no drawable behind.
  if (active && G_drC) paint_finish();
  if (G_timeLogger == this) G_timeLogger = nullptr;
}

std::string ut_timeLogger::SC_getProfileFileName(const char* name) {
  return std::string("crono/") + (name ? name : "") + ".log";
}

std::vector<int> ut_timeLogger::SC_readProfile(const std::string& file, ut_file::e_PATH path) {
  std::vector<int> steps;
  if (!ut_file::SC_checkFileExists(file.c_str(), path)) return steps;
  fileInUse f;
  if (!f->openCopyInMemory(file.c_str(), ut_file_mode_readBinary, path)) return steps;
  if (f->readDataVersion() != PROFILE_VERSION) {
    eng::log("ut_timeLogger: %s is not a time profile; the steps are counted instead", file.c_str());
    f->close();
    return steps;
  }
  while (!f->isEOF()) {
    const int t = f->readInt16();
    if (f->hadEndOfFile()) break;  // half a value at the end
    steps.push_back(t);
  }
  f->close();
  return steps;
}

bool ut_timeLogger::SC_writeProfile(const std::string& file, ut_file::e_PATH path, const std::vector<int>& stepMs) {
  fileInUse f;
  if (!f->open(file.c_str(), ut_file_mode_writeBinary, path)) return false;
  f->writeDataVersion(PROFILE_VERSION);
  // Times are stored as 16-bit values: a step reached at 40000 ms is written as 32767 rather than
  // wrapping to a negative number.
  for (int t : stepMs) f->writeInt16(static_cast<short>(std::clamp(t, 0, MAX_STEP_MS)));
  return f->close();
}

void ut_timeLogger::startLogging(e_mode m, const char* name) {
  if (active) {
    eng::log("ut_timeLogger::startLogging: the previous loading screen was still up; ended now");
    // Has to come before the fields are reset, since it writes the previous run's recording from
    // them.
    stopLogging();
  }
  eng::log("ut_timeLogger::startLogging: A");
  // The tip rotation below writes through the file object too.
  fileInUse file;
  stepCount = 0;
  repaintCount = 0;
  stepTimes.clear();
  labelledSteps.clear();
  pendingLabel.clear();
  mode = m;
  const bool recording = mode == e_mode_record || mode == e_mode_recordWithSteps;
  // Both recording modes write the profile into this folder.
  if (recording && !ut_file::SC_checkDirectoryExists("crono", ut_file::e_PATH_writable))
    ut_file::SC_makeDirectory("crono", ut_file::e_PATH_writable);

  spanMs = 0;
  ut_processMsgs();
  startMs = ut_timerGetMs();
  profileFileName = SC_getProfileFileName(name);
  // A recording run reads the same file that stopLogging will overwrite, so its bar follows the
  // previous recording.
  const std::vector<int> t =
      SC_readProfile(profileFileName, recording ? ut_file::e_PATH_writable : ut_file::e_PATH_asset);
  if (!t.empty()) {
    expectedStepCount = static_cast<int>(t.size());
    stepIndex = 0;
    spanMs = t.back() - t.front();
    expectedProgress.clear();
    // Percentages count from the first step, not from 0 ms: times of 20, 120 and 420 give 0, 25
    // and 100. A zero span is left out because it is the divisor.
    if (spanMs > 0)
      for (int v : t) expectedProgress.push_back(static_cast<float>(v - t.front()) * (100.f / spanMs));
  }
  // Without a usable profile spanMs is still 0 from above, which selects the counter.
  barMode = spanMs > MIN_BAR_SPAN_MS;
  lastRepaintMs = 0;
  paint_init();
  // Set last, so log() records and paints nothing while the screen is being built.
  active = true;
  eng::log("ut_timeLogger::startLogging: B");
}

// The label waits in pendingLabel for log(), which takes and clears it in e_mode_recordWithSteps,
// so an unlabelled step there gets an empty label.
void ut_timeLogger::log(const char* label) {
  if (!active) return;
  pendingLabel = label ? label : "";
  log();
}

void ut_timeLogger::log() {
  ut_processMsgs();
  if (!active) return;
  stepCount += 1;
  if (G_sfxC) G_sfxC->step_FMOD_lowLevel();
  // Read before painting, so the 100 ms between repaints run from the start of one, and a step's
  // own repaint doesn't count in its recorded time.
  const int now = ut_timerGetMs();
  stepTimes.push_back(now - startMs);
  if (mode == e_mode_recordWithSteps) {
    labelledSteps.push_back({pendingLabel, now - startMs});
    pendingLabel.clear();
  }
  // The first step always shows the screen, whatever the timer reads. Steps past the profile's
  // end (a generation longer than the recorded one) are throttled like the others.
  const int remaining = expectedStepCount - stepIndex;
  // stepIndex still names the current step here: with 50 in the profile, indexes 42 to 49 leave 8
  // down to 1 and repaint.
  const bool finalSteps = barMode && remaining > 0 && remaining <= FINAL_STEPS_REPAINTED;
  if (repaintCount == 0 || now - REPAINT_EVERY_MS > lastRepaintMs || finalSteps) {
    paint();
    lastRepaintMs = now;
    repaintCount += 1;
  }
  stepIndex += 1;
}

void ut_timeLogger::stopLogging() {
  // The step count is what the build's profiles must hold (tools/cronogen).
  eng::log("ut_timeLogger::stopLogging: %d steps, %d repaints", stepCount, repaintCount);
  active = false;
  if (mode == e_mode_record || mode == e_mode_recordWithSteps)
    SC_writeProfile(profileFileName, ut_file::e_PATH_writable, stepTimes);
  if (mode == e_mode_recordWithSteps) {
    fileInUse f;
    if (f->open(STEP_LIST_FILE, ut_file_mode_writeBinary, ut_file::e_PATH_writable)) {
      int previous = 0;
      for (const ut_labelledStep& s : labelledSteps) {
        // Writes the time since the previous step, then since the start: steps at 20 and 120 ms
        // give "20, 20" and "100, 120".
        f->writePrintf("%d, %d, %s\n", s.ms - previous, s.ms, s.label.c_str());
        previous = s.ms;
      }
      f->close();
    }
  }
  paint_finish();
}

vecf2 ut_timeLogger::getBarEnd() const {
  // Without a bar line this is the bar's start point, as for a bar of no length.
  return lines[0] ? lines[0]->p1 : vecf2{barX0(), BAR_Y};
}

float ut_timeLogger::centreX() const { return G_drC->viewW / 2 - G_drC->ox; }

float ut_timeLogger::barX0() const { return G_drC ? centreX() - BAR_WIDTH / 2 : 0; }

void ut_timeLogger::paint_init() {
  G_drC->fadeStartLoading();
  const float cx = centreX(), x0 = barX0();
  if (barMode) {
    dr_material* m = dr_line_basic::dr_LINES_MATERIAL_BLEND;
    // The bar's end points are set at every repaint.
    lines[0] = new dr_line(DRAW_LEVEL, true, WHITE, {0, 0}, {0, 1}, DR_LWF_14, 9, 0.2f, m);
    const vecf2 corner[4] = {{x0, FRAME_TOP}, {x0 + BAR_WIDTH, FRAME_TOP}, {x0 + BAR_WIDTH, FRAME_BOTTOM},
                             {x0, FRAME_BOTTOM}};
    // Top, right, bottom and left edges.
    for (int i = 0; i < 4; ++i)
      lines[i + 1] = new dr_line(DRAW_LEVEL, true, WHITE, corner[i], corner[(i + 1) % 4], DR_LWF_1, 2, 0.9f, m);
  }
  // The mask of the level joins the screen, still and centred, fading in with the bar.
  if (mode != e_mode_noMask && show) show->showMask();

  textList = new gui_stringList(gui_Controller::GUI_LEVEL_TOP, dr_sdfFont::SC_font_guiNormal, WHITE, CLEAR_BLACK);
  counterText = textList->addString("0", {x0, 383}, {0.6f, 0.6f}, gui_stringList::STATE_SHOWN,
                                    gui_stringList::ALIGN_LEFT);
  // Has to stay ahead of the tip, which is placed 50 below the counter: y 433 with the bar, 390
  // without.
  if (!barMode) {
    counterText->pos = {cx - 70, 340};
    counterText->scale = {0.7f, 0.7f};
  }
  const std::string version = G_langC ? G_langC->getGT(gt_VERSION_VER) : std::string();
  versionText = textList->addString("v. " + version, {G_drC->viewMinX + 14, G_drC->viewMinY + 14}, {0.5f, 0.5f},
                                    gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT);
  const std::string tip = ut_loadingTip::NA_getNextTip();
  tipText = textList->addStringMultiLine(tip, {cx - 350, counterText->pos.y + 50}, {0.8f, 0.8f},
                                         gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT, 700);
  // The level's pre-game screen shows the same tip again.
  if (show) show->tipShown(tip);
}

void ut_timeLogger::paint() {
  eng::gl::frame::flush();  // the loading screen draws and flushes inside the frame
  G_gxData->reset();
  const eng::Color4F& c = eng::Director::getInstance()->getClearColor();
  glClearColor(c.r, c.g, c.b, c.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  paint_ii();
  G_drC->paint();
  glFlush();
  if (eng::GLView* view = eng::Director::getInstance()->getOpenGLView()) view->swapBuffers();
  ut_processMsgs();
  G_drC->postPostPaint();
}

void ut_timeLogger::paint_ii() {
  char text[48];
  // Counter mode returns before tryFade, so the step-by-step fade belongs to bar mode.
  if (!barMode) {
    std::snprintf(text, sizeof text, "Loading ... %d", stepCount);
    counterText->prepareString(text);
    return;
  }
  const size_t i = static_cast<size_t>(stepIndex);
  const float e = i < expectedProgress.size() ? expectedProgress[i] : 100.f;
  // The lower bound keeps the bar from having no length. A recorded 40 percent shows as 42, which
  // is 210 of the 500 units, and 96 or more shows as full.
  const float p = std::clamp(e * BAR_LEAD, 0.01f, 100.f);
  tryFade();
  lines[0]->p0 = {barX0(), BAR_Y};
  lines[0]->p1 = {barX0() + p * 0.01f * BAR_WIDTH, BAR_Y};
  lines[0]->reExtrude = true;
  std::snprintf(text, sizeof text, "%d", stepCount);
  counterText->prepareString(text);
  // The mask's eyes turn to the end of the bar.
  if (show) show->barEndMoved(lines[0]->p1);
}

void ut_timeLogger::tryFade() {
  // Repaint counts 0 to 4 give 51, 102, 153, 204 and 255; a higher count would not fit the
  // unsigned char.
  if (repaintCount <= 4) fade(static_cast<unsigned char>((repaintCount + 1) * 51));
  else if (repaintCount == 5) fade(255);
}

void ut_timeLogger::fade(unsigned char alpha) {
  for (dr_line* l : lines)
    if (l) l->setAlpha(alpha);
  dr_sdfFont::SC_setMaterialColor(textList->material, {255, 255, 255, alpha}, {0, 0, 0, alpha});
  if (show) show->setAlpha(alpha);
}

void ut_timeLogger::paint_finish() {
  // Taken by reference to null the slots: a later counter-mode screen doesn't fill them, and
  // getBarEnd and fade test them.
  for (dr_line*& l : lines) {
    if (l) G_drC->deleteObject(l);
    l = nullptr;
  }
  G_drC->fadeFinishedLoading();
  if (show) show->hideMask();
  textList->deleteAll();
  if (G_guiC) G_guiC->deleteElement(textList);
  else delete textList;
  textList = nullptr;
  // These point to strings of the deleted list, so they are nulled together with it.
  counterText = versionText = nullptr;
  tipText = nullptr;
}

}  // namespace qvt
