/*
 * Finds registered scenes and queues requests to open them, which `LoadRequested` carries out
 * later in the frame loop. There is one place for a replacement and a list for additions. The
 * caller and the request share a `SceneLoad`, through which progress and the end of the load are
 * seen.
 */
#include "platform/world/scenes.h"

#include <algorithm>

#include "platform/world/world.h"

namespace windup {
namespace {

constexpr SceneLoad kFinished{.progress = 1, .done = true};
constexpr float kArrivalShare = 0.9f;  // of a load's progress, that of what its build waits for

template <class Key>
std::shared_ptr<const SceneLoad> Refuse(const Key& key) {
  Log::Error("There is no scene {}", key);
  // Already done as well as failed, so that a caller who polls for the end does not wait forever.
  return std::make_shared<SceneLoad>(SceneLoad{.done = true, .failed = true});
}

}  // namespace

void Scenes::Register(Scene scene) {
  // A scene registered again under its name takes the place of the old one. Pointers from `Find`
  // do not outlast this.
  std::erase_if(known, [&](const Scene& other) { return other.name == scene.name; });
  known.push_back(std::move(scene));
}

const Scene* Scenes::Find(int buildIndex) const {
  const auto found = std::ranges::find(known, buildIndex, &Scene::buildIndex);
  // Several scenes may have no index, so `kNoIndex` must not match the first of them.
  return buildIndex == Scene::kNoIndex || found == known.end() ? nullptr : &*found;
}

const Scene* Scenes::Find(std::string_view name) const {
  const auto found = std::ranges::find(known, name, &Scene::name);
  return found == known.end() ? nullptr : &*found;
}

std::shared_ptr<const SceneLoad> Scenes::Load(int buildIndex) {
  const Scene* scene = Find(buildIndex);
  return scene ? RequestReplacement(*scene) : Refuse(buildIndex);
}

std::shared_ptr<const SceneLoad> Scenes::Load(std::string_view name) {
  const Scene* scene = Find(name);
  return scene ? RequestReplacement(*scene) : Refuse(name);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAdditive(std::string_view name) {
  const Scene* scene = Find(name);
  return scene ? additions.emplace_back(Request{*scene}).load : Refuse(name);
}

std::shared_ptr<const SceneLoad> Scenes::RequestReplacement(const Scene& scene) {
  // A later request changes the scene but keeps the `SceneLoad`, so earlier callers see the load
  // finish too, with the scene that won.
  if (!replacement) replacement = Request{};
  replacement->scene = scene;
  return replacement->load;
}

void Scenes::LoadRequested() {
  // Taken out first, because a build may ask for more additions while these are gone through.
  std::vector<Request> added = std::exchange(additions, {});
  // The place is emptied before `Replace` runs, so a replacement that the new scene asks for is
  // kept for the next frame.
  if (replacement) {
    // What was to be added to the old scene has no place in a new one.
    if (IsAtHand(*replacement)) Replace(*std::exchange(replacement, std::nullopt));
    return;
  }
  // In the order asked for: one that waits holds back those after it.
  const auto waiting = std::find_if_not(added.begin(), added.end(), IsAtHand);
  for (auto request = added.begin(); request != waiting; ++request) {
    World::Current().Construct(request->scene.build);
    *request->load = kFinished;
  }
  // Those that wait go back in front of any asked for during the builds. If the second of three
  // waits, the first is built and the other two return here.
  additions.insert(additions.begin(), std::make_move_iterator(waiting), std::make_move_iterator(added.end()));
}

bool Scenes::IsAtHand(const Request& request) {
  // A scene without `onItsWay` is at hand at once.
  const std::optional<float> coming = request.scene.onItsWay ? request.scene.onItsWay() : std::nullopt;
  // Half way here shows as 0.45; the rest comes when the scene is built.
  if (coming) request.load->progress = kArrivalShare * std::clamp(*coming, 0.f, 1.f);
  return !coming;
}

void Scenes::Replace(const Request& request) {
  onUnloading.Emit();
  World::Current().ClearScene();
  // Set before the build, so that the new scene's code already sees its own index and name.
  activeIndex = request.scene.buildIndex;
  activeName = request.scene.name;
  World::Current().Construct(request.scene.build);
  *request.load = kFinished;
  // The load is marked done by now, so subscribers find it finished.
  onLoaded.Emit();
}

}  // namespace windup
