#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/gui/Button.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The shop: gold for cash packs that grow with income, extra batteries that
// lengthen the offline cap, and the gold balance. Everything it sells lives in
// the store keys "gold" and "extra_batteries".
class ShopManager : public engine::Behaviour<ShopManager> {
public:
    static ShopManager* instance;

    // Store keys: the premium currency, and the batteries bought beyond the free one.
    static constexpr const char* GOLD_KEY = "gold";
    static constexpr const char* EXTRA_BATTERIES_KEY = "extra_batteries";

    static constexpr int BATTERY_TIME = 1800;  // seconds of offline income per battery
    static constexpr int MAX_EXTRA_BATTERIES = 5;
    // Gold price of the next battery, by the number already bought.
    static constexpr std::array<int, MAX_EXTRA_BATTERIES> BATTERY_PRICES = {100, 500, 1000, 2000, 5000};
    static constexpr double CASH_BASE_AMOUNT = 2000.000000001;
    static constexpr double CASH_PACK_GROWTH = 2.5;
    static constexpr double CASH_INCOME_FACTOR = 0.3;
    static constexpr double CASH_INCOME_EXPONENT = 1.2;

    engine::Ref<engine::Button> buyBatteryButton;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> goldText2;
    engine::Ref<engine::Text> batteryCostText;
    engine::Ref<engine::Text> batteriesText;
    std::vector<engine::Ref<engine::Text>> cashShopMoneyTexts;    // one per pack, in pack order
    std::vector<engine::Ref<engine::GameObject>> batteryObjects;  // six battery places
    engine::Ref<engine::GameObject> batteryParent;                // child i carries the image of place i
    engine::Ref<engine::GameObject> batteryBar;
    std::shared_ptr<engine::Sprite> noBatteryIcon;
    std::shared_ptr<engine::Sprite> batteryIcon;
    float timer = 0.01f;  // real seconds until the pack labels are written again

    const std::shared_ptr<engine::Sprite>& NoBatteryIcon() const { return noBatteryIcon; }
    const std::shared_ptr<engine::Sprite>& BatteryIcon() const { return batteryIcon; }

    // Income-dependent multiplier of every pack; 1 without income.
    double GetCashConversionMultiplier() const;
    // Money pack `index` pays now.
    double GetCashConversionAmount(int index) const;
    static int GetCashPrice(int index) { return 50 * index + 50; }
    void BuyCash(int index);
    void UpdateCashConversion();

    // Price of the next battery; 0 once all are bought.
    int GetBatteryCost() const;
    void BuyBattery();
    void UpdateBatteries();
    // The offline cap in seconds: 1800 per battery owned, the free one included.
    int GetMaxIdleTime() const;
    // "extra_batteries", held to 0..5 so a damaged value can neither index
    // past the price list nor shrink the cap below one battery. Every reader
    // of the count goes through it.
    static int ExtraBatteries();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
