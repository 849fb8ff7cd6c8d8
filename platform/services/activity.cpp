/*
 * Answers the game's network question from the service settings and logs the path of one
 * screenshot file for sharing.
 */
#include "platform/services/activity.h"

#include "platform/engine/director.h"
#include "platform/fileutils.h"
#include "platform/log.h"
#include "platform/services/services.h"

namespace qvt::eng {

bool qvt__isConnected() { return Services::instance().settings.online; }

std::string qvt__getImageSahreFullFileName() {
  return FileUtils::instance().getWritablePath() + "vennoral_shots/vennoral_share.png";
}

void qvt__shareIntent() {
  const std::string path = qvt__getImageSahreFullFileName();
  // A picture already there is reused as it is; the screen is captured only while no file has that
  // name.
  if (FileUtils::instance().isFileExist(path)) {
    log("Share: %s", path.c_str());
    return;
  }
  makeDirs(FileUtils::instance().getWritablePath() + "vennoral_shots");
  Director::getInstance()->captureScreen(
      [](bool ok, const std::string& p) {
        if (ok) log("Share: %s", p.c_str());
        else log("Share: the screenshot could not be saved");
      },
      path);
}

}  // namespace qvt::eng
