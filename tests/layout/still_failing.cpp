// The checks that still fail on this branch: the screens they catch are mended on other branches,
// and this table goes when those are merged. Keep it exact: a check that passes is not listed.
#include <cstdlib>
#include <string>

#include "layout/layout_fixture.h"

namespace qvt::test {
namespace {

struct StillFailing {
  const char* check;  // "layout": findings at a start; "resize": a live resize; "paused": its picture
  const char* state;
  const char* where;  // the end of the case's name ("2400x1080_es"); empty: every size and language
};

constexpr StillFailing kStillFailing[] = {
    // The share dialogs' screenshot keeps the shape of the screen it was taken of.
    {"resize", "pause", ""}, {"resize", "share_prelevel", ""}, {"resize", "share_postlevel", ""},
    // The state scrolls the achievements down until the last sign shows: fewer arrow taps on a
    // square view than at 1020x680, and a live resize keeps the scroll the player reached.
    {"resize", "archiv_selected_bottom", "800x800_en"},
};

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool stillFails(const std::string& check, const std::string& state, const std::string& caseName) {
  if (const char* all = std::getenv("QVT_RUN_STILL_FAILING"); all && std::string(all) == "1") return false;
  for (const StillFailing& f : kStillFailing)
    if (check == f.check && state == f.state && endsWith(caseName, f.where)) return true;
  return false;
}

}  // namespace qvt::test
