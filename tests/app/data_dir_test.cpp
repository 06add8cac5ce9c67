// The default data folder follows the XDG rules, whatever the working directory: a relative
// XDG_DATA_HOME is ignored, and without a usable HOME the account's home is used.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/runner/options.h"

namespace {

// Sets (or, with nullopt, unsets) a variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsTheXdgRules) {
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_TRUE(account && account->pw_dir);
  const std::string accountHome = std::string(account->pw_dir) + "/.local/share/talisman";
  const struct {
    const char* what;
    std::optional<std::string> xdg, home;
    std::string expected;
  } cases[] = {
      {"XDG_DATA_HOME", "/x/data", "/h", "/x/data/talisman"},
      {"a relative XDG_DATA_HOME", "data", "/h", "/h/.local/share/talisman"},
      {"an empty XDG_DATA_HOME", "", "/h", "/h/.local/share/talisman"},
      {"HOME", std::nullopt, "/h", "/h/.local/share/talisman"},
      {"no HOME", std::nullopt, std::nullopt, accountHome},
      {"an empty HOME", std::nullopt, "", accountHome},
      {"a relative HOME", std::nullopt, "home", accountHome},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(app::defaultDataDir(), c.expected);
  }
}

}  // namespace
