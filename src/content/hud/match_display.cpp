#include "content/hud/match_display.h"

#include "core/match/coin_end_game.h"
#include "heroes/hud/ammo_couter.h"
#include "heroes/hud/gui_controller.h"
#include "platform/animation/animator.h"
#include "platform/ui/ui.h"

namespace windup {

void AddMatchDisplay(const MatchScene& scene) {
  Object& root = NewObject("Display");
  root.SetActive(true);
  GUIController& display = root.Add<GUIController>();
  CoinEndGame& coins = root.Add<CoinEndGame>();
  ArenaManager& arena = scene.arena;
  arena.gUIController = display;
  AmmoCouter& ammo = root.AddChild("Ammo").Add<AmmoCouter>();
  display.ammoCouter = ammo;

  const auto texts = [&](auto&... each) { ((each = root.AddChild("Text").Add<Text>()), ...); };
  const auto images = [&](auto&... each) { ((each = root.AddChild("Image").Add<Image>()), ...); };
  const auto panels = [&](auto&... each) { ((each = root.AddChild("Panel"), each->SetActive(false)), ...); };
  texts(display.txtTime, display.txtPing, display.txtVersion, display.txtHealth, display.txtTimeUltimate,
        display.txtKilled, display.txtTimeRespawn, display.txtResult, display.txtHint, display.txtTeamScore[0],
        display.txtTeamScore[1], ammo.txtAmmoSingle, ammo.txtAmmo20, ammo.txtAmmo21, coins.txtCoin,
        coins.txtConfirmWatchAds, coins.txtRecievedDiamond, coins.txtBtnWatchAdsReward);
  images(display.bgrHealth, display.avt, display.weaponIcons[0], display.weaponIcons[1], display.ultimateIcon,
         display.playerResult[0], display.playerResult[1], display.avtInEndGamePanel, ammo.bgr);
  panels(display.reloadBtn, display.weaponButtons, display.ultimateButton, display.hideUltimateButton,
         display.sniperScopeBtn, display.sniperScope, display.blockPanel, display.roateTPS, display.disConnectPanel,
         display.endGamePanel, display.wathcAdsDonate, display.goHomeButton, ammo.ammo0, ammo.ammo1, coins.coinPanel,
         coins.confirmWatchAdsPanel, coins.FallAdsPanel, coins.RecievedDiamondPanel, coins.btnWatchAdsReward,
         arena.loadingPanel, arena.confirmQuitGamePanel);
  for (int row = 0; row < GUIController::kRowCount; ++row) {
    texts(display.txtTimeLeftPlayers[row], display.txtPlayerName[row], display.txtKills[row], display.txtDamage[row],
          display.txtDeaths[row]);
    images(display.heroAvatasInMatch[row], display.heroClasses[row]);
    panels(display.hideAvatas[row]);
  }
  arena.timeAnimator = display.txtTime->object->Add<Animator>("motion/pulse");
  arena.loadingBar = root.AddChild("LoadingBar").Add<Slider>();
}

}  // namespace windup
