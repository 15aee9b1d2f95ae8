/*
 * Moves the scene between its main screen, the class chooser and the shop, and hands out the gift
 * taunt. Opening the shop notes which screen was up, so that closing it returns there.
 */
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/shop/shop_manager.h"

namespace windup {
void HomeManager::OpenShopMove() {
  SetActive(UnboxBgr, true);
  functionPanel->SetActive(false);
  // This has to be read before the next line closes the panel.
  selectClassOn = selectClassPanel->IsActive();
  selectClassPanel->SetActive(false);
  selectClassBgr->SetActive(false);
}

void HomeManager::CLoseSopMove() {
  checkEndDance();
  // A drag may have turned the model.
  heroPos->Child(1).SetLocalRotation(kNoRotation);
  SetActive(UnboxBgr, false);
  if (selectClassOn) {
    selectClassBgr->SetActive(true);
    selectClassPanel->SetActive(true);
  } else {
    functionPanel->SetActive(true);
  }
}

void HomeManager::ReciciveTaunt() {
  GameManagerAll::instan->PurchaseItemToUser({kGiftTaunt}, {0}, protocol::kGoldKeys);
  giveTauntPanel->SetActive(false);
}

void HomeManager::VisitShop() {
  QCPanel->SetActive(false);
  ShopManager::instan->_OpenShop();
  OfferTaunt();
}

void HomeManager::_Home() { ShopManager::instan->CloseClassesPanel(); }

}  // namespace windup
