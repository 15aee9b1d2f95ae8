/*
 * Sets up a match scene, up to the point where the local hero stands in it and the countdown runs.
 * OnStart settles this client's team, hero and waiting times, LoadAssetOfScene then brings in the
 * map over as many frames as that takes, and StartInstanceDinamyc spawns the hero and starts the
 * routines that follow. The order matters, since SpawnPlayer reads the team and hero that OnStart
 * has chosen. Damage and kills are passed straight on to MatchProperties, which keeps the tallies.
 */
#include "core/match/arena_manager.h"

#include "core/match/match_properties.h"
#include "core/match/team_choice.h"
#include "core/scene_ids.h"
#include "core/startup/game_asset_manager.h"
#include "core/state/game_manager_all.h"
#include "platform/assets/asset_delivery.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/slider.h"
#include "platform/world/device.h"
#include "platform/world/scenes.h"

namespace windup {
namespace {

constexpr int kMatchFrameRate = 60;
// All in seconds.
constexpr int kOfflineWait = 15;
constexpr int kOnlineWait = 10;
constexpr int kWaitPerPlayer = 5;
constexpr int kRespawnWithAdverts = 5;

// In a room of more than five, the wishes alone could overfill a team: every client shares them all out alike.
int ShareInCrowdedRoom(const Realtime& realtime) {
  std::vector<int> wishes;
  std::size_t own = 0;
  for (const RoomMember& player : realtime.Players()) {
    // The list's size before the push is the index that this player's wish is about to get.
    if (player.actor == realtime.LocalActor()) own = wishes.size();
    wishes.push_back(player.properties.Int("PlayerTeam").value_or(kAnyTeam));
  }
  // The room's name seeds the random source, so clients in one room draw from the same seed, and
  // `own` picks this client's entry from the result.
  return ShareOutTeams(wishes, RandomSource(protocol::NameHash(realtime.CurrentRoom()->name)))[own];
}

}  // namespace

void ArenaManager::OnCreate() {
  // A manager that is still current is destroyed before this one takes its place.
  if (instan) Destroy(*instan->object);
  instan = this;
  Current<Device>().targetFrameRate = kMatchFrameRate;
}

void ArenaManager::OnStart() {
  Realtime& realtime = Current<Realtime>();
  Current<Device>().keepScreenAwake = true;
  realtime.SetFollowsLevel(false);
  loadingPanel->SetActive(true);
  loadingBar->object->SetActive(false);
  // Without an actor number there is no room to play in: the client goes home, and neither the map
  // nor a hero is loaded.
  if (realtime.LocalActor() == Realtime::kNoActor) {
    Current<Scenes>().Load(kHomeScene);
    return;
  }

  // Three players online get 10 + 5 * 3 = 25 seconds.
  timeWaitBattle = realtime.IsOffline() ? kOfflineWait : kOnlineWait + kWaitPerPlayer * realtime.PlayerCount();
  if (realtime.IsOffline() && GameManagerAll::instan->showAdsOnDeath) maxTimeRespawn = kRespawnWithAdverts;
  playerTeam = ChooseTeam();
  playerHero = GameManagerAll::instan->user.character_use;
  // Taken after the advert case above, because CountTime adds the match's growth to this base and
  // overwrites maxTimeRespawn.
  startTimeRespawn = maxTimeRespawn;
  StartRoutine(LoadAssetOfScene());
}

std::uint8_t ArenaManager::ChooseTeam() const {
  if (gameMode == ArenaMode::Robots || gameMode == ArenaMode::Impostor) return kRedTeam;
  for (const int team : {kRedTeam, kBlueTeam}) {
    // A full team outranks the player's wish.
    if (MatchProperties::instance->GetNumberPlayerInATeam(team) >= kTeamSize) return EnemyOf(team);
  }
  if (const Realtime& realtime = Current<Realtime>(); realtime.PlayerCount() > kTeamSize) {
    return ShareInCrowdedRoom(realtime);
  }
  const std::uint8_t wish = GameManagerAll::instan->user.team;
  // A wish outside the range of teams leaves the choice to chance.
  return wish < kTeamCount ? wish : Random::Int(kRedTeam, kBlueTeam);
}

Routine ArenaManager::LoadAssetOfScene() {
  const GameAssetManager& registry = *GameAssetManager::instan;
  if (loadSceneActive) {
    loadingBar->object->SetActive(true);
    if (!mapAsset.empty() && !registry.CheckAssetReady(mapAsset)) co_await FetchMapBundle();
    // Asked again because a failed fetch leaves the bundle unready, and its scene is then not
    // loaded.
    if (mapAsset.empty() || registry.CheckAssetReady(mapAsset)) co_await LoadMapScene();
  } else if (!mapAsset.empty()) {
    const Template* map = Current<Templates>().Find(mapName);
    if (map && registry.CheckAssetReady(mapAsset)) {
      Instantiate(*map);
    } else {
      Log::Error("The bundle {} has no map {}", mapAsset, mapName);
    }
  }
  StartInstanceDinamyc();
}

Routine ArenaManager::FetchMapBundle() {
  GameAssetManager& registry = *GameAssetManager::instan;
  AssetDelivery& delivery = Current<AssetDelivery>();
  const AssetTicket request =
      registry.usingAssetPacks ? delivery.FetchPackBundle(mapAsset) : delivery.FetchBundle(mapAsset);
  // A bundle that has to come from afar shows its bytes on the bar before its scene's load does.
  while (!request->done) {
    loadingBar->SetValue(Clamp01(request->progress));
    co_await NextFrame();
  }
  if (!request->bundle) co_return Log::Error("Couldn't load the map {} : {}", mapAsset, request->error);
  if (!registry.usingAssetPacks) Log::Info("Loaded asset bundle: {}", request->bundle->Name());
  registry.AddAssetBundle(mapAsset, request->bundle);
}

Routine ArenaManager::LoadMapScene() {
  Log::Info("Loading the map {}", mapName);
  const auto load = Current<Scenes>().LoadAdditive(mapName);
  while (!load->done) {
    loadingBar->SetValue(Clamp01(load->progress));
    co_await NextFrame();
  }
}

void ArenaManager::StartInstanceDinamyc() {
  SpawnPlayer();
  StartRoutine(WaitBattleCountDown());
  if (Current<Realtime>().IsMaster()) StartRoutine(WaitSpawnBot());
  loadingPanel->SetActive(false);
  loadingBar->object->SetActive(false);
}

void ArenaManager::AddDamageGaven(int attackerID, float damage) {
  MatchProperties::instance->AddDamage(attackerID, damage);
}

void ArenaManager::AddKilled(int deadID, int killerID) { MatchProperties::instance->AddKill(deadID, killerID); }

}  // namespace windup
