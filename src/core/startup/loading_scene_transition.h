/*
 * Declares the loader as a state machine in which entering a state starts its work, and finished
 * work enters the next one. OnStart leaves LOADING_STARTUP, and a run without failures follows the
 * order of the enum to LOADING_COMPLETE, where `onLoadNextScene` is emitted.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/startup/game_asset_manager.h"
#include "core/startup/game_asset_reference.h"
#include "core/startup/progress_bar.h"
#include "platform/ui/text.h"
#include "platform/world/component.h"
#include "platform/world/signal.h"

namespace windup {

enum class LoadingSceneState {
  LOADING_STARTUP,
  LOADING_ASSETBUNDLES,
  LOADING_DISCRETE,
  LOADING_ASSETS,
  LOADING_COMPLETE,
  LOADING_ERROR,
};

// The start-up loader: fetches and registers the bundles, then the discrete assets, then preloads every asset.
class LoadingSceneTransition : public Component {
 public:
  Ref<Text> headerText;
  Ref<ProgressBar> progressBar;
  Ref<GameAssetManager> gameAssetManager;
  Signal<> onLoadNextScene;  // all is loaded: the login may open the home scene

  void OnStart() override { SetLoadingSceneState(LoadingSceneState::LOADING_ASSETBUNDLES); }

  LoadingSceneState State() const { return loadingSceneState; }
  void SetLoadingSceneState(LoadingSceneState newState);
  void LoadNextScene() { onLoadNextScene.Emit(); }

 private:
  std::vector<std::string> PacksToLoad() const;
  Routine LoadBundlesFromPacks();
  Routine LoadBundlesFromStreamingFolder();
  Routine QueueDiscreteFromPack();
  void QueueDiscreteFromStreamingFolder();
  Routine PreloadAssets();

  void BeginCount(size_t total);
  void ShowProgress();
  void FinishBundles();
  void Fail(const std::string& cause);

  // Has to differ from the state that OnStart sets, since setting the current state again is
  // ignored and no loading would start.
  LoadingSceneState loadingSceneState = LoadingSceneState::LOADING_STARTUP;
  // Both counters serve first the bundles and then the assets; BeginCount resets them in between,
  // so the bar starts again for the second phase.
  int totalItemsToLoad = 0;
  int currentItemsLoaded = 0;
  // Each entry stays at the front until its fetch has been dealt with.
  std::deque<GameAssetReference> assetQueue;
};

}  // namespace windup
