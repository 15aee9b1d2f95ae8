/*
 * Adds up the cart, confirms a purchase in one of the two currencies and hands it to the global
 * state. OpenConfirmation remembers the currency in confirmCase, which _ConfirmBuy and RemoveAItem
 * then go by. Items already owned stay in the cart's places but are left out of sums, lists and
 * rows. The hidePanel goes up with the confirmation and comes down on a cancel, an empty purchase
 * or BuySuccess.
 */
#include <climits>

#include "core/state/game_manager_all.h"
#include "frontend/shop/shop_manager.h"

namespace windup {
namespace {

// Indexed by ShopManager::kIronKeys (0) and kGoldKeys (1), as are the words below and the sprites
// and colours in the manager. The order must stay the same in them.
constexpr std::array<const char*, 2> kCurrencyCodes = {protocol::kIronKeys, protocol::kGoldKeys};
constexpr std::array<const char*, 2> kCurrencyWords = {"iron keys", "gold keys"};
// The gold-key total reads so, with a zero, which tells the two confirmations apart at a glance.
constexpr std::array<const char*, 2> kTotalWords = {"Total", "T0tal"};
constexpr char kNotEnough[] = "You need more keys for that. Win matches, or watch a video for gold keys!";
constexpr char kNotEnoughWithoutVideos[] = "You need more keys for that. Win matches to earn them!";

std::uint32_t PriceOf(const ItemController& item, int currency) {
  return currency == ShopManager::kIronKeys ? item.coin : item.diamond;
}

}  // namespace

// Tells whether the cart has a total in this currency, not whether the player can afford it. A
// cart of owned items alone passes with a sum of 0, and ShowTotals sorts that case out.
bool ShopManager::Payable(int currency) const {
  return std::ranges::any_of(currentItem, [](const Ref<ItemController>& item) { return bool(item); }) &&
         InCart(currency) != kNoPrice;
}

std::uint32_t ShopManager::InCart(int currency) const {
  // Wider than the prices, so that it cannot wrap: nine prices of 2,000,000,000 make
  // 18,000,000,000, which then counts as no price.
  std::uint64_t sum = 0;
  for (const Ref<ItemController>& item : currentItem) {
    if (!item || item->bought) continue;
    const std::uint32_t price = PriceOf(*item, currency);
    // One unowned item without a price in this currency rules the currency out for the whole cart.
    if (price == kNoPrice) return kNoPrice;
    sum += price;
  }
  // No balance holds more.
  return sum <= INT_MAX ? static_cast<std::uint32_t>(sum) : kNoPrice;
}

// Walks the places in the same order and with the same test as PricesToBuy, so that an id and its
// price share an index. Change both together.
std::vector<std::string> ShopManager::listItemsToBuy() const {
  std::vector<std::string> items;
  for (const Ref<ItemController>& item : currentItem) {
    if (item && !item->bought) items.push_back(item->ID());
  }
  return items;
}

std::vector<int> ShopManager::PricesToBuy(int currency) const {
  std::vector<int> list;
  for (const Ref<ItemController>& item : currentItem) {
    // A missing price would turn into -1 here, so the sum must be checked against kNoPrice first,
    // as _ConfirmBuy does.
    if (item && !item->bought) list.push_back(static_cast<int>(PriceOf(*item, currency)));
  }
  return list;
}

void ShopManager::ShowTotals() {
  const bool coins = CheckBuyCoin();
  const bool diamonds = CheckBuyDiamond();
  SetActive(txtBuyCoin->object->Parent(), coins);
  SetActive(txtBuyDiamond->object->Parent(), diamonds);
  // Without a total this writes 4294967295, which stays unseen because the group was hidden above.
  txtBuyCoin->text = std::to_string(CoinInCart());
  txtBuyDiamond->text = std::to_string(DiamondInCart());
  // A zero total opens no panel: there is nothing left to buy, or it costs nothing.
  SetActive(buyPanel, (coins && CoinInCart() != 0) || (diamonds && DiamondInCart() != 0));
}

void ShopManager::OpenConfirmation(int currency) {
  SetActive(notBuyYetPanel, false);
  SetActive(hidePanel, true);
  const std::uint32_t sum = InCart(currency);
  txtConfirmTitle->text = fmt::format("Buy item(s) with {} {} ?", sum, kCurrencyWords[currency]);
  total->text = fmt::format("{}: {}", kTotalWords[currency], sum);
  total->color = priceColors[currency];
  totalCurrecyIcon->sprite = currcyItems[currency];

  for (int place = 0; place < kCartPlaces; ++place) {
    const Ref<ItemController> item = currentItem[place];
    const bool shown = item && !item->bought;
    // Hides the whole row and not just its picture. Rows keep their cart place, so owned items and
    // empty places leave theirs hidden.
    imgConfirmAvt[place]->object->Parent()->SetActive(shown);
    if (!shown) continue;
    imgConfirmAvt[place]->sprite = item->avt->sprite;
    prices[place]->text = std::to_string(PriceOf(*item, currency));
    prices[place]->color = priceColors[currency];
    iconCurcyPerItem[place]->sprite = currcyItems[currency];
  }
  SetActive(confirmPanel, true);
  confirmCase = currency;
}

void ShopManager::_ConfirmBuy() {
  SetActive(confirmPanel, false);
  const User& user = GameManagerAll::instan->user;
  // Counted afresh from the cart, not read back from the dialog.
  const std::uint32_t sum = InCart(confirmCase);
  const int balance = confirmCase == kIronKeys ? user.coin : user.diamond;
  const std::vector<std::string> items = listItemsToBuy();
  if (items.empty()) return SetActive(hidePanel, false);
  // The balance is tested for a negative before the cast, since -1 would become 4294967295 and
  // cover any sum.
  if (sum == kNoPrice || balance < 0 || static_cast<std::uint32_t>(balance) < sum) return ShowNotEnough();
  // The hidePanel stays up from here until BuySuccess takes it down.
  GameManagerAll::instan->PurchaseItemToUser(items, PricesToBuy(confirmCase), kCurrencyCodes[confirmCase]);
}

void ShopManager::_CancelConfirm() {
  SetActive(confirmPanel, false);
  SetActive(hidePanel, false);
}

void ShopManager::ShowNotEnough() {
  const bool videos = GameManagerAll::instan->OffersKeyAdverts();
  notEnoughMessage->text = videos ? kNotEnough : kNotEnoughWithoutVideos;
  SetActive(moreKeysButton, videos);
  SetActive(notEnoughPanel, true);
}

void ShopManager::_CancelNotEnough() {
  SetActive(notEnoughPanel, false);
  SetActive(hidePanel, false);
}

void ShopManager::RemoveAItem(int idItemType) {
  if (idItemType < 0 || idItemType >= kCartPlaces) return;
  if (currentItem[idItemType]) Deselect(idItemType);
  imgConfirmAvt[idItemType]->object->Parent()->SetActive(false);
  ShowTotals();
  const std::uint32_t left = InCart(confirmCase);
  // Opening the confirmation again redraws its rows and total: with 300 taken out of 500 it now
  // asks for 200. With nothing left to pay it closes.
  left != 0 && left != kNoPrice ? OpenConfirmation(confirmCase) : _CancelConfirm();
}

void ShopManager::BuySuccess() {
  SetActive(hidePanel, false);
  for (const Ref<ItemController>& item : currentItem) {
    if (!item) continue;
    // Ownership is read again before the selection, because SelectWearable writes the id into the
    // record only for an owned item. The true below keeps SelectAItem from taking the item off, as
    // it already holds its place.
    item->CheckBoughtAndSet();
    if (item->bought) SelectAItem(*item, true);
  }
}

}  // namespace windup
