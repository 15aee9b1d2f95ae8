/*
 * Builds the windows that hand out rewards after a match, all served by one CoinEndGame component
 * on the "Rewards" box. The coin panel pays out the match reward. The crate offer asks whether to
 * watch an advert, and one of two further windows tells how that ended. The builders only fill the
 * component's fields and connect buttons to its methods, which decide what opens when.
 */
#include "content/hud/hud_parts.h"
#include "core/match/coin_end_game.h"

namespace windup::ui {
namespace {

constexpr Vec2 kRewardDialogSize{620, 470};

// A dialog with a picture in turning light, and no way out but the buttons that are added to it.
Dialog AddRewardDialog(Node parent, std::string name, std::string title, Sprite picture, const Hue& hue) {
  const Dialog dialog = AddMatchDialog(parent, std::move(name), std::move(title), kRewardDialogSize, hue);
  dialog.close.Hidden();
  // Starts with no size and grows, so the picture gets whatever height the words and buttons
  // leave.
  const Node stage = AddBox(dialog.body, "Stage").Size(0, 0).Grow();
  AddRays(stage, 280);
  AddImage(stage, "Picture", std::move(picture)).Size(180).Play(Flourish::Kind::Bob);
  return dialog;
}

// Without words the heading is built empty, and the caller must store the returned node for its
// text to be set later. The width of 540 leaves 40 on either side of a dialog 620 wide.
Node AddWords(const Dialog& dialog, std::string words = "") {
  return AddHeading(dialog.body, "Words", std::move(words), 28).Wrapped(540, 72);
}

// Comes without a handler. The caller must add one, since the close button is hidden in the
// dialogs that use it.
Node AddOkButton(const Dialog& dialog) {
  return AddButton(dialog.body, "Ok", "OK", "check", kGreen).Shortcut(Key::Enter);
}

void AddCoinPanel(CoinEndGame& coins, Node parent) {
  const Dialog dialog = AddRewardDialog(parent, "Coins", "Match reward", Icon("iron_key"), kYellow);
  coins.coinPanel = dialog.root;
  coins.txtCoin = AddTitle(dialog.body, "Amount", "0", 64).Tint(kGoldInk);
  AddButton(dialog.body, "Collect", "Collect", "check", kGreen)
      .ClickSound("purchase")
      .Shortcut(Key::Enter)
      .OnClick(coins, &CoinEndGame::_GetCoin);
}

void AddCrateOffer(CoinEndGame& coins, Node parent, Node footer) {
  // This button lives in the footer and not under the "Rewards" box, so hiding the box does not
  // hide it.
  const Node reopen = AddButton(footer, "CrateOffer", "", "crate", kPlum, {500, kMedium.y}).Hidden().Pop();
  // Moves the button to the front of the footer, ahead of those already there.
  reopen->SetSiblingIndex(0);
  coins.btnWatchAdsReward = reopen.OnClick(coins, &CoinEndGame::ShowWatchAdsConfirm);
  coins.txtBtnWatchAdsReward = reopen["Caption"];

  const Dialog offer = AddRewardDialog(parent, "CrateQuestion", "Free crate", Sprite("props/crate_picture"), kPlum);
  coins.confirmWatchAdsPanel = offer.root;
  coins.txtConfirmWatchAds = AddWords(offer);
  const Node answers = AddRow(offer.body, "Buttons");
  AddButton(answers, "No", "No", "close", kSlate).Shortcut(Key::Escape).OnClick(coins, &CoinEndGame::CancelWardAds);
  AddButton(answers, "Watch", "Watch", "advert", kGreen).OnClick(coins, &CoinEndGame::WatchAdsReward);
}

void AddAdvertOutcomes(CoinEndGame& coins, Node parent) {
  const Dialog received =
      AddRewardDialog(parent, "CrateReceived", "It is yours!", Sprite("props/crate_picture"), kPlum);
  coins.RecievedDiamondPanel = received.root;
  coins.txtRecievedDiamond = AddWords(received);
  AddOkButton(received).OnClick(coins, &CoinEndGame::RecievedAds);

  // Has no picture, so it skips AddRewardDialog and must hide the close button itself.
  const Dialog missing = AddMatchDialog(parent, "NoAdvert", "No video", {620, 280}, kSlate);
  missing.close.Hidden();
  coins.FallAdsPanel = missing.root;
  AddWords(missing, "No video is available just now.");
  AddOkButton(missing).OnClick(coins, &CoinEndGame::OkAdsUnVailble);
}

}  // namespace

void AddRewardDialogs(Node parent, Node footer) {
  const Node root = AddBox(parent, "Rewards");
  CoinEndGame& coins = root->Add<CoinEndGame>();
  AddCoinPanel(coins, root);
  AddCrateOffer(coins, root, footer);
  AddAdvertOutcomes(coins, root);
}

}  // namespace windup::ui
