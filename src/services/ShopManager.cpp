/*
 * Sells cash packs and batteries for gold, reading balance and battery count from the persistent
 * store for each purchase instead of caching them. Update copies the balance to the labels every
 * frame and refreshes the pack amounts about once a second. A battery purchase stores the new
 * count and then redraws from it; the same count sets the next price and the offline cap.
 */
#include "services/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "platform/BigInt.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Time.h"
#include "store/PersistentDict.h"
#include "text/NumberFormatter.h"
#include "text/Translator.h"
#include "ui/SoundManager.h"

ShopManager* ShopManager::instance = nullptr;

void ShopManager::Awake() { instance = this; }

void ShopManager::OnDestroy() {
    // A shop destroyed after a newer one has woken must not clear the newer one's pointer.
    if (instance == this) instance = nullptr;
}

void ShopManager::Start() { UpdateBatteries(); }

void ShopManager::Update() {
    if (goldText) goldText->text = std::to_string(PersistentDict::GetInt(GOLD_KEY));
    if (goldText2 && goldText) goldText2->text = goldText->text;
    if (timer <= 0.0f) {
        // Set to a full second rather than increased by one, so a long frame causes one refresh
        // and not a burst of them.
        timer = 1.0f;
        UpdateCashConversion();
    }
    timer -= engine::Time::unscaledDeltaTime;
}

double ShopManager::GetCashConversionMultiplier() const {
    const EquipmentManager* rig = EquipmentManager::instance;
    const double rate = rig ? rig->GetGPUMoneyRate() : 0.0;
    const double usage = rig ? static_cast<double>(rig->GetGPUUsageRate()) : 0.0;
    // A rate of 100 at usage 0.5 gives 15, and 15 to the power 1.2 is about 25.8, so the
    // multiplier is about 26.8. A negative product would make pow return NaN; std::max with 0.0 as
    // its first argument then yields 0.0, while swapped arguments would let the NaN through.
    return std::max(0.0, std::pow(rate * usage * CASH_INCOME_FACTOR, CASH_INCOME_EXPONENT)) + 1.0;
}

double ShopManager::GetCashConversionAmount(int index) const {
    // Without income, packs 0, 1 and 2 pay about 2000, 5000 and 12500.
    return (std::pow(CASH_PACK_GROWTH, static_cast<double>(index)) * CASH_BASE_AMOUNT) *
           GetCashConversionMultiplier();
}

void ShopManager::BuyCash(int index) {
    const int gold = PersistentDict::GetInt(GOLD_KEY);
    const int price = GetCashPrice(index);
    if (gold < price) return;
    if (SoundManager::instance) SoundManager::instance->PlaySound("harvest");
    // The cash first: the write that spends the gold carries it.
    if (MoneyManager::instance)
        MoneyManager::instance->AddMoney(engine::BigInt::FromDouble(GetCashConversionAmount(index)), 0.0f);
    PersistentDict::SetInt(GOLD_KEY, gold - price, true);
}

void ShopManager::UpdateCashConversion() {
    for (std::size_t i = 0; i < cashShopMoneyTexts.size(); ++i) {
        // An unset label is skipped without shifting the index, so later labels still show their
        // own pack.
        if (!cashShopMoneyTexts[i]) continue;
        const auto amount = engine::BigInt::FromDouble(GetCashConversionAmount(static_cast<int>(i)));
        cashShopMoneyTexts[i]->text = NumberFormatter::FormatNumber(amount, false, 1);
    }
}

int ShopManager::ExtraBatteries() {
    return std::clamp(PersistentDict::GetInt(EXTRA_BATTERIES_KEY), 0, MAX_EXTRA_BATTERIES);
}

int ShopManager::GetBatteryCost() const {
    const int bought = ExtraBatteries();
    return bought < MAX_EXTRA_BATTERIES ? BATTERY_PRICES[bought] : 0;
}

void ShopManager::BuyBattery() {
    const int gold = PersistentDict::GetInt(GOLD_KEY);
    const int bought = ExtraBatteries();
    // A stale tap on the hidden button must not sell a seventh battery for nothing.
    if (bought >= MAX_EXTRA_BATTERIES) return;
    // With two bought, the price is entry 2, so 1200 gold pays 1000 and leaves 200.
    const int cost = GetBatteryCost();
    if (gold < cost) return;
    // The price is in the record before the first of the two writes, so a kill between them
    // keeps no battery that was not paid for.
    PersistentDict::SetInt(GOLD_KEY, gold - cost, false);
    PersistentDict::SetInt(EXTRA_BATTERIES_KEY, bought + 1, true);
    PersistentDict::SetInt(GOLD_KEY, gold - cost, true);
    // Must follow the writes, because the redraw reads the count back from the store.
    UpdateBatteries();
    // The rows around the batteries take their new sizes in this frame.
    if (batteryParent && batteryParent->parent() && batteryParent->parent()->parent())
        if (auto* rect = batteryParent->parent()->parent()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ShopManager::UpdateBatteries() {
    // The free battery is added here, so this runs from 1 to 6.
    const int owned = ExtraBatteries() + 1;
    for (int i = 0; i < 6; ++i) {
        // The size check lets a list with fewer than six places work.
        if (i < static_cast<int>(batteryObjects.size()) && batteryObjects[i]) batteryObjects[i]->SetActive(i < owned);
        engine::GameObject* place = batteryParent ? batteryParent->GetChild(i) : nullptr;
        if (auto* image = place ? place->GetComponent<engine::Image>() : nullptr)
            image->sprite = i < owned ? batteryIcon : noBatteryIcon;
    }
    if (buyBatteryButton) buyBatteryButton->gameObject()->SetActive(owned < 6);
    const int cost = GetBatteryCost();
    if (cost != 0) {
        if (batteryCostText) batteryCostText->text = std::to_string(cost);
    } else if (buyBatteryButton) {
        buyBatteryButton->gameObject()->SetActive(false);
    }
    if (batteryBar)
        batteryBar->transform.localScale = {std::clamp(static_cast<float>(owned) / 6.0f, 0.0f, 1.0f), 1.0f, 1.0f};
    // Three batteries give 5400 seconds: 5400 / 3600 is 1, and the remaining 1800 / 60 is 30,
    // shown as 1h 30m.
    const int seconds = owned * BATTERY_TIME;
    if (batteriesText)
        batteriesText->text = std::to_string(seconds / 3600) + Translator::Translate("h") + " " +
                              std::to_string(seconds % 3600 / 60) + Translator::Translate("m");
}

// Agrees with the time UpdateBatteries shows: 1800 with none bought, 10800 with all five.
int ShopManager::GetMaxIdleTime() const { return ExtraBatteries() * BATTERY_TIME + BATTERY_TIME; }
