#include "engine/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/error.h"

namespace fs = std::filesystem;

namespace engine {

void Assets::setRoot(std::string root) {
  root_ = std::move(root);
  json_.clear();
  sprites_.clear();
}

std::string Assets::findFile(const std::string& path, const std::vector<std::string>& extensions) const {
  if (path.empty() || path.find("..") != std::string::npos || path[0] == '/') return "";
  for (auto& ext : extensions) {
    fs::path file = fs::path(root_) / (path + ext);
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file.string();
  }
  return "";
}

const nlohmann::json& Assets::json(const std::string& path) {
  if (auto it = json_.find(path); it != json_.end()) return it->second;
  std::string file = findFile(path, {".json"});
  if (file.empty()) throw EngineError("asset not found: " + path + " (looked for " + root_ + "/" + path + ".json)");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  try {
    auto [it, _] = json_.emplace(path, nlohmann::json::parse(text.str()));
    return it->second;
  } catch (const nlohmann::json::parse_error& e) {
    // The message carries the line and column ("parse error at line 3, column 5: ...").
    std::string what = e.what();
    if (auto pos = what.find("parse error"); pos != std::string::npos) what = what.substr(pos);
    throw EngineError(file + ": JSON " + what);
  } catch (const nlohmann::json::exception& e) {
    // Raised while parsing too: a number beyond a double ("number overflow parsing '1e999'").
    std::string what = e.what();
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    throw EngineError(file + ": JSON " + what);
  }
}

const Sprite& Assets::sprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return *it->second;
  std::string file = findFile(path, {".svg", ".png"});
  if (file.empty()) throw EngineError("sprite not found: " + path);
  auto [it, _] = sprites_.emplace(path, std::make_unique<Sprite>(Sprite{path, file}));
  return *it->second;
}

std::string Assets::soundFile(const std::string& path) const { return findFile(path, {".wav", ".ogg"}); }

std::vector<std::string> Assets::allJsonPaths() const {
  std::vector<std::string> paths;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json") {
      std::string rel = fs::relative(it->path(), root_).replace_extension().generic_string();
      paths.push_back(rel);
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine
