/*
 * Opens a crate: SelectUnbox checks the player's means and asks for confirmation, UnBoxing sends
 * the request, and ReciverUnbox plays the reveal for the item that came back. GetUnbox then
 * returns to the home screen, while ContinueUnbox goes round again. `reciverUnbox` is shared by
 * the reveal and a watchdog, which restores the home screen if no reward arrives in time.
 */
#include "frontend/rewards/unbox_manager.h"

#include "core/startup/game_asset_manager.h"
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/layout_manager_all.h"
#include "frontend/shop/shop_manager.h"
#include "heroes/equipment/align_bones.h"
#include "heroes/equipment/item_models.h"
#include "platform/audio/audio.h"
#include "platform/render/add_model.h"

namespace windup {
namespace {

constexpr float kBackdropTime = 1.5f;  // seconds
constexpr float kCrateTime = 0.5f;
constexpr float kPrizeTime = 2;
constexpr float kLidTime = 0.35f;
constexpr float kLidOpen = -115;  // degrees of pitch

}  // namespace

void UnboxManager::SelectUnbox() {
  const GameManagerAll& state = *GameManagerAll::instan;
  const LayoutManagerAll& layout = *LayoutManagerAll::instan;
  HomeManager& home = *HomeManager::instan;
  // Crates are checked before keys, so a player short of both hears about the crates. A balance
  // equal to the price is enough.
  if (state.user.box <= 0) {
    home.getPanel->Create("You don't have any crates left, please collect more crates after the matches", layout.crate,
                          {}, "OK");
  } else if (state.user.diamond < state.priceUnbox) {
    ShopManager::instan->ShowNotEnough();
  } else {
    home.ConfirmPanel->Create(fmt::format("Are you sure you want to open 1 crate with {} Gold Key?", state.priceUnbox),
                              layout.goldkey, {this, &UnboxManager::UnBoxing});
  }
}

void UnboxManager::UnBoxing() {
  reciverUnbox = false;
  UnBoxPanel->SetActive(false);
  // The timer of an earlier crate could otherwise run out during this request and end it too soon.
  watchdog.Stop();
  watchdog = StartRoutine(WaitUnBoxFalse());
  GameManagerAll::instan->Unboxing();
}

Routine UnboxManager::WaitUnBoxFalse() {
  co_await Seconds(kWatchdogTime);
  // The exchange reads and sets the flag in one step: true means the reward has come and nothing
  // is left to do, false means the time is up.
  if (std::exchange(reciverUnbox, true)) co_return;
  GetUnbox();
}

void UnboxManager::ReciverUnbox(const std::string& rewardID) {
  StartRoutine(UnBoxingEffect(GameManagerAll::instan->FindItem(rewardID)));
}

Routine UnboxManager::UnBoxingEffect(const protocol::CatalogItem* item) {
  HomeManager& home = *HomeManager::instan;
  home.audioSource->Stop();
  // Set ahead of the first wait, so that the watchdog cannot bring back the home screen in the
  // middle of the reveal.
  reciverUnbox = true;
  ClearPrize();
  home.selectionPanel->SetActive(false);
  UnboxBgr->SetActive(true);
  home.heroPos->SetActive(false);
  co_await Seconds(kBackdropTime);

  Audio::Play(openCrateSounds[0]);
  Box->SetActive(true);
  // The lid is still open from the previous crate and has to be shut before this one is shown.
  lid->SetLocalRotation(kNoRotation);
  co_await Seconds(kCrateTime);

  Audio::Play(openCrateSounds[1]);
  // Not awaited, so the lid swings up while the prize appears; its 0.35 seconds fit well within
  // the 2 seconds of the prize.
  StartRoutine(OpenLid());
  ShowItemUnboxed(item);
  co_await Seconds(kPrizeTime);

  UnBoxPanel->SetActive(true);
  HomeManager::instan->UpdateCurrency();
  Audio::Play(openCrateSounds[2]);
}

Routine UnboxManager::OpenLid() {
  for (float time = 0; time < kLidTime; time += Time::Delta()) {
    // The angle grows evenly with time: after 0.175 of 0.35 seconds the lid is at -57.5 degrees.
    lid->SetLocalRotation(Euler(kLidOpen * time / kLidTime, 0, 0));
    co_await NextFrame();
  }
  // The loop ends without showing the full angle, so it is set here.
  lid->SetLocalRotation(Euler(kLidOpen, 0, 0));
}

void UnboxManager::ShowItemUnboxed(const protocol::CatalogItem* item) {
  // A null item still gets its reveal, with no name and the `noPicture` sprite.
  txtUnboxedItemInfor->text = item ? item->displayName : "";
  const Sprite picture =
      item && GameAssetManager::instan ? GameAssetManager::instan->GetSprite(item->itemId) : Sprite();
  imgUnboxedItem->sprite = picture ? picture : noPicture;
  if (!item) return;
  const bool helmet = item->itemClass == "helmet", misc = item->itemClass == "misc";
  const Ref<Object> place = helmet                       ? helmetUnboxPos
                            : misc                       ? miscUnboxPes
                            : item->itemClass == "medal" ? medalUnboxPes
                                                         : nullptr;
  // A class without a place of its own, or an item without a model, falls back to the picture
  // card.
  const auto model = place ? ItemModel(item->itemId, ItemDetail::CloseUp) : nullptr;
  if (!model) return ShowPrizeCard(picture);
  Object& shown = AddModel(*place, *model, item->itemId);
  if (AlignBones* aligner = shown.GetInChildren<AlignBones>(); aligner && misc) aligner->SetEnabled(false);
  // Kept so that ClearPrize can destroy the model before another prize is shown.
  itemUnboxed = shown;
}

// A taunt or a weapon is not put in the crate; its picture comes out of it instead, so that the crate is not empty.
void UnboxManager::ShowPrizeCard(const Sprite& picture) {
  // Without a picture the card stays hidden, as ClearPrize left it.
  if (!picture) return;
  prizeCard->sprite = picture;
  prizeCard->object->SetActive(true);
}

// Undoes what the reveal changed on the home screen, and also serves the watchdog, when there may
// be no prize to clear.
void UnboxManager::GetUnbox() {
  HomeManager& home = *HomeManager::instan;
  home.selectionPanel->SetActive(true);
  UnBoxPanel->SetActive(false);
  UnboxBgr->SetActive(false);
  Box->SetActive(false);
  home.heroPos->SetActive(true);
  ClearPrize();
  home.UpdateCurrency();
  home.audioSource->Play();
}

void UnboxManager::ContinueUnbox() {
  // The backdrop stays up, since another crate may follow at once.
  Box->SetActive(false);
  ClearPrize();
  SelectUnbox();
}

void UnboxManager::ClearPrize() {
  if (itemUnboxed) Destroy(*itemUnboxed);
  // Reset so that a later call does not destroy the same model twice.
  itemUnboxed = nullptr;
  prizeCard->object->SetActive(false);
}

}  // namespace windup
