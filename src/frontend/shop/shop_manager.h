#pragma once

#include <vector>

#include "frontend/home/hero_shop.h"
#include "platform/world/engine.h"

namespace windup {

// The home scene's shop, which also knows the hero classes and the one on show.
class ShopManager : public Component {
 public:
  static inline Instance<ShopManager> instan;

  void OnCreate() override;

  void Show(HeroShop& heroShop);

  std::vector<Ref<HeroShop>> heroShops;  // by hero id
  Ref<HeroShop> heroShopShow;
  Ref<Object> hidePanel;  // keeps pointers from the shop during a purchase
  Ref<Object> notEnoughPanel;
};

}  // namespace windup
