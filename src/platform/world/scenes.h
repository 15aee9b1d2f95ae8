#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/world/signal.h"
#include "platform/world/system.h"

namespace windup {

struct Scene {
  static constexpr int kNoIndex = -1;

  std::string name;
  int buildIndex = kNoIndex;
  std::function<void()> build;  // creates the scene's objects with `NewObject`
  // While something that `build` reads is still on its way, such as a bundle, how far it has come (0 to 1); nothing
  // once all is at hand. A load waits for it.
  std::function<std::optional<float>()> onItsWay;
};

// A load in progress, to be polled.
struct SceneLoad {
  float progress = 0;  // 0 to 1
  bool done = false;
  bool failed = false;  // there is no such scene
};

// The known scenes and the open one. A load is carried out early in the next frame, after the service callbacks, or in
// the first frame after that in which its scene has all it reads at hand; of several that replace the scene, the last
// one asked for wins.
class Scenes : public System {
 public:
  void Register(Scene scene);
  bool Has(int buildIndex) const { return Find(buildIndex); }

  // Replaces the open scene; only the objects marked to survive stay.
  std::shared_ptr<const SceneLoad> Load(int buildIndex);
  std::shared_ptr<const SceneLoad> Load(std::string_view name);
  // Adds a scene's objects to the open one.
  std::shared_ptr<const SceneLoad> LoadAdditive(std::string_view name);

  // A load that replaces the open scene is waiting.
  bool IsLoading() const { return replacement.has_value(); }
  int ActiveIndex() const { return activeIndex; }
  const std::string& ActiveName() const { return activeName; }

  void LoadRequested();

  // Just before the open scene's objects are destroyed, and just after the new one's creation hooks.
  Signal<> onUnloading;
  Signal<> onLoaded;

 private:
  struct Request {
    Scene scene;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
  };

  const Scene* Find(int buildIndex) const;
  const Scene* Find(std::string_view name) const;
  std::shared_ptr<const SceneLoad> RequestReplacement(const Scene& scene);
  // False while the scene waits for what it reads, whose progress the load then shows.
  static bool IsAtHand(const Request& request);
  void Replace(const Request& request);

  std::vector<Scene> known;
  std::optional<Request> replacement;
  std::vector<Request> additions;
  int activeIndex = Scene::kNoIndex;
  std::string activeName;
};

}  // namespace windup
