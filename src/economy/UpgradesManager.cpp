/*
 * Prices, sells and displays the research entries, and turns their levels into multipliers. Awake
 * zeroes the levels and clones the headers and items; SetUpgradeLevels and BuyUpgrade then change
 * levels and call UpdateUpgrades, which refreshes prices, items, headers and modifiers together.
 * Entry i, level i and item i are matched by index alone, so the catalogue's order must not change
 * while the list lives. Modifiers are rebuilt from 1 at each update, so repeating an update does
 * not compound them.
 */
#include "economy/UpgradesManager.h"

#include <algorithm>
#include <cmath>

#include "economy/CatalogueNumber.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "services/ShopManager.h"
#include "store/PersistentDict.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "text/NumberFormatter.h"
#include "text/Translator.h"
#include "ui/AutoClickButton.h"
#include "ui/ButtonInteractableThreshold.h"
#include "ui/UIManager.h"

UpgradesManager* UpgradesManager::instance = nullptr;

namespace {

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// The label on `o`, or the first one below it (a panel carrying a text).
void SetText(engine::GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->GetComponentInChildren<engine::Text>(true)) label->text = text;
}

}  // namespace

// The pointer leads into this object, so a write through it changes the modifier. A number outside
// the enum's ten values falls past the switch to null, which UpdateUpgradeModifiers skips.
double* UpgradesManager::UpgradeModifiers::Field(UpgradeCategory category) {
    switch (category) {
        case UpgradeCategory::GPUMoneyRate: return &gpuMoneyMultiplier;
        case UpgradeCategory::GPUPowerEfficiency: return &gpuPowerEfficiencyMultiplier;
        case UpgradeCategory::GPUHeatingEfficiency: return &gpuHeatingEfficiencyMultiplier;
        case UpgradeCategory::PowerSupplyRate: return &powerSupplyRateMultiplier;
        case UpgradeCategory::PowerSupplyHeatingEfficiency: return &powerSupplyHeatingEfficiencyMultiplier;
        case UpgradeCategory::CoolingRate: return &coolingRateMultiplier;
        case UpgradeCategory::CoolingPowerEfficiency: return &coolingPowerEfficiencyMultiplier;
        case UpgradeCategory::MaxEnergyBoost: return &maxEnergyBoostMultiplier;
        case UpgradeCategory::EnergyRegenBoost: return &energyRegenBoostMultiplier;
        case UpgradeCategory::MaxMultiplier: return &maxMultiplierMultiplier;
    }
    return nullptr;
}

UpgradesManager::UpgradesManager() : upgradeLevels(std::make_shared<std::vector<int>>()) {}

void UpgradesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Taking the smaller size keeps an index below the result valid in both lists. The result is 0
// without a catalogue, so loops bounded by it can use equipmentCatalog untested.
std::size_t UpgradesManager::EntryCount() const {
    const std::size_t entries = equipmentCatalog ? equipmentCatalog->upgrades.size() : 0;
    return std::min(entries, upgradeLevels->size());
}

// An entry past the end of a shorter saved list counts as level 0, so GetUpgradeCost can still
// price it.
int UpgradesManager::Level(std::size_t i) const { return i < upgradeLevels->size() ? (*upgradeLevels)[i] : 0; }

// Takes over the caller's vector, not a copy: whoever else holds the pointer sees later purchases.
// It must not be null, as it is read untested right away.
void UpgradesManager::SetUpgradeLevels(IntList levels) {
    upgradeLevels = std::move(levels);
    UpdateUpgrades();
}

engine::BigInt UpgradesManager::GetUpgradeCost(int itemIndex) const {
    if (!equipmentCatalog || itemIndex < 0 ||
        static_cast<std::size_t>(itemIndex) >= equipmentCatalog->upgrades.size())
        return engine::BigInt();
    const UpgradeType& entry = equipmentCatalog->upgrades[itemIndex];
    const int level = Level(static_cast<std::size_t>(itemIndex));
    // Level 0 costs the base cost as written: through a double, 1e23 would read 99999999999999991611392.
    if (level == 0) return CatalogueNumber::ToBigInt(entry.baseCost);
    // With base cost 100 and exponent 2, an entry at level 3 costs 100 * 2^3 = 800.
    const double base = CatalogueNumber::ToDouble(entry.baseCost);
    const double price = base * std::pow(entry.costLevelExponent, static_cast<double>(level));
    // Past the range of a double the price would read as 0, free: work it out in whole numbers.
    if (!std::isfinite(price))
        return CatalogueNumber::TimesPower(CatalogueNumber::ToBigInt(entry.baseCost), entry.costLevelExponent, level);
    return engine::BigInt::FromDouble(price);
}

