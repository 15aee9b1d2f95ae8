/*
 * Hands this component itself to the shop manager, which does the showing.
 */
#include "frontend/home/hero_shop.h"

#include "frontend/shop/shop_manager.h"

namespace windup {

void HeroShop::Select() { ShopManager::instan->Show(*this); }

}  // namespace windup
