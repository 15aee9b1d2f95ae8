/*
 * Starts a visit to the home scene: it fills in the player's name, balances and medal, shows the
 * hero last used, applies the stored graphics quality and decides which panels and adverts open.
 * OnCreate publishes the instance through which other components reach the scene, and OnStart
 * needs the shop and layout managers to be in place. Closing the promotion or the invitation leads
 * back to OfferTaunt, so the gift is offered again while it is due.
 */
#include "frontend/home/home_manager.h"

#include <algorithm>

#include "core/state/game_manager_all.h"
#include "frontend/ads_manager.h"
#include "frontend/layout_manager_all.h"
#include "frontend/shop/shop_manager.h"
#include "platform/storage/preferences.h"
#include "platform/world/device.h"

namespace windup {
namespace {

constexpr int kFrameRate = 60;
constexpr int kDefaultQuality = 1;
// The link holds this word when there is no invitation; both the button and OpenInvite test for
// it.
constexpr char kNoInviteLink[] = "no";
constexpr int kBanWithAdvert = 4;
constexpr int kBanWithTwoAdverts = 11;

// A stored level outside the device's range is pulled into it, so -1 becomes 0. OnStart writes the
// result back.
int StoredQuality() {
  return std::clamp(Current<Preferences>().GetInt(HomeManager::SETTINGKEY, kDefaultQuality), 0,
                    Device::kHighestQuality);
}

void SetQuality(int level) {
  Current<Preferences>().SetInt(HomeManager::SETTINGKEY, level);
  Current<Device>().qualityLevel = level;
}

}  // namespace

void HomeManager::OnCreate() {
  if (instan) Destroy(*instan->object);
  instan = this;
  Current<Device>().targetFrameRate = kFrameRate;
}

void HomeManager::OnStart() {
  GameManagerAll& state = *GameManagerAll::instan;
  User& user = state.user;
  Time::SetScale(1);
  // Before the hero is shown, which would otherwise keep the last match's colours.
  user.team = kAnyTeam;
  selectionPanel->SetActive(true);
  txtName->text = user.username;
  UpdateCurrency();
  // The stored hero is an index into heroShops, and at throws if it is out of range.
  ShopManager::instan->heroShops.at(user.character_use)->Select();
  SetQuality(StoredQuality());
  txtVersion->text = fmt::format("ver {}", GameManagerAll::version);
  OpenStartPanels();

  videoButton->SetActive(state.OffersKeyAdverts());
  inviteButton->SetActive(state.inviteLink != kNoInviteLink);
  // A count of 4 to 10 brings one advert, 11 or more brings two, and a QC of 0 turns both off.
  if (state.QC != 0 && user.ban >= kBanWithAdvert) {
    StartRoutine(ShowBanAdverts());
    textBan->SetActive(true);
  }

  state.GetLeaderBoard();
  const int medal = state.GetMedalIndex(user.score);
  myMedalName->text = LayoutManagerAll::MedalName(medal);
  myMedalIcon->sprite = LayoutManagerAll::instan->MedalIcon(medal);
  state.oldScore = user.score;
  audioSource->Play();
}

void HomeManager::OpenStartPanels() {
  GameManagerAll& state = *GameManagerAll::instan;
  firstTimePanel->SetActive(state.user.score == 0 && !Current<Preferences>().Has("character_use"));
  // The gift goes first. Returning here leaves showedPanelQC untouched, so the promotion can still
  // open on a later visit.
  if (OfferTaunt()) return QCPanel->SetActive(false);

  // The exchange reads the flag and sets it in one step, so the promotion stays closed once it has
  // been shown.
  QCPanel->SetActive(!std::exchange(state.showedPanelQC, true));
  if (state.IsShowAds() && state.showAdsStart) AdsManager::instan->ShowInterAds();
}

// Tells the caller whether the gift is due, and opens its panel if so; it never closes the panel.
bool HomeManager::OfferTaunt() {
  const GameManagerAll& state = *GameManagerAll::instan;
  const bool due = state.giveTaunt >= 1 && !state.ItemBought(kGiftTaunt);
  if (due) giveTauntPanel->SetActive(true);
  return due;
}

Routine HomeManager::ShowBanAdverts() {
  co_await Seconds(3);
  AdsManager::instan->ShowInterAds();
  if (GameManagerAll::instan->user.ban < kBanWithTwoAdverts) co_return;
  co_await Seconds(2);
  AdsManager::instan->ShowInterAds();
}

void HomeManager::_OpenSetting() {
  settingPanel->SetActive(!settingPanel->IsActive());
  // The slider is set from the stored level each time, which drops a drag that was not confirmed.
  settingSlider->SetValue(static_cast<float>(StoredQuality()));
}

void HomeManager::_SetGraphic() {
  SetQuality(static_cast<int>(settingSlider->Value()));
  settingPanel->SetActive(false);
}

void HomeManager::CancelQCPanel() {
  QCPanel->SetActive(false);
  OfferTaunt();
}

void HomeManager::CancelInvite() {
  invitePanel->SetActive(false);
  OfferTaunt();
}

void HomeManager::OpenInvite() {
  const std::string& link = GameManagerAll::instan->inviteLink;
  if (link != kNoInviteLink) Current<Device>().OpenUrl(link);
}

void HomeManager::QuitGame() {
  ConfirmPanel->Create("Are you sure you want to exit the game?", LayoutManagerAll::instan->warning,
                       {this, [] { Current<Device>().quitRequested = true; }});
}

}  // namespace windup
