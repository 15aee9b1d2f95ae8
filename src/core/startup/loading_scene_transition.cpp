/*
 * Runs the start-up loading as a chain of states. SetLoadingSceneState starts the work of the
 * state it enters, and that work ends by setting the next state: bundles, discrete assets,
 * preloading, complete. Bundles and discrete assets come from asset packs or from the streaming
 * folder, as `usingAssetPacks` says, and both ways meet again in PreloadAssets. The discrete step
 * fills `assetQueue`, PreloadAssets adds the content of the registered bundles and empties it, so
 * the bundles must be registered first. Failures go through Fail, which logs the cause and enters
 * the error state.
 */
#include "core/startup/loading_scene_transition.h"

#include <algorithm>
#include <iterator>

#include "platform/assets/asset_delivery.h"
#include "platform/world/engine.h"

namespace windup {
namespace {

using enum LoadingSceneState;

AssetDelivery& Delivery() { return Current<AssetDelivery>(); }

// The bundle is tested first because a bundle's asset has an empty location too, and would
// otherwise be requested as a loose file.
AssetTicket Fetch(const GameAssetReference& asset) {
  if (asset.assetBundle) return Delivery().Preload(asset.assetBundle, asset.assetName);
  if (asset.assetLocation.empty()) return Delivery().FetchFile(asset.assetName);
  return Delivery().FetchFileRange({asset.assetLocation, asset.assetOffset, asset.assetSize});
}

}  // namespace

void LoadingSceneTransition::SetLoadingSceneState(LoadingSceneState newState) {
  // Setting the current state again does nothing, so a phase is not started twice in a row and a
  // second failure does not repeat the error display.
  if (newState == loadingSceneState) return;
  // Stored before the switch because a case can set the next state from inside it, as the
  // streaming folder's discrete step does. Stored afterwards, the old state would overwrite the
  // newer one.
  loadingSceneState = newState;
  const bool fromPacks = gameAssetManager->usingAssetPacks;
  switch (newState) {
    case LOADING_STARTUP: break;
    case LOADING_ASSETBUNDLES:
      headerText->text = "Loading packages";
      StartRoutine(fromPacks ? LoadBundlesFromPacks() : LoadBundlesFromStreamingFolder());
      break;
    case LOADING_DISCRETE:
      // This path has no wait: it queues the names and enters LOADING_ASSETS before it returns, so
      // it needs no header text of its own.
      if (!fromPacks) return QueueDiscreteFromStreamingFolder();
      headerText->text = "Loading discrete pack";
      StartRoutine(QueueDiscreteFromPack());
      break;
    case LOADING_ASSETS:
      headerText->text = "Loading assets";
      StartRoutine(PreloadAssets());
      break;
    case LOADING_COMPLETE:
      headerText->text = "Loading complete";
      LoadNextScene();
      break;
    case LOADING_ERROR:
      headerText->text = "Error loading assets";
      progressBar->SetPercentComplete(0);
      break;
  }
}

// A fast-follow pack is waited for; the others count only if they are there.
std::vector<std::string> LoadingSceneTransition::PacksToLoad() const {
  std::vector<std::string> packs = gameAssetManager->fastfollowAssetPackNameList;
  const auto isDownloaded = [](const std::string& pack) { return Delivery().IsPackDownloaded(pack); };
  std::ranges::copy_if(gameAssetManager->installtimeAssetPackNameList, std::back_inserter(packs), isDownloaded);
  std::ranges::copy_if(gameAssetManager->ondemandAssetPackNameList, std::back_inserter(packs), isDownloaded);
  return packs;
}

Routine LoadingSceneTransition::LoadBundlesFromPacks() {
  // The list is a temporary that the loop keeps alive in the coroutine's frame, so `pack` stays
  // valid across the wait.
  for (const std::string& pack : PacksToLoad()) {
    const AssetTicket request = Delivery().FetchPackBundle(pack);
    co_await Done(request);
    // The first failure ends the routine, and FinishBundles is not reached. Bundles added before
    // it stay registered.
    if (!request->bundle) co_return Fail(fmt::format("Couldn't load bundle {} : {}", pack, request->error));
    gameAssetManager->AddAssetBundle(pack, request->bundle);
  }
  FinishBundles();
}

Routine LoadingSceneTransition::LoadBundlesFromStreamingFolder() {
  const std::vector<std::string> names = gameAssetManager->GetAssetBundleNameList();
  BeginCount(names.size());
  for (const std::string& name : names) {
    const AssetTicket request = Delivery().FetchBundle(name);
    co_await Done(request);
    if (!request->bundle) Fail(fmt::format("Couldn't load bundle {} : {}", name, request->error));
    // After one failure the remaining bundles are still fetched, and their own failures logged,
    // but none is registered or counted. This line also keeps a null bundle from reaching the code
    // below.
    if (loadingSceneState == LOADING_ERROR) continue;

    Log::Info("Loaded asset bundle: {}", request->bundle->Name());
    // The key is the name that the bundle itself reports, not the one that was requested, so
    // lookups have to use the bundle's own name.
    gameAssetManager->AddAssetBundle(request->bundle->Name(), request->bundle);
    ++currentItemsLoaded;
    ShowProgress();
    Log::Info("AssetBundleLoad Progress: {} {} {}", currentItemsLoaded, totalItemsToLoad,
              progressBar->PercentComplete());
  }
  // The loop runs to its end even after a failure, so without this test the loader would leave the
  // error state and carry on.
  if (loadingSceneState != LOADING_ERROR) FinishBundles();
}

Routine LoadingSceneTransition::QueueDiscreteFromPack() {
  const std::string pack = gameAssetManager->discreteAssetPackName;
  // A pack that is not downloaded is no error here: nothing is queued and the loader moves on to
  // the bundles' assets.
  if (Delivery().IsPackDownloaded(pack)) {
    const AssetTicket request = Delivery().FetchPack(pack);
    co_await Done(request);
    if (!request->error.empty()) co_return Fail(fmt::format("Couldn't load pack {} : {}", pack, request->error));
    for (const std::string& name : gameAssetManager->GetDiscreteAssetNameList()) {
      // A listed name that the pack does not hold is left out of the queue without a message.
      if (const auto location = Delivery().LocateInPack(pack, name)) {
        assetQueue.push_back({name, location->path, nullptr, location->size, location->offset});
      }
    }
    Log::Info("All discrete asset packs loaded");
  }
  SetLoadingSceneState(LOADING_ASSETS);
}

void LoadingSceneTransition::QueueDiscreteFromStreamingFolder() {
  for (const std::string& name : gameAssetManager->GetDiscreteAssetNameList()) assetQueue.push_back({name});
  SetLoadingSceneState(LOADING_ASSETS);
}

Routine LoadingSceneTransition::PreloadAssets() {
  // Bundle assets are added behind the discrete ones, so the discrete ones are fetched first. The
  // count is taken after this loop so that it covers both.
  for (const auto& [bundleName, bundle] : gameAssetManager->AssetBundles()) {
    for (const std::string& name : bundle->FileNames())
      assetQueue.push_back({.assetName = name, .assetBundle = bundle});
  }
  BeginCount(assetQueue.size());
  // The entry is removed only after the loop body, because the body still reads the front of the
  // queue after the wait.
  for (; !assetQueue.empty(); assetQueue.pop_front()) {
    const AssetTicket request = Fetch(assetQueue.front());
    co_await Done(request);
    if (request->error.empty()) {
      ++currentItemsLoaded;
    } else if (assetQueue.front().assetBundle) {
      // A bundle's asset that fails ends the whole load, while a discrete asset is only logged,
      // not counted, and passed over.
      co_return Fail(fmt::format("Couldn't load asset {} : {}", assetQueue.front().assetName, request->error));
    } else {
      Log::Info("Skipped an asset: {}", request->error);
    }
    ShowProgress();
  }
  SetLoadingSceneState(LOADING_COMPLETE);
}

void LoadingSceneTransition::BeginCount(size_t total) {
  totalItemsToLoad = static_cast<int>(total);
  currentItemsLoaded = 0;
}

void LoadingSceneTransition::ShowProgress() {
  // Called only from inside loops over the counted items, so the total is at least 1 here. The
  // cast avoids integer division: 3 of 4 gives 0.75, not 0.
  progressBar->SetPercentComplete(static_cast<float>(currentItemsLoaded) / totalItemsToLoad);
}

void LoadingSceneTransition::FinishBundles() {
  Log::Info("All asset bundles loaded");
  SetLoadingSceneState(LOADING_DISCRETE);
}

void LoadingSceneTransition::Fail(const std::string& cause) {
  Log::Error("{}", cause);
  SetLoadingSceneState(LOADING_ERROR);
}

}  // namespace windup
