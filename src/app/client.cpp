/*
 * Fills a new runtime with the services that the setup supplies, then starts the game's content in
 * it. The constructor only installs and sets the device's flags. Start makes the runtime current
 * before it touches content, objects or scenes.
 */
#include "app/client.h"

#include "content/game_content.h"
#include "core/scene_ids.h"
#include "platform/audio/mixer.h"
#include "platform/backend/backend_client.h"
#include "platform/realtime/backend_passes.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secret_store.h"
#include "platform/world/device.h"
#include "platform/world/scenes.h"

namespace windup {

Client::Client(const Clock& clock, ClientSetup setup) : runtime(clock, std::move(setup.runtime)) {
  Device& device = runtime.Get<Device>();
  device.touchScreen = setup.touchScreen;
  device.developerKeys = setup.developerKeys;

  // Both stores share this folder, so an empty path skips them together and a key ring given
  // without one stays unused.
  if (!setup.dataFolder.empty()) {
    runtime.Install<Preferences>(setup.dataFolder / "preferences.json");
    runtime.Install<SecretStore>(setup.dataFolder, std::move(setup.keyRing));
  }
  if (setup.speakers) runtime.Install<Mixer>(std::move(setup.speakers));
  if (setup.backend) runtime.Install<BackendClient>(std::move(setup.backend), clock);
  if (setup.relay) runtime.Install<Realtime>(std::move(setup.relay), AskBackendForPass);
}

void Client::Start(const std::optional<QuickMatch::Plan>& launch) {
  const Runtime::Scope scope(runtime);
  RegisterContent();
  // No scene is loaded on this path: QuickMatch does that itself once it has signed in, if its
  // plan is offline.
  if (launch) {
    AddPersistentObjects();
    NewObject("QuickMatch").Add<QuickMatch>(*launch);
  } else {
    Current<Scenes>().Load(kStartUpScene);
  }
}

}  // namespace windup
