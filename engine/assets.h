// Assets by resource path: "A/B/C" is the file assets/A/B/C.<ext> — templates, scenes and clips as
// .json, sprites as .svg or .png, sounds as .wav or .ogg. Parsed templates and clips, and sprites,
// are cached; a document read once (a scene, a string table) need not stay parsed.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A named picture. The renderer rasterises it when first drawn, at the size it is drawn.
struct Sprite {
  std::string path;  // resource path, "Sprites/Items/pen"
  std::string file;  // the file on disk
};

class Assets {
 public:
  explicit Assets(std::string root = {}) : root_(std::move(root)) {}
  // Sets the folder the assets are in; forgets parsed files and the listed files.
  void setRoot(std::string root);
  const std::string& root() const { return root_; }
  // Takes FILES (below the root, "Sprites/UI/lock.svg") as there without looking on disk: a host that
  // reads their bytes itself lists them instead of shipping them with the rest.
  void setListedFiles(std::set<std::string, std::less<>> files) { listed_ = std::move(files); }

  // The parsed JSON file of resource PATH; an EngineError names a missing file or a parse error
  // with its line and column.
  const nlohmann::json& json(const std::string& path);
  // The same document, parsed again and not kept: for what is read once, whose parsed form would
  // otherwise stay in memory (a scene's is several times the size of its file).
  nlohmann::json readJson(const std::string& path) const;
  // The sprite of resource PATH; an EngineError when no picture file exists.
  const Sprite& sprite(const std::string& path);
  // The sound file of resource PATH, or "" when there is none.
  std::string soundFile(const std::string& path) const;
  // The file for PATH with the first of EXTENSIONS that exists or is listed, or "".
  std::string findFile(const std::string& path, const std::vector<std::string>& extensions) const;
  // Resource paths of every .json file under the root, sorted.
  std::vector<std::string> allJsonPaths() const;
  // Every file under the root, sorted; PROBLEMS gets a line for a root that is missing, not a folder
  // or holds no file, and for each folder that cannot be read (the walk goes on past it).
  std::vector<std::string> allFiles(std::vector<std::string>& problems) const;
  // Forgets parsed files (tests that rewrite assets).
  void clearCache() { json_.clear(); }

 private:
  std::string root_;
  std::set<std::string, std::less<>> listed_;
  std::map<std::string, nlohmann::json, std::less<>> json_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace engine
