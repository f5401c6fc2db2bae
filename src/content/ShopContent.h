#pragma once
namespace engine {
class GameObject;
}  // namespace engine
class ShopManager;

// The Shop tab's first page, built into `content`: the scroll view's content
// rectangle (Canvas/Screens/Shop/Normal/Scroll/Viewport/Content). The builder
// anchors `content` to the top of its viewport and sets its height; laid out
// for a 1040-wide content and a viewport about 1640 units tall, so that the
// normalised scroll position 0.62 (UIManager::GoToShopGoldSection) opens on
// the gold section.
//
// From the top:
//   "Balance"      the gold balance (ShopManager::goldText)
//   "GoldSection"  the second gold label (goldText2) and six cash packs
//                  "Pack0".."Pack5", each with its amount label
//                  (cashShopMoneyTexts[i]) and a "Buy" button calling
//                  ShopManager::BuyCash(i)
//   "Batteries"    six battery places under "Row/Places" (batteryParent; the
//                  battery images, with batteryObjects[i] the charge inside
//                  place i), the bar (batteryBar), the cap text (batteriesText)
//                  and the "BuyBattery" button (buyBatteryButton, BuyBattery())
//                  with its price (batteryCostText)
// and the two battery sprites: every field of `shop` that the scene sets.
// Returns the gold section.
engine::GameObject* BuildShopContent(engine::GameObject* content, ShopManager* shop);
