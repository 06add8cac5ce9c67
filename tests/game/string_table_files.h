// The committed string tables, read as the game reads them, for the tests of the words.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/strings.h"

namespace gametest {

inline const std::filesystem::path kTextDir = std::filesystem::path(TALISMAN_TEST_DIR) / ".." / "assets" / "Text";

inline engine::Strings::Table readTable(const std::string& language) {
  std::filesystem::path file = kTextDir / (language + ".json");
  std::ifstream in(file);
  if (!in) ADD_FAILURE() << "no table " << file;
  return in ? engine::Strings::readTable(nlohmann::json::parse(in), file.string()) : engine::Strings::Table{};
}

}  // namespace gametest
