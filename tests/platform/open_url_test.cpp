// Web addresses the game opens: only plain https addresses are taken, and the maker's site comes
// from the QELVAR_SITE setting under the same rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/application.h"
#include "platform/services/service_settings.h"
#include "support/log_capture.h"

namespace qvt::eng {
namespace {

TEST(OpenUrl, OnlyPlainHttpsAddressesAreTaken) {
  struct Case {
    const char* url;
    bool taken;
  };
  for (const Case& c : {Case{"https://site.example/pages/support.html?f=pobrantu", true},
                        Case{"https://a", true},
                        Case{"https://", false},
                        Case{"http://site.example/", false},
                        Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false},
                        Case{"HTTPS://site.example/", false},
                        Case{"https://site.example/a b", false},
                        Case{"https://site.example/\n--help", false},
                        Case{"https://site.example/\x01", false},
                        Case{"https://site.example/\xe9", false},
                        Case{"", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Application::isAcceptableURL(c.url), c.taken);
  }
}

// Without the system browser (headless runs), an address is only logged; a refused one not even.
class HeadlessApp : public Application {
 public:
  // The three hooks do nothing because the test calls openURL directly and never runs the
  // application.
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

TEST(OpenUrl, HeadlessOpeningLogsTheAddressOnly) {
  HeadlessApp app;
  // Has to come before the first openURL, so that the address goes to the log and no browser
  // starts.
  Application::setSystemBrowser(false);
  test::LogCapture log;
  // True means the address was accepted, even though no browser opened it.
  EXPECT_TRUE(app.openURL("https://site.example/pages/license.html?f=pobrantu"));
  EXPECT_TRUE(log.contains("open web address: https://site.example/pages/license.html?f=pobrantu"));
  EXPECT_FALSE(app.openURL("http://site.example/"));
  EXPECT_FALSE(log.contains("open web address: http://"));
}

class SiteSetting : public ::testing::Test {
 protected:
  // The environment outlives a test, so the variable is removed even when a check failed.
  void TearDown() override { unsetenv("QELVAR_SITE"); }
};

TEST_F(SiteSetting, TakesHttpsAddressesEndingInASlash) {
  struct Case {
    const char* value;  // null: unset
    const char* site;
  };
  // A missing final slash is added and an existing one is not doubled. Refused values give the
  // same empty site as an unset or empty variable, so a bad setting acts like none.
  for (const Case& c : {Case{nullptr, ""}, Case{"", ""}, Case{"https://site.example", "https://site.example/"},
                        Case{"https://site.example/games/", "https://site.example/games/"},
                        Case{"http://site.example/", ""}, Case{"https://site.example/ x", ""}}) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    // The last argument makes setenv replace the value left by the row before. A null row needs
    // unsetenv, since setenv takes no null value.
    if (c.value) setenv("QELVAR_SITE", c.value, 1);
    else unsetenv("QELVAR_SITE");
    EXPECT_EQ(ServiceSettings::fromEnvironment().siteAddress, c.site);
  }
}

}  // namespace
}  // namespace qvt::eng