// Levels count whatever their entry's tier or currency. With thresholds 0, 5 and 20, a sum of 7
// meets the first two, so tier 2 is open; with none met, tier 1 still is.
int UpgradesManager::UnlockedTier() const {
    long long sum = 0;
    for (std::size_t i = 0; i < EntryCount(); ++i) sum += (*upgradeLevels)[i];
    int unlocked = 1;
    if (equipmentCatalog) {
        const auto& thresholds = equipmentCatalog->upgradesPerTier;
        for (std::size_t j = 0; j < thresholds.size(); ++j)
            if (sum >= thresholds[j]) unlocked = static_cast<int>(j) + 1;
    }
    return unlocked;
}

void UpgradesManager::UpdateUpgrades() {
    long long sum = 0;
    for (std::size_t i = 0; i < EntryCount(); ++i) sum += (*upgradeLevels)[i];
    const int unlocked = UnlockedTier();
    lowestUpgradePrice = engine::BigInt();
    lowestGoldUpgradePrice = engine::BigInt();
    for (std::size_t i = 0; i < EntryCount(); ++i) {
        const engine::BigInt price = GetUpgradeCost(static_cast<int>(i));
        // Picks the running maximum of the entry's currency. Both were reset to 0 above, so a
        // price from an earlier refresh cannot linger.
        engine::BigInt& highest = equipmentCatalog->upgrades[i].useGold ? lowestGoldUpgradePrice : lowestUpgradePrice;
        if (price > highest) highest = price;
        RefreshItem(i, unlocked);
    }
    RefreshTierHeaders(unlocked, sum);
    UpdateUpgradeModifiers();
}

void UpgradesManager::UpdateUpgradeModifiers() {
    upgradeModifiers.ResetModifiers();
    auto apply = [this](UpgradeCategory category, double effect, double level) {
        const int c = static_cast<int>(category);
        double* field = upgradeModifiers.Field(category);
        if (!field || c < 0 || c > 9) return;
        // Categories 0 to 6 compound: two entries with effect 0.1 at levels 2 and 3 give 1.2 * 1.3
        // = 1.56. Categories 7 to 9 add up: effect 0.5 at level 4 gives 1 + 2 = 3.
        if (c <= 6) *field *= effect * level + 1.0;
        else *field += effect * level;
    };
    for (std::size_t i = 0; i < EntryCount(); ++i) {
        const UpgradeType& entry = equipmentCatalog->upgrades[i];
        const double level = (*upgradeLevels)[i];
        apply(entry.upgradeCategory, entry.effectPerLevel, level);
        if (entry.useSecondary) apply(entry.secondCategory, entry.secondaryEffectPerLevel, level);
    }
    if (UIManager* ui = UIManager::instance) {
        ui->SetMaxEnergy(static_cast<float>(upgradeModifiers.maxEnergyBoostMultiplier));
        ui->SetEnergyRegenRate(static_cast<float>(upgradeModifiers.energyRegenBoostMultiplier));
        ui->SetMaxEnergyMultiplier(static_cast<float>(upgradeModifiers.maxMultiplierMultiplier));
    }
}

// Does nothing for a bad index, a full level or a price above the balance; an exact balance is
// enough. A money entry also needs a wallet, while a gold entry works without one.
void UpgradesManager::BuyUpgrade(int upgradeIndex) {
    if (upgradeIndex < 0 || static_cast<std::size_t>(upgradeIndex) >= EntryCount()) return;
    const UpgradeType& entry = equipmentCatalog->upgrades[upgradeIndex];
    const int level = (*upgradeLevels)[upgradeIndex];
    if (level >= entry.maxQuantity) return;
    const engine::BigInt price = GetUpgradeCost(upgradeIndex);
    const int gold = PersistentDict::GetInt(ShopManager::GOLD_KEY);
    MoneyManager* wallet = MoneyManager::instance;
    if (entry.useGold ? price > engine::BigInt(gold) : !wallet || price > wallet->money) return;
    // The level rises before it is paid for, so the write that pays carries it.
    (*upgradeLevels)[upgradeIndex] = level + 1;
    // The test above holds the price to at most the gold owned, so the remainder does not drop
    // below 0.
    if (entry.useGold)
        PersistentDict::SetInt(ShopManager::GOLD_KEY, static_cast<int>((engine::BigInt(gold) - price).ToInt64()),
                               true);
    else wallet->SpendMoney(price);
    // Rebuilds the modifiers first, so they already include the new level when the equipment is
    // updated.
    UpdateUpgrades();
    if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
}

bool UpgradesManager::CanBuyUpgrade() const {
    const engine::BigInt money = MoneyManager::instance ? MoneyManager::instance->money : engine::BigInt();
    if (money >= lowestUpgradePrice) return true;
    return engine::BigInt(PersistentDict::GetInt(ShopManager::GOLD_KEY)) >= lowestGoldUpgradePrice;
}

