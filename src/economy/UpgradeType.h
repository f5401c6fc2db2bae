#pragma once
#include <memory>
#include <string>

#include "platform/gui/Sprite.h"

// The multiplier a research effect raises.
enum class UpgradeCategory : int {
    GPUMoneyRate = 0,
    GPUPowerEfficiency = 1,
    GPUHeatingEfficiency = 2,
    PowerSupplyRate = 3,
    PowerSupplyHeatingEfficiency = 4,
    CoolingRate = 5,
    CoolingPowerEfficiency = 6,
    MaxEnergyBoost = 7,
    EnergyRegenBoost = 8,
    MaxMultiplier = 9,
};

// A research entry, bought level by level with money or gold.
class UpgradeType {
public:
    bool useGold = false;
    UpgradeCategory upgradeCategory = UpgradeCategory::GPUMoneyRate;
    bool useSecondary = false;
    UpgradeCategory secondCategory = UpgradeCategory::GPUMoneyRate;
    double effectPerLevel = 0.0;
    double secondaryEffectPerLevel = 0.0;
    std::string baseCost;            // price of level 1 as text; blank reads as 0
    double costLevelExponent = 0.0;  // price factor per level owned
    int maxQuantity = 10;
    int tier = 1;          // 1 is the first tier
    std::string iconName;  // how its picture is drawn, "<shape>:<#rrggbb>"
    std::shared_ptr<engine::Sprite> icon;
    std::string title;        // English title, a translation key
    std::string description;  // English description, a translation key
};
