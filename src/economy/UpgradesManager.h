#pragma once
#include <memory>
#include <vector>

#include "economy/AllUpgrades.h"
#include "platform/BigInt.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The research list: entries bought level by level with money or gold, in
// tiers that open as the total of research levels grows. The levels feed ten
// multipliers of the rig and the energy button.
class UpgradesManager : public engine::Behaviour<UpgradesManager> {
public:
    using IntList = std::shared_ptr<std::vector<int>>;

    // Ten multipliers, 1 without research. The first seven scale the rig, the
    // last three set the energy pool, its refill and the multiplier cap.
    class UpgradeModifiers {
    public:
        double gpuMoneyMultiplier = 1.0;
        double gpuPowerEfficiencyMultiplier = 1.0;
        double gpuHeatingEfficiencyMultiplier = 1.0;
        double powerSupplyRateMultiplier = 1.0;
        double powerSupplyHeatingEfficiencyMultiplier = 1.0;
        double coolingRateMultiplier = 1.0;
        double coolingPowerEfficiencyMultiplier = 1.0;
        double maxEnergyBoostMultiplier = 1.0;
        double energyRegenBoostMultiplier = 1.0;
        double maxMultiplierMultiplier = 1.0;

        void ResetModifiers() { *this = UpgradeModifiers(); }
        // The field a category drives; null outside the ten categories.
        double* Field(UpgradeCategory category);
    };

    static UpgradesManager* instance;

    UpgradeModifiers upgradeModifiers;
    std::shared_ptr<AllUpgrades> equipmentCatalog;
    // Holds the tier header template (child 0), the item template (child 1) and every clone.
    engine::Ref<engine::GameObject> upgradeUIListParent;
    std::vector<engine::Ref<engine::GameObject>> spawnedShopItems;  // entry i's item
    std::vector<engine::Ref<engine::GameObject>> spawnedTierItems;  // header j is tier j+1
    // The largest (not the smallest) current price of each currency at the last refresh.
    engine::BigInt lowestUpgradePrice;
    engine::BigInt lowestGoldUpgradePrice;

    UpgradesManager();

    const IntList& UpgradeLevels() const { return upgradeLevels; }
    void SetUpgradeLevels(IntList levels);
    engine::BigInt GetUpgradeCost(int itemIndex) const;
    void BuyUpgrade(int upgradeIndex);
    bool CanBuyUpgrade() const;
    void UpdateUpgrades();
    void UpdateUpgradeModifiers();
    // The tier the level total has opened: the last threshold met counts.
    int UnlockedTier() const;

    // Sets one level 0 per entry and builds the list from its two templates.
    void Awake() override;
    void OnDestroy() override;

private:
    int Level(std::size_t i) const;
    // Entries with a level: a saved list longer than the catalogue keeps its extra values unused.
    std::size_t EntryCount() const;
    void RefreshItem(std::size_t i, int unlocked);
    void RefreshTierHeaders(int unlocked, long long sum);

    IntList upgradeLevels;
};
