/*
 * Turns resource paths into files below one root folder and hands out parsed JSON and sprite
 * records. Lookups go through findFile, which tries extensions in the caller's order; json and
 * sprite keep what they found, while readJson parses anew on each call. The two listing methods
 * walk the disk instead, so files known just from setListedFiles do not appear there.
 */
#include "engine/assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/error.h"
#include "engine/files.h"

namespace fs = std::filesystem;

namespace engine {

// Destroys the cached documents and sprites, so references handed out by json and sprite end here.
// The listed files go too, so setListedFiles has to come after this call.
void Assets::setRoot(std::string root) {
  root_ = std::move(root);
  listed_.clear();
  json_.clear();
  sprites_.clear();
}

std::string Assets::findFile(const std::string& path, const std::vector<std::string>& extensions) const {
  // A refused path gives the same empty result as a missing file. The test for two dots covers the
  // whole text, so a name such as "a..b" is refused as well.
  if (path.empty() || path.find("..") != std::string::npos || path[0] == '/') return "";
  for (auto& ext : extensions) {
    std::string rel = path + ext;
    fs::path file = fs::path(root_) / rel;
    std::error_code ec;
    if (listed_.count(rel) || fs::is_regular_file(file, ec)) return file.string();
  }
  return "";
}

const nlohmann::json& Assets::json(const std::string& path) {
  if (auto it = json_.find(path); it != json_.end()) return it->second;
  // When readJson throws, nothing is stored and the next call tries again. Map entries do not
  // move, so the reference stays good while other files are added.
  return json_.emplace(path, readJson(path)).first->second;
}

nlohmann::json Assets::readJson(const std::string& path) const {
  std::string file = findFile(path, {".json"});
  if (file.empty()) throw EngineError("asset not found: " + path + " (looked for " + root_ + "/" + path + ".json)");
  // A file that cannot be read reads as empty, which the parser reports.
  std::string text, unread;
  readWholeFile(file, text, unread);
  // The parser stops quietly at a NUL byte, so whatever follows one would go unread.
  if (text.find('\0') != std::string::npos) throw EngineError(file + ": JSON holds a NUL byte");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // parse errors, and numbers that overflow
    // The message carries the line and column ("parse error at line 3, column 5: ...").
    std::string what = e.what();
    // Drops the library's bracketed prefix. Parse errors are cut to start at "parse error"; for
    // other kinds, such as a number overflow, the text after the first "] " is kept.
    if (auto pos = what.find("parse error"); pos != std::string::npos) what = what.substr(pos);
    else if (auto end = what.find("] "); what.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
      what = what.substr(end + 2);
    throw EngineError(file + ": JSON " + what);
  }
}

const Sprite& Assets::sprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return *it->second;
  std::string file = findFile(path, {".svg", ".png"});
  if (file.empty()) throw EngineError("sprite not found: " + path);
  // Only the path and file name are recorded; the picture itself is not opened here.
  auto [it, _] = sprites_.emplace(path, std::make_unique<Sprite>(Sprite{path, file}));
  return *it->second;
}

std::string Assets::soundFile(const std::string& path) const { return findFile(path, {".wav", ".ogg"}); }

namespace {

// Links could make a folder its own descendant; no asset folder is nearly this deep.
constexpr int kMaxFolderDepth = 32;

void walk(const fs::path& dir, int depth, std::vector<std::string>& files,
          std::vector<std::string>& problems) {
  if (depth > kMaxFolderDepth) {
    problems.push_back(dir.string() + ": folders are nested more than " + std::to_string(kMaxFolderDepth) +
                       " deep");
    return;
  }
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  // A failed open or increment sets ec and ends the loop, and the line after it reports the
  // folder. Entries found before that stay in the list.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code kind;
    if (it->is_directory(kind))
      walk(it->path(), depth + 1, files, problems);
    else if (it->is_regular_file(kind))
      files.push_back(it->path().string());
    else
      problems.push_back(it->path().string() + ": not a file or folder" +
                         (kind ? " (" + kind.message() + ")" : std::string()));
  }
  if (ec) problems.push_back(dir.string() + ": cannot read the folder (" + ec.message() + ")");
}

}  // namespace

std::vector<std::string> Assets::allFiles(std::vector<std::string>& problems) const {
  std::vector<std::string> files;
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) {
    problems.push_back(root_ + ": " + (fs::exists(root_, ec) ? "not a folder" : "no such asset folder"));
    return files;
  }
  walk(root_, 0, files, problems);
  if (files.empty() && problems.empty()) problems.push_back(root_ + ": the asset folder holds no file");
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> Assets::allJsonPaths() const {
  std::vector<std::string> paths;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json") {
      // Gives the form json takes: A/B.json below the root becomes "A/B", with forward slashes on
      // any platform.
      std::string rel = fs::relative(it->path(), root_).replace_extension().generic_string();
      paths.push_back(rel);
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine
