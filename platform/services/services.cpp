/*
 * Runs the single Services object: start first clears what an earlier run left, then reads the
 * settings, and step delivers the queued answers before it advances the ads.
 */
#include "platform/services/services.h"

#include "platform/log.h"

namespace qvt::eng {

Services& Services::instance() {
  static Services s;
  return s;
}

void Services::start() {
  shutdown();
  settings = ServiceSettings::fromEnvironment();
}

void Services::shutdown() {
  answers.clear();
  ads.reset();
  gameServices.reset();
  flurry.reset();
  reviewStarted_ = false;
}

void Services::step() {
  answers.deliver();
  ads.step();
}

void Services::showReviewPrompt() {
  if (reviewStarted_) log("Review: the app-review prompt is shown");
}

}  // namespace qvt::eng
