/*
 * Turns the rig's output into income and keeps the wallet and its labels current. Each Update has
 * MakeMoney book the frame's share of CurrentRate through Earn, then rewrites the labels that are
 * set. AddMoney and SpendMoney end in Changed, which has PlayerData record the balance at once;
 * frame income skips that step. Without an EquipmentManager the rate is 0.
 */
#include "economy/MoneyManager.h"

#include <algorithm>
#include <cmath>

#include "economy/EquipmentManager.h"
#include "platform/scene/Time.h"
#include "state/PlayerData.h"
#include "store/PersistentDict.h"
#include "text/NumberFormatter.h"
#include "text/Translator.h"
#include "ui/UIManager.h"

MoneyManager* MoneyManager::instance = nullptr;

void MoneyManager::Awake() { instance = this; }

void MoneyManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MoneyManager::AddMoney(const engine::BigInt& amount, float fraction) {
    Earn(amount, fraction);
    Changed();
}

void MoneyManager::Earn(const engine::BigInt& amount, float fraction) {
    const float e = std::min(fraction, 1.0f);
    money += amount;
    extra += e;
    // Brings the fraction back below 1: 0.75 held plus 0.5 gives 1.25, which becomes one unit in
    // money and 0.25 left over.
    while (extra >= 1.0f) {
        money += engine::BigInt(1);
        extra -= 1.0f;
    }
    // The total is kept as decimal text, so it is parsed, raised and written back; without a store
    // the wallet still grows.
    if (PersistentDict::instance) {
        engine::BigInt total = NumberFormatter::ParseBigInt(PersistentDict::GetString(TOTAL_EARNINGS_KEY));
        total += amount;
        PersistentDict::SetString(TOTAL_EARNINGS_KEY, total.ToString(), false);
    }
}

void MoneyManager::SpendMoney(const engine::BigInt& amount) {
    money -= amount;
    Changed();
}

void MoneyManager::Changed() {
    if (PlayerData::instance) PlayerData::instance->RecordMoney();
}

double MoneyManager::CurrentRate() const {
    const EquipmentManager* rig = EquipmentManager::instance;
    if (!rig) return 0.0;
    const double multiplier = UIManager::instance ? UIManager::instance->EffectiveEnergyMultiplier() : 1.0f;
    return rig->GetGPUMoneyRate() * static_cast<double>(rig->GetGPUUsageRate()) * multiplier;
}

double MoneyManager::MakeMoney(float seconds) {
    // At 90 per second a frame of 0.025 s gives 2.25: 2 whole units, and 0.25 for the fraction.
    const double r = CurrentRate() * static_cast<double>(seconds);
    // The frame's income reaches the saved game with the periodic save.
    Earn(engine::BigInt::FromDouble(r), static_cast<float>(std::fmod(r, 1.0)));
    return r;
}

std::string MoneyManager::BalanceText() const {
    if (money > engine::BigInt(1000)) return NumberFormatter::FormatNumber(money, true, 3);
    std::string thousandths = std::to_string(static_cast<int>(extra * 1000.0f));
    // Padding keeps the decimal places right: 0.0625 gives 62, shown as 062.
    thousandths.insert(0, thousandths.size() < 3 ? 3 - thousandths.size() : 0, '0');
    return money.ToString() + "." + thousandths;
}

std::string MoneyManager::RateText() const {
    const double rate = CurrentRate();
    if (rate > 1000.0)
        return "+" + NumberFormatter::FormatNumber(engine::BigInt::FromDouble(rate), true, 3) + "/" +
               Translator::Translate("s");
    return "+" + NumberFormatter::FormatFixed(rate, 2, false) + "/" + Translator::Translate("s");
}

void MoneyManager::Update() {
    MakeMoney(engine::Time::deltaTime);
    const std::string balance = BalanceText();
    if (moneyText) moneyText->text = balance;
    if (premiumMoneyText) premiumMoneyText->text = balance;
    if (moneyRateText) moneyRateText->text = RateText();
}
