/*
 * Controls the model on the stand and the class chooser round it. Show replaces the model when the
 * class changes, ends any taunt, triggers the entrance and refreshes the texts. ReplaceModel sets
 * the equipment, stat and animator references that the dance methods use without a test, so a hero
 * must have been shown before they are called. Dance and checkEndDance work on the same state: the
 * dancing flag, the prop, the weapon and the music.
 */
#include <algorithm>
#include <set>

#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/lobby_main_panel.h"
#include "frontend/shop/shop_manager.h"
#include "heroes/visuals/class_team_material.h"

namespace windup {
namespace {

constexpr int kTauntWithMusic = 6;
constexpr int kTauntWithProp = 8;
constexpr float kNearEnough = 0.1f;

// A taunt's id begins with its number.
std::set<int> OwnedTaunts() {
  // The set drops duplicates and keeps the numbers in order, on which DanceNextOwned relies.
  std::set<int> taunts;
  for (const protocol::InventoryItem& item : GameManagerAll::instan->user.userItems) {
    // "6_dance" gives 6; an id that does not begin with a number is left out.
    const std::optional<int> number = ParseInt(Split(item.itemId, '_').front());
    if (item.itemClass == "dance" && number) taunts.insert(*number);
  }
  return taunts;
}

}  // namespace

// A user with no team yet is shown in blue.
int HomeManager::TeamShown() { return GameManagerAll::instan->user.team == kRedTeam ? kRedTeam : kBlueTeam; }

void HomeManager::Show(int heroID) {
  LobbyMainPanel::ChangeHero(heroID);
  const HeroShop& hero = *ShopManager::instan->heroShops.at(heroID);
  // The animator test covers the first call: heroShowIndex starts at 0, so hero 0 would otherwise
  // get no model.
  if (!animatorCharacterShow || heroID != heroShowIndex) ReplaceModel(hero.heroPrefap);
  // Its entrance cuts a taunt short.
  checkEndDance();
  animatorCharacterShow->SetTrigger("Relive");
  heroShowIndex = heroID;
  audioSource->PlayOnce(characterIntros.front());
  characterStat->classTeamMaterial->SetTeam(TeamShown());

  txtClassName->text = UpperCase(hero.nameHero);
  txtDescription->text = hero.description;
  classFigures->Show(hero.nameHero);
}

void HomeManager::ReplaceModel(const Template& model) {
  if (animatorCharacterShow) {
    Object& previous = heroPos->Child(1);
    previous.SetActive(false);
    // The model is found as the stand's second child, so the old one must leave that place before
    // the new one is added.
    previous.SetParent(nullptr);
    Destroy(previous);
  }
  const Object& figure = Instantiate(model, *heroPos);
  characterEquipment = figure.GetInChildren<CharacterEquipment>();
  characterStat = characterEquipment->characterStat;
  animatorCharacterShow = characterEquipment->animator;
  animatorCharacterShow->SetBool("Shop", true);
}

void HomeManager::Dance(int danceId) {
  // This comes first because it shows the weapon and turns root motion off, both of which are
  // reversed below.
  ResetHeroPosShow();
  EndTauntMusic();
  SetActive(characterStat->tauntProp, danceId == kTauntWithProp);
  characterStat->weapon->SetActive(false);

  Animator& animator = *animatorCharacterShow;
  animator.rootMotion = true;
  animator.SetBool("Dancing", true);
  animator.SetInteger("DanceId", danceId);
  animator.SetTrigger("Dance");
  lastDanceID = danceId;

  if (danceId != kTauntWithMusic) return;
  audioSource->Stop();
  audioSource->PlayOnce(tauntMusicClip);
  tauntMusicOn = true;
}

void HomeManager::DanceNextOwned() {
  const std::set<int> taunts = OwnedTaunts();
  if (taunts.empty()) return getPanel->Create("You have no taunt yet. Find one in the shop!", tauntIcon);
  // With taunts 2, 6 and 8 owned, 2 is followed by 6, and 8 wraps round to 2. The starting value
  // of -1 leads to the lowest.
  const auto next = taunts.upper_bound(lastDanceID);
  Dance(next == taunts.end() ? *taunts.begin() : *next);
}

void HomeManager::checkEndDance() {
  EndTauntMusic();
  animatorCharacterShow->SetBool("Dancing", false);
  SetActive(characterStat->tauntProp, false);
  characterStat->weapon->SetActive(true);
}

void HomeManager::EndTauntMusic() {
  // Without this test, each hero shown would restart the scene's music, as Show comes through
  // here.
  if (!std::exchange(tauntMusicOn, false)) return;
  audioSource->Stop();
  audioSource->Play();
}

void HomeManager::ResetHeroPosShow() {
  animatorCharacterShow->rootMotion = false;
  // Drags turn this child, while root motion moves the animator's object, so both poses are reset.
  heroPos->Child(1).SetLocalPose(kZero, kNoRotation);
  animatorCharacterShow->object->SetLocalPose(kZero, kNoRotation);
  characterStat->weapon->SetActive(true);
}

Routine HomeManager::MoveHeroPosToward(Vec3 position, Quat rotation) {
  // The stand counts as arrived within 0.1 units. Scaling by the frame time keeps the speed the
  // same at any frame rate.
  while (glm::distance(heroPos->Position(), position) > kNearEnough) {
    heroPos->SetPose(MoveTowards(heroPos->Position(), position, speedMoveHeroPos * Time::Delta()),
                     RotateTowards(heroPos->Rotation(), rotation, speedRotateHero * Time::Delta()));
    co_await NextFrame();
  }
}

void HomeManager::OpenSelectClass() {
  functionPanel->SetActive(false);
  // The bot button doubles as the record of why the chooser is open, so callers set it before they
  // come here.
  btnKeepClass->SetActive(!btnStartWithBot->IsActive());
  selectClassBgr->SetActive(true);
  selectClassPanel->SetActive(true);
}

void HomeManager::ChangeClassInRoom() {
  btnStartWithBot->SetActive(false);
  OpenSelectClass();
}

void HomeManager::KeepSelectedClass() {
  GameManagerAll::instan->SetCharacterLastUse(heroShowIndex);
  CancelSelectClass();
}

void HomeManager::CancelSelectClass() {
  // Back to the default, which ChangeClassInRoom turns off.
  btnStartWithBot->SetActive(true);
  functionPanel->SetActive(true);
  selectClassBgr->SetActive(false);
  selectClassPanel->SetActive(false);
  LobbyMainPanel::instan->SetKeyPanelActive();
}

}  // namespace windup
