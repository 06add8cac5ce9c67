/*
 * Turns the settings asset into a ServiceConfig by walking one table that ties each JSON key to a
 * struct member, an exact length and a character test. The first entry that fails ends the read
 * with an exception, so a caller gets a fully checked config or none.
 */
#include "services/service_config.h"

#include <cctype>
#include <functional>

#include "engine/assets.h"
#include "engine/error.h"

namespace services {

namespace {

struct Setting {
  const char* key;
  std::string ServiceConfig::*member;
  size_t length;
  std::function<bool(unsigned char)> allowed;
  const char* form;
};

bool keyChar(unsigned char c) { return std::isalnum(c) || c == '_'; }
bool lowerHex(unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }
bool upperAlnum(unsigned char c) { return std::isdigit(c) || std::isupper(c); }

// A new setting needs a row here as well as a member in ServiceConfig; a member without a row
// would stay empty with no error.
const Setting kSettings[] = {
    {"adSdkKey", &ServiceConfig::adSdkKey, 86, keyChar, "86 letters, digits or underscores"},
    {"bannerAdUnitId", &ServiceConfig::bannerAdUnitId, 16, lowerHex, "16 lowercase hexadecimal digits"},
    {"interstitialAdUnitId", &ServiceConfig::interstitialAdUnitId, 16, lowerHex,
     "16 lowercase hexadecimal digits"},
    {"rewardedAdUnitId", &ServiceConfig::rewardedAdUnitId, 16, lowerHex, "16 lowercase hexadecimal digits"},
    {"attributionApiKey", &ServiceConfig::attributionApiKey, 32, upperAlnum,
     "32 uppercase letters or digits"},
};

}  // namespace

ServiceConfig readServiceConfig(engine::Assets& assets) {
  const nlohmann::json& j = assets.json(kServiceConfigPath);
  ServiceConfig config;
  for (const Setting& s : kSettings) {
    auto it = j.find(s.key);
    // The value itself stays out of the message: it is a secret of the build.
    if (it == j.end() || !it->is_string())
      throw engine::EngineError(std::string(kServiceConfigPath) + ": missing setting " + s.key);
    std::string value = it->get<std::string>();
    bool ok = value.size() == s.length;
    // Bytes are taken as unsigned char because the cctype functions are undefined for negative
    // values. One failed byte keeps ok false to the end: a 16-byte id containing 'A' fails
    // lowerHex.
    for (unsigned char c : value) ok = ok && s.allowed(c);
    if (!ok) throw engine::EngineError(std::string(kServiceConfigPath) + ": " + s.key + " must be " + s.form);
    config.*s.member = std::move(value);
  }
  return config;
}

}  // namespace services
