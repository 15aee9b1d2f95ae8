/*
 * Puts the state of the local player's hero on the screen and keeps the timed parts of the display
 * running. SetCharacter has to link a hero before the methods that read `character` are called;
 * until then OnUpdate does nothing. Other classes push health, ammunition and notices in as they
 * change. The hit mark and the cooldown each keep a routine handle, so that a new start replaces
 * the running one.
 */
#include "heroes/hud/gui_controller.h"

#include "core/match/arena_manager.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "heroes/controls/roate_character_drag.h"
#include "heroes/hero.h"
#include "heroes/hud/ammo_couter.h"
#include "platform/realtime/realtime.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace windup {
namespace {

constexpr float kHitMarkTime = 0.25f;  // seconds
constexpr float kLowHealth = 0.35f;    // of the maximum
constexpr Color kLowHealthColor = Rgb(0xffc23d);
constexpr Color kGoodHealthColor = Rgb(0xa6e356);

}  // namespace

void GUIController::OnStart() {
  txtVersion->text = fmt::format("ver {}", GameManagerAll::version);
  StartRoutine(ShowPing());
}

void GUIController::OnUpdate() {
  if (!character) return;
  ReadMovement();
  // The tables are refreshed while their panel is open, and are no longer filled from here once
  // the match has ended.
  if (endGamePanel->IsActive() && !ArenaManager::instan->endGame) FillTables();
}

void GUIController::SetCharacter(Character& hero) {
  character = hero;
  roateCharacter->characterMovement = hero.characterMovement;
  ApplyTurnSpeed();

  const std::vector<Sprite>& icons = hero.characterController->weaponIcons;
  weaponButtons->SetActive(!icons.empty());
  // Fewer icons than slots leave the remaining pictures as they were.
  for (std::size_t weapon = 0; weapon < icons.size(); ++weapon) weaponIcons.at(weapon)->sprite = icons[weapon];

  sniperScope->SetActive(false);
  sniperScopeBtn->SetActive(hero.heroID == kSniper);
  FPSCam = ArenaManager::instan->camFPS->Get<Camera>();
  fieldOfView = FPSCam->fieldOfView;
  // The ammunition is read from the controller a second later, not at the moment of linking.
  StartRoutine(WaitSetupAmmo());
}

void GUIController::ShowHeroPictures(int team) {
  ultimateIcon->sprite = character->ultimateIcon[team];
  ultimateButton->SetActive(character->hasUltimate && !IsMode(ArenaMode::Impostor));
  avtInEndGamePanel->sprite = avt->sprite = character->heroPic[team];
}

void GUIController::SetTeam(int team) {
  bgrHealth->color = ArenaManager::instan->teamColors[team];
  ammoCouter->SetTeam(team);
}

void GUIController::ShowHealth(float health) {
  txtHealth->text = WholeNumberText(health);
  // The clamp keeps the bar within its ends when health is negative or a heal has passed the
  // maximum. With 40 of 125 the fill is 0.32 and takes the low color; with 50 it is 0.4 and takes
  // the good one.
  healthFill->fillAmount = Clamp01(health / static_cast<float>(character->healthController->maxHealth));
  healthFill->color = healthFill->fillAmount < kLowHealth ? kLowHealthColor : kGoodHealthColor;
}

void GUIController::ShowHit() {
  // For hits at 0 and 0.2 seconds the mark stays until 0.45. Without the stop, the first routine
  // would hide it at 0.25.
  hitFlash.Stop();
  hitFlash = StartRoutine(FlashHitMark());
}

Routine GUIController::FlashHitMark() {
  hitMark->SetActive(true);
  co_await Seconds(kHitMarkTime);
  hitMark->SetActive(false);
}

void GUIController::UpdateAmmo(int inclip, int all) { ammoCouter->UpdateAmmo(inclip, all); }

Routine GUIController::WaitSetupAmmo() {
  co_await Seconds(1);
  SetupAmmo();
}

void GUIController::SetupAmmo() {
  const CharacterControllerM& controller = *character->characterController;
  ammoCouter->Setup(controller.ammoShowType);
  UpdateAmmo(controller.bulletInClip, controller.inventorySize);
  ShowAmmoOfWeaponInHand();
}

void GUIController::ShowAmmoOfWeaponInHand() {
  const CharacterControllerM& controller = *character->characterController;
  // The counter belongs to a single weapon, so it goes while the other is in hand. The reload
  // button also needs a clip, which the single-number display does not have.
  const bool usesAmmo = controller.currentWeapon == controller.weaponUsingBullet;
  ammoCouter->object->SetActive(usesAmmo);
  reloadBtn->SetActive(usesAmmo && controller.ammoShowType != 0);
}

void GUIController::HideButtonUltimate(int time) {
  // An older count left running would write its own numbers and uncover the button too early.
  cooldownCount.Stop();
  cooldownCount = StartRoutine(CountCooldown(time));
}

Routine GUIController::CountCooldown(int seconds) {
  hideUltimateButton->SetActive(true);
  while (seconds > 0) {
    // The number is lowered before it is shown: 3 seconds read 2, 1, 0, and the button returns
    // after the 0 has stood for a second.
    txtTimeUltimate->text = std::to_string(--seconds);
    co_await Seconds(1);
  }
  hideUltimateButton->SetActive(false);
}

void GUIController::ShowNotice(std::string text) {
  txtKilled->text = std::move(text);
  txtKilled->object->SetActive(true);
}

void GUIController::HideNotice() { txtKilled->object->SetActive(false); }

bool GUIController::ShowsNotice() const { return txtKilled->object->IsActive(); }

void GUIController::ShowRespawnCount(int seconds) {
  txtTimeRespawn->text = fmt::format("Respawn in {}s", seconds);
  txtTimeRespawn->object->SetActive(true);
}

void GUIController::HideRespawnCount() { txtTimeRespawn->object->SetActive(false); }

Routine GUIController::ShowPing() {
  const Realtime& realtime = Current<Realtime>();
  while (!ArenaManager::instan->endGame) {
    const bool isLost = !realtime.IsOffline() && !realtime.IsConnected();
    // Only a live connection shows a measured ping. Offline and after a lost connection the number
    // is drawn at random, from a higher range when the connection is lost.
    const int ping = isLost ? Random::Int(400, 699) : realtime.IsOffline() ? Random::Int(10, 99) : realtime.PingMs();
    txtPing->text = fmt::format("{}ms", ping);
    if (isLost) disConnectPanel->SetActive(true);
    co_await Seconds(1);
  }
}

}  // namespace windup
