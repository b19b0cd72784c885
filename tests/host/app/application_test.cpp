// The application service: quitting, which web addresses are opened and how, the version and the
// editor flag.
#include "velmora/host/app/application.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

// Puts an environment variable back when the test ends.
class EnvironmentGuard {
 public:
  // Copies the value, because the pointer from getenv may stop being valid once the variable is
  // changed. The name is kept as a bare pointer and must outlive the guard, as string literals do.
  explicit EnvironmentGuard(const char* name) : name_(name) {
    const char* value = std::getenv(name);
    if (value) saved_ = value;
    // Tells a variable that was unset from one that was set but empty, so the destructor can unset
    // the former instead of leaving it empty.
    had_ = value != nullptr;
  }
  ~EnvironmentGuard() { had_ ? setenv(name_, saved_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

class ApplicationTest : public ::testing::Test {
 protected:
  // The world is declared before the reference because the service is fetched from it here. The
  // recording opener replaces the default one, so no test built on this fixture starts a browser
  // unless it resets the opener itself.
  ApplicationTest() : app(t->GetService<Application>()) {
    app.SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  Testing::TestWorld t;
  Application& app;
  std::vector<std::string> opened;
};

TEST_F(ApplicationTest, OnlyHttpAndHttpsAddressesAreHandedToTheOpenerAsTheyAre) {
  // The mixed-case scheme must be accepted, and the later comparison with the recorded list shows
  // that its case is left alone.
  const std::vector<std::string> accepted = {"https://example.org/game?level=2&x=%20",
                                             "http://example.org", "HTTPS://Example.org/A"};
  // Besides other schemes, this covers addresses without a host, with a space or line break
  // inside, and with something in front of the scheme.
  const std::vector<std::string> refused = {"ftp://example.org/file",
                                            "file:///etc/passwd",
                                            "javascript:alert(1)",
                                            "example.org",
                                            "https://",
                                            "http:///path",
                                            "https://a.org/x y",
                                            "https://a.org/\n-x",
                                            " https://example.org",
                                            "-https://a.org",
                                            "mailto:a@b.c",
                                            ""};
  for (const std::string& url : accepted) EXPECT_TRUE(app.OpenUrl(url)) << url;
  for (const std::string& url : refused) EXPECT_FALSE(app.OpenUrl(url)) << url;
  // Equality also proves that none of the refused addresses reached the opener.
  EXPECT_EQ(opened, accepted);
  EXPECT_TRUE(t.LogContains(
      "Refused to open \"ftp://example.org/file\": only http and https addresses are opened"));
  EXPECT_EQ(t->GetLog().CountContaining("Refused to open"), refused.size());
}

TEST_F(ApplicationTest, AnOpenerThatFailsIsReportedAndWithoutADesktopNothingIsSpawned) {
  app.SetUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(app.OpenUrl("https://example.org"));
  EXPECT_TRUE(t.LogContains("Could not open \"https://example.org\""));

  // The default opener in a session without a display: refuses instead of starting a browser.
  EnvironmentGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY");
  // Both variables are cleared, since either one can announce a display. The guards put them back
  // when the test ends.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // A null opener brings back the default one.
  app.SetUrlOpener(nullptr);
  EXPECT_FALSE(app.OpenUrl("https://example.org"));
}

TEST(ApplicationDesktop, TheDesktopOpenerGetsTheAddressAsItsOneArgumentWithoutAShell) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("velmora_open_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path out = dir / "argv.txt";
  {
    // A stand-in for the desktop's opener that writes down what it was given.
    std::ofstream script(dir / "xdg-open");
    // Writes the argument count and then each argument, every one followed by "|". The text goes
    // to a second file that is renamed when complete, so the waiting loop below cannot read a
    // half-written result.
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << (dir / "partial").string() << "\nmv "
           << (dir / "partial").string() << " " << out.string() << "\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  EnvironmentGuard path("PATH"), display("DISPLAY");
  // The directory goes in front so that its xdg-open is found first; the rest of the path stays
  // because the script needs mv.
  setenv("PATH", (dir.string() + ":" + std::getenv("PATH")).c_str(), 1);
  // Without a display the default opener would refuse before starting anything.
  setenv("DISPLAY", ":velmora-test", 1);

  Testing::TestWorld t;
  // A shell would expand or split this text, and running the embedded command would create a file
  // named "hacked". ${IFS} takes the place of a space, which OpenUrl refuses.
  const std::string url = "https://example.org/a?q=$(touch${IFS}hacked)&b=`id`;c='1'";
  ASSERT_TRUE(t->GetService<Application>().OpenUrl(url));
  // The opener runs as a process of its own, so the test polls for its result, for about 5 s at
  // most.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(out);
  std::stringstream argv;
  argv << in.rdbuf();
  EXPECT_EQ(argv.str(), "1|" + url + "|");
  EXPECT_FALSE(fs::exists("hacked"));
  t.Step();  // reaps the finished opener
  fs::remove_all(dir);
}

TEST_F(ApplicationTest, QuitIsRememberedVersionIsTheLibrarysAndThePlayerIsNoEditor) {
  EXPECT_FALSE(app.QuitRequested());
  app.Quit();
  // A second request changes nothing and logs nothing, hence the count of one below.
  app.Quit();
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(t->GetLog().CountContaining("Quit requested"), 1u);
  const std::string version = Application::Version();
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  // The cast matters because isdigit is undefined for negative values, which a plain char may
  // hold.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version.front()))) << version;
  EXPECT_FALSE(app.IsEditor());
}

}  // namespace
}  // namespace Velmora
