#pragma once
#include <string>

#include "platform/BigInt.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"

// The wallet: whole money units plus a fraction below one, income added every
// frame, the balance and the income per second as text.
class MoneyManager : public engine::Behaviour<MoneyManager> {
public:
    static MoneyManager* instance;
    // Store key: everything ever earned, as decimal text.
    static constexpr const char* TOTAL_EARNINGS_KEY = "total_earnings";

    engine::Ref<engine::Text> moneyText;         // the balance
    engine::Ref<engine::Text> premiumMoneyText;  // the same balance on a second label
    engine::Ref<engine::Text> moneyRateText;     // the income per second

    engine::BigInt money;  // whole units; the save copies it as decimal text
    float extra = 0.0f;    // earned fraction not yet in `money`; never saved

    engine::BigInt GetMoney() const { return money; }
    // Adds `amount` and the fraction (at most 1 at a time), carries whole units
    // out of the fraction and counts `amount` into "total_earnings".
    void AddMoney(const engine::BigInt& amount, float extra);
    // No test: callers compare money with the amount first.
    void SpendMoney(const engine::BigInt& amount);
    // Adds `seconds` of income at the current rate and energy multiplier; returns the amount.
    double MakeMoney(float seconds);

    // The balance as the money labels show it.
    std::string BalanceText() const;
    // The income per second as the rate label shows it.
    std::string RateText() const;
    // Income per second with the energy multiplier, as the rate label and MakeMoney use it.
    double CurrentRate() const;

    void Awake() override;
    // One frame of income, then the labels.
    void Update() override;
    void OnDestroy() override;

private:
    // AddMoney without telling the saved game.
    void Earn(const engine::BigInt& amount, float extra);
    // A payment or a purchase changed the balance: the saved game's record
    // follows at once, so the next write of the file carries it whole.
    void Changed();
};
