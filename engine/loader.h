// Building object trees from asset JSON.
//
// An object: {"name", "tag", "active", "pos": [x, y(, z)], "size": [w, h], "scale", "rotation",
//             "opacity", "sprite": "<sprite path>" (a SpriteDisplay), "components": [...],
//             "children": [...]}
// A component: {"type": "<registered class>", "<field>": value, ...}
// A template file is one object (its root); a scene file is {"objects": [...]}.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace engine {

// How deep objects may be nested through their children; deeper is an asset error, which keeps every
// walk over an object tree, and the stack under it, bounded.
constexpr int kMaxObjectDepth = 64;

class Engine;
class GameObject;
class LoadContext;

// Builds the object tree of DESC (not yet in the scene); reference fields are queued in CTX's fixups.
std::unique_ptr<GameObject> buildTree(Engine& engine, const nlohmann::json& desc, LoadContext& ctx);

// The name of an instance of the template PATH: its last part and "(Clone)" ("Prefabs/RESULT/GameOver"
// -> "GameOver(Clone)").
std::string instanceName(const std::string& templatePath);
// Builds an instance of the template PATH, named after it with "(Clone)" (not yet in the scene).
std::unique_ptr<GameObject> buildInstance(Engine& engine, const std::string& path);
// Builds the root objects of the scene PATH (not yet in the scene).
std::vector<std::unique_ptr<GameObject>> buildSceneObjects(Engine& engine, const std::string& path);

// Loads and checks the asset PATH without adding anything to the scene; an EngineError names the
// first problem that stops loading. Files that are neither scenes, templates nor clips are skipped.
// Returns one line per name that several objects of a template or scene share although a reference
// field binds it or it is in LOOKEDUP (names the game finds objects by).
std::vector<std::string> checkAsset(Engine& engine, const std::string& path,
                                    const std::set<std::string, std::less<>>& lookedUp = {});

}  // namespace engine
