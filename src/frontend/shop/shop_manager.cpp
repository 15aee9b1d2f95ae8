#include "frontend/shop/shop_manager.h"

#include "frontend/home/home_manager.h"

namespace windup {

void ShopManager::OnCreate() {
  if (instan) Destroy(*instan->object);
  instan = this;
}

void ShopManager::Show(HeroShop& heroShop) {
  heroShopShow = heroShop;
  HomeManager::instan->Show(heroShop.id);
}

}  // namespace windup
