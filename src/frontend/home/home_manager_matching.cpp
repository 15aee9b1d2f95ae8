/*
 * Takes the player from a chosen mode to a loading match. Choosing a map opens the class chooser;
 * StartBattle then creates a room for one or, without a connection, goes offline and probes the
 * backend; StartMatching runs the visible count, at whose end SwitchScene loads the level. The
 * flags clickStarted, matching and loaded mark how far this has got and stop a step from running
 * twice. Cancelling clears the first two, and has no effect once loaded is set.
 */
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/home_rpc_functions.h"
#include "frontend/lobby/lobby_main_panel.h"
#include "frontend/lobby/room_properties.h"
#include "frontend/shop/shop_manager.h"
#include "platform/backend/backend_client.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr int kLastTick = 51;
constexpr float kLoadedEnough = 0.9f;

// In a larger room only the master starts the load; a lone player may do so in any case.
bool MayLoad() { return Current<Realtime>().IsMaster() || Current<Realtime>().PlayerCount() == 1; }

}  // namespace

void HomeManager::SetGameMode(int slot) {
  gameMode = slot;
  txtChosenMode->text = txtGameMode->text = gameModesName.at(slot);
  chosenMap->Show(slot);
  matchingMap->Show(slot);
}

void HomeManager::ConfirmSelectMap(int sceneId) {
  SetGameMode(sceneId);
  Battle();
}

void HomeManager::Battle() {
  btnStartWithBot->SetActive(true);
  GameManagerAll::instan->user.team = kAnyTeam;
  OpenSelectClass();
  LobbyMainPanel::instan->keyPanel->SetActive(false);
}

void HomeManager::StartBattle() {
  // Further clicks do nothing until _CancelBattle clears the flag.
  if (std::exchange(clickStarted, true)) return;
  GameManagerAll& state = *GameManagerAll::instan;
  Realtime& realtime = Current<Realtime>();
  state.autoMatching = true;
  ShowMatchingPanel();
  if (!realtime.IsConnected()) {
    // Offline mode has to be on before the probe, whose answer is ignored without it.
    realtime.SetOffline(true);
    return CheckConenctInternet();
  }
  LobbyMainPanel::instan->singlePlayer = true;
  realtime.CreateRoom(fmt::format("Room{}{}", state.user.username, Random::Int(1000, 9999)), {.maxPlayers = 1});
}

void HomeManager::CheckConenctInternet() {
  const auto settle = [this](bool answered) {
    // The answer comes later, when the player may have cancelled or matching may have begun. After
    // two quick retries, the first good answer starts the match and the second is dropped here.
    if (!clickStarted || matching || !Current<Realtime>().IsOffline()) return;
    noInternetPanel->SetActive(!answered);
    if (answered) StartMatching();
  };
  Current<BackendClient>().Probe(
      this, [settle](protocol::Done) { settle(true); }, [settle](const auto&) { settle(false); });
}

void HomeManager::Retry() {
  noInternetPanel->SetActive(false);
  CheckConenctInternet();
}

void HomeManager::StartMatching() {
  // The probe and the master's remote call both lead here, and only the first arrival acts.
  if (std::exchange(matching, true)) return;
  Realtime& realtime = Current<Realtime>();
  if (realtime.IsMaster()) HomeRPCFunctions::instan->SendStartMatching();
  realtime.SetPlayerProperties({{property::kReady, false}});
  LobbyMainPanel::SetListActorNumber();

  const HeroShop& hero = *ShopManager::instan->heroShopShow;
  GameManagerAll::instan->SetCharacterLastUse(hero.id);
  GameManagerAll::instan->SetCharacterEquipment(hero.nameHero);

  ShowMatchingPanel();
  LobbyMainPanel::instan->InsideRoomPanel->SetActive(false);
  ticks = StartRoutine(WaitMatching(Random::Int(6, 9)));
}

void HomeManager::ShowMatchingPanel() {
  txtTimeMatching->text.clear();
  matchingPanel->SetActive(true);
}

Routine HomeManager::WaitMatching(int maxTimeMatching) {
  for (int timeMatching = 1; timeMatching <= kLastTick; ++timeMatching) {
    txtTimeMatching->text = std::to_string(timeMatching);
    co_await Seconds(1);
    // With a limit of 7, the count shows 1 to 8 and the load starts when the eighth second is
    // over. The right to load is tested each second, so a player who becomes master during the
    // count takes over; one who never may load stops at 51.
    if (timeMatching <= maxTimeMatching || !MayLoad()) continue;
    // From here on _CancelBattle returns at once, so a load under way is not undone.
    loaded = true;
    txtTimeMatching->object->SetActive(false);
    txtMatching->text = "Loading...";
    btnCancelBattle->SetActive(false);
    loadingBar->object->SetActive(true);
    SwitchScene(kFirstMatchScene + gameMode);
    co_return;
  }
}

void HomeManager::SwitchScene(int scene) {
  if (!MayLoad()) return;
  // The load is requested first, since the bar's routine does no more than read its progress.
  Current<Realtime>().LoadLevel(scene);
  LoadSceneBar();
}

Routine HomeManager::LoadingScene() {
  const Realtime& realtime = Current<Realtime>();
  while (realtime.LevelProgress() < kLoadedEnough) {
    loadingBar->SetValue(realtime.LevelProgress());
    co_await NextFrame();
  }
}

void HomeManager::_CancelBattle() {
  if (loaded) return;
  // A count left running could still reach SwitchScene after the player has cancelled.
  ticks.Stop();
  matching = clickStarted = false;
  matchingPanel->SetActive(false);
  noInternetPanel->SetActive(false);
  ShopManager::instan->Show(*ShopManager::instan->heroShopShow);

  LobbyMainPanel& lobby = *LobbyMainPanel::instan;
  lobby.singlePlayer = false;
  Current<Realtime>().IsOffline() ? lobby.Reconnect() : Current<Realtime>().LeaveRoom();
}

}  // namespace windup
