/*
 * Checks that the service settings are read from the asset Config/services and that a missing or
 * malformed value raises an error naming its key. The rejection test starts from a valid set,
 * spoils one value at a time, writes the set to a fresh folder and reads it back through the
 * engine's assets.
 */
#include "services/service_config.h"

#include <fstream>

#include "engine/error.h"
#include "tests/services/test_game.h"

namespace {

using testing_support::TempDir;

// Values in the accepted forms: an SDK key of 40 + 40 + 6 = 86 characters, unit ids of 16
// lowercase hex digits and an API key of 32 capitals and digits.
nlohmann::json validSettings() {
  return {{"adSdkKey", std::string(40, 'a') + std::string(40, 'Z') + "0_9_x_"},
          {"bannerAdUnitId", "0123456789abcdef"},
          {"interstitialAdUnitId", "fedcba9876543210"},
          {"rewardedAdUnitId", "00000000ffffffff"},
          {"attributionApiKey", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"}};
}

// Reads SETTINGS as the asset Config/services of a fresh folder.
services::ServiceConfig readSettings(const nlohmann::json& settings) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Config");
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(dir.path() / "Config" / "services.json") << settings.dump();
  engine::Assets assets(dir.path().string());
  return services::readServiceConfig(assets);
}

TEST(ServiceConfig, TheShippedSettingsHaveTheirForms) {
  engine::Assets assets(TALISMAN_ASSET_DIR);
  EXPECT_NO_THROW(services::readServiceConfig(assets));
}

TEST(ServiceConfig, ReadsEveryValue) {
  services::ServiceConfig c = readSettings(validSettings());
  EXPECT_EQ(c.adSdkKey.size(), 86u);
  EXPECT_EQ(c.bannerAdUnitId, "0123456789abcdef");
  EXPECT_EQ(c.interstitialAdUnitId, "fedcba9876543210");
  EXPECT_EQ(c.rewardedAdUnitId, "00000000ffffffff");
  EXPECT_EQ(c.attributionApiKey, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
}

// A bad value is named by its key; the value itself is a secret and stays out of the message.
TEST(ServiceConfig, RejectsMalformedValuesWithoutShowingThem) {
  struct Case {
    const char* key;
    nlohmann::json value;
  };
  const Case cases[] = {
      {"adSdkKey", std::string(85, 'k')},
      {"adSdkKey", std::string(85, 'k') + "-"},
      {"bannerAdUnitId", "0123456789ABCDEF"},
      {"interstitialAdUnitId", "0123456789abcdeg"},
      {"rewardedAdUnitId", "0123456789abcde"},
      {"attributionApiKey", "abcdefghijklmnopqrstuvwxyz012345"},
      {"attributionApiKey", 12345},
      {"rewardedAdUnitId", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    nlohmann::json settings = validSettings();
    // Null marks a key to leave out, which tests a missing setting.
    if (c.value.is_null())
      settings.erase(c.key);
    else
      settings[c.key] = c.value;
    try {
      readSettings(settings);
      ADD_FAILURE() << "accepted";
    } catch (const engine::EngineError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.key), std::string::npos) << message;
      // The number and the missing key have no string to search for.
      if (c.value.is_string()) {
        EXPECT_EQ(message.find(c.value.get<std::string>()), std::string::npos) << message;
      }
    }
  }
}

}  // namespace