void UpgradesManager::Awake() {
    instance = this;
    // Fills the existing vector, so holders of the pointer keep the live list. It comes before the
    // check of the list widgets, so levels exist even when nothing can be drawn.
    if (equipmentCatalog) upgradeLevels->assign(equipmentCatalog->upgrades.size(), 0);
    engine::GameObject* parent = upgradeUIListParent;
    if (!parent || parent->childCount() < 2 || !equipmentCatalog) return;
    engine::GameObject* headerTemplate = parent->GetChild(0);
    engine::GameObject* itemTemplate = parent->GetChild(1);
    headerTemplate->SetActive(false);
    itemTemplate->SetActive(false);
    int headers = 0;
    const auto& entries = equipmentCatalog->upgrades;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int tier = std::clamp(entries[i].tier, 1, 100);
        // Adds each missing header up to the entry's tier: a first entry of tier 3 creates headers
        // 1, 2 and 3. A later entry of a lower tier adds none.
        while (headers < tier) {
            ++headers;
            engine::GameObject* header = engine::Instantiate(headerTemplate, parent);
            SetText(header->GetChild(0), Translator::Translate("TIER") + " " + std::to_string(headers));
            header->SetActive(true);
            spawnedTierItems.emplace_back(header);
        }
        engine::GameObject* item = engine::Instantiate(itemTemplate, parent);
        if (auto* buy = item->GetChild(0)->GetComponent<AutoClickButton>()) {
            // The captured index ties the button to its entry, and self is tested because a click
            // may come after the manager is gone.
            buy->AddListener([self = engine::Ref<UpgradesManager>(this), index = static_cast<int>(i)] {
                if (self) self->BuyUpgrade(index);
            });
        }
        item->SetActive(true);
        spawnedShopItems.emplace_back(item);
    }
}

void UpgradesManager::RefreshItem(std::size_t i, int unlocked) {
    if (i >= spawnedShopItems.size() || !spawnedShopItems[i]) return;
    engine::GameObject* item = spawnedShopItems[i];
    const UpgradeType& entry = equipmentCatalog->upgrades[i];
    const int level = (*upgradeLevels)[i];
    Show(item->ChildAt("0/1/0"), !entry.useGold);
    Show(item->ChildAt("0/1/1"), entry.useGold);
    Show(item->ChildAt("0"), level < entry.maxQuantity);
    Show(item->ChildAt("5"), level >= entry.maxQuantity);
    if (engine::GameObject* bar = item->ChildAt("6/0")) {
        // The floor of 0.1 avoids a division by zero when maxQuantity is 0. Level 3 of 10 fills
        // 0.3 of the bar, and the clamp below holds a level above the maximum at a full bar.
        const float share = static_cast<float>(level) / std::max(static_cast<float>(entry.maxQuantity), 0.1f);
        bar->transform.localScale = {std::clamp(share, 0.0f, 1.0f), 1.0f, 0.0f};
    }
    if (engine::GameObject* icon = item->ChildAt("1"))
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = entry.icon;
    SetText(item->ChildAt("2"), Translator::Translate(entry.title));
    SetText(item->ChildAt("3"), Translator::Translate(entry.description));
    SetText(item->ChildAt("4/0"), "x" + std::to_string(level));
    const engine::BigInt price = GetUpgradeCost(static_cast<int>(i));
    const bool locked = unlocked < entry.tier;
    if (auto* gate = item->GetComponent<ButtonInteractableThreshold>()) {
        gate->moneyThreshold = price;
        gate->useGold = entry.useGold;
        gate->preventBuy = locked;
    }
    SetText(item->ChildAt("0/0"), Translator::Translate(locked ? "LOCKED" : "UPGRADE"));
    SetText(item->ChildAt("0/1"), NumberFormatter::FormatNumber(price, false, 3));
}

void UpgradesManager::RefreshTierHeaders(int unlocked, long long sum) {
    // The conditional yields a temporary copy, which the const reference keeps alive until the
    // function ends.
    const auto& thresholds = equipmentCatalog ? equipmentCatalog->upgradesPerTier : std::vector<int>{};
    for (std::size_t j = 0; j < spawnedTierItems.size(); ++j) {
        if (!spawnedTierItems[j]) continue;
        engine::GameObject* lock = spawnedTierItems[j]->ChildAt("1");
        // Header j stands for tier j + 1: with tier 2 open, headers 0 and 1 are free and header 2
        // is locked. A threshold of 20 and a sum of 7 then show 13 levels to go.
        const bool locked = static_cast<int>(j) >= unlocked;
        Show(lock, locked);
        if (locked && j < thresholds.size())
            SetText(lock, Translator::Translate("RESEARCH") + " " + std::to_string(thresholds[j] - sum));
    }
}
