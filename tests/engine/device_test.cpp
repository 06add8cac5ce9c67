// Device services: which web addresses may be opened, the language from a locale, the platform log.
#include "engine/device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Device;

// One address and whether it may be opened; name becomes the name of the test.
struct AddressCase {
  const char* name;
  std::string address;
  bool accepted;
};

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyHttpAndHttpsWithAHostAreAccepted) {
  // The address is printed on failure, as the test's name alone does not show it.
  EXPECT_EQ(Device::isWebAddress(GetParam().address), GetParam().accepted) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddress,
    ::testing::Values(
        AddressCase{"Http", "http://example.com", true},
        AddressCase{"Https", "https://example.com/privacy.html", true},
        AddressCase{"QueryAndFragment", "https://example.com/a?b=1&c=2#top", true},
        AddressCase{"UpperCaseScheme", "HTTPS://EXAMPLE.COM", true},
        AddressCase{"Port", "http://example.com:8080/", true},
        AddressCase{"NonAsciiPath", "https://example.com/ペン", true},
        AddressCase{"Javascript", "javascript:alert(1)", false},
        AddressCase{"File", "file:///etc/passwd", false}, AddressCase{"Ftp", "ftp://example.com", false},
        AddressCase{"Mailto", "mailto:someone@example.com", false},
        AddressCase{"SchemeOnly", "http://", false}, AddressCase{"SecureSchemeOnly", "https://", false},
        AddressCase{"NoHost", "http:///path", false}, AddressCase{"OneSlash", "http:/example.com", false},
        AddressCase{"NoScheme", "example.com", false}, AddressCase{"Empty", "", false},
        AddressCase{"LeadingSpace", " http://example.com", false},
        AddressCase{"SpaceInside", "http://exa mple.com", false},
        AddressCase{"SpaceAfterScheme", "http:// example.com", false},
        AddressCase{"Newline", "http://example.com\n--flag", false},
        AddressCase{"Tab", "http://example.com\tx", false},
        AddressCase{"ControlCharacter", std::string("http://example.com/\x01"), false},
        AddressCase{"Delete", "http://example.com/\x7f", false},
        AddressCase{"OptionLike", "-http://example.com", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LocaleCase {
  const char* locale;
  const char* language;
};

class Locale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(Locale, BecomesALanguageCode) {
  EXPECT_EQ(Device::languageFromLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// The language is the part before "_", "-", "." or "@", in lower case, so "FR_fr" gives "fr"; "C",
// "POSIX" and an empty locale give "en". Chinese also needs a script: one that is written out
// decides, otherwise TW, HK and MO mean "zh-Hant", and other regions or none "zh-Hans". Regions
// match in either case, as "zh_tw" shows.
INSTANTIATE_TEST_SUITE_P(
    Locales, Locale,
    ::testing::Values(LocaleCase{"ja_JP.UTF-8", "ja"}, LocaleCase{"ja", "ja"},
                      LocaleCase{"en_US.UTF-8", "en"}, LocaleCase{"en_GB", "en"},
                      LocaleCase{"fr_FR@euro", "fr"}, LocaleCase{"de_DE.utf8", "de"},
                      LocaleCase{"FR_fr", "fr"}, LocaleCase{"C", "en"}, LocaleCase{"C.UTF-8", "en"},
                      LocaleCase{"POSIX", "en"}, LocaleCase{"", "en"}, LocaleCase{"zh_CN.UTF-8", "zh-Hans"},
                      LocaleCase{"zh_SG", "zh-Hans"}, LocaleCase{"zh", "zh-Hans"},
                      LocaleCase{"zh_TW.UTF-8", "zh-Hant"}, LocaleCase{"zh_HK", "zh-Hant"},
                      LocaleCase{"zh_MO", "zh-Hant"}, LocaleCase{"zh-Hans", "zh-Hans"},
                      LocaleCase{"zh-Hant", "zh-Hant"}, LocaleCase{"zh-Hant-TW", "zh-Hant"},
                      LocaleCase{"zh_Hant_HK", "zh-Hant"}, LocaleCase{"zh-Hans-CN", "zh-Hans"},
                      LocaleCase{"zh_tw", "zh-Hant"}));

// Sets the locale variables for one test and puts the old values back.
class Environment {
 public:
  // A null value removes the variable, while "" sets it to an empty text; the language lookup is
  // tested with both.
  void set(const char* name, const char* value) {
    // Only the first change of a name saves the old value. LANGUAGE is set several times in one
    // test, and a later save would store the test's own value as the original.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // Copied into a string, since the text getenv points to may be overwritten by the setenv
      // that follows.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // The environment belongs to the whole process, so it is put back in the destructor, which also
  // runs when a test returns early. Names that were unset before are removed, not left empty.
  ~Environment() {
    for (auto& [name, value] : saved_)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DeviceLanguage, ComesFromTheFirstLocaleVariableSet) {
  Environment env;
  // All four are cleared first, or the settings of the machine running the test would decide the
  // results.
  env.set("LANGUAGE", nullptr);
  env.set("LC_ALL", nullptr);
  env.set("LC_MESSAGES", nullptr);
  env.set("LANG", nullptr);
  EXPECT_EQ(Device::languageFromEnvironment(), "en");
  // From here each variable outranks those set before it, which stay set: LANG, then LC_MESSAGES,
  // LC_ALL and finally LANGUAGE.
  env.set("LANG", "fr_FR.UTF-8");
  EXPECT_EQ(Device::languageFromEnvironment(), "fr");
  env.set("LC_MESSAGES", "de_DE.UTF-8");
  EXPECT_EQ(Device::languageFromEnvironment(), "de");
  env.set("LC_ALL", "zh_TW.UTF-8");
  EXPECT_EQ(Device::languageFromEnvironment(), "zh-Hant");
  // LANGUAGE may hold a list separated by colons; the first entry is taken.
  env.set("LANGUAGE", "ja:en");
  EXPECT_EQ(Device::languageFromEnvironment(), "ja");
  env.set("LANGUAGE", "");  // empty counts as unset
  EXPECT_EQ(Device::languageFromEnvironment(), "zh-Hant");
}

class DeviceTest : public ::testing::Test {
 protected:
  DeviceTest() {
    device.setLogToStderr(false);
    device.setTraceSink([this](const std::string& t) { trace.push_back(t); });
    // The launcher only notes the address, so running the tests opens no browser.
    device.setUrlLauncher([this](const std::string& a) { launched.push_back(a); });
  }
  Device device;
  std::vector<std::string> trace, launched;
};

TEST_F(DeviceTest, OpenUrlHandsAcceptedAddressesToTheLauncher) {
  EXPECT_TRUE(device.openUrl("https://example.com/privacy"));
  EXPECT_FALSE(device.openUrl("javascript:alert(1)"));
  EXPECT_FALSE(device.openUrl("http://"));
  // Refused addresses are traced as well, but with another word, and must never reach the
  // launcher.
  EXPECT_EQ(trace, (std::vector<std::string>{"url open https://example.com/privacy",
                                             "url refused javascript:alert(1)", "url refused http://"}));
  EXPECT_EQ(launched, (std::vector<std::string>{"https://example.com/privacy"}));
}

TEST_F(DeviceTest, LogGoesToTheTrace) {
  device.log("ads initialised");
  EXPECT_EQ(trace, (std::vector<std::string>{"log ads initialised"}));
}

TEST(DeviceVersion, ComesFromTheBuild) {
  EXPECT_EQ(Device::version(), TALISMAN_VERSION);
  // Checked separately, because the comparison above would also hold if the build had defined an
  // empty version.
  EXPECT_FALSE(Device::version().empty());
}

}  // namespace
