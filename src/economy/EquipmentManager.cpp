#include "economy/EquipmentManager.h"

#include <algorithm>
#include <cmath>

#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "state/PlayerData.h"
#include "ui/Babysitter.h"
#include "ui/UIManager.h"

EquipmentManager* EquipmentManager::instance = nullptr;

namespace {

using Kind = CraftingManager::CraftingEquipment;

const UpgradesManager::UpgradeModifiers& Modifiers() {
    static const UpgradesManager::UpgradeModifiers none;
    return UpgradesManager::instance ? UpgradesManager::instance->upgradeModifiers : none;
}

engine::BigInt Money() { return MoneyManager::instance ? MoneyManager::instance->money : engine::BigInt(); }

}  // namespace

EquipmentManager::EquipmentManager()
    : gpuLevels(std::make_shared<std::vector<int>>(std::vector<int>{0, 0, 0, 0, 0, 0})),
      powerSupplyLevels(std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0})),
      coolingLevels(std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0})) {}

void EquipmentManager::Awake() {
    instance = this;
    // The slot cards and upgrade entries are cloned here once their screens exist.
}

void EquipmentManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const EquipmentManager::IntList& EquipmentManager::Levels(CraftingEquipment equipment) const {
    switch (equipment) {
        case Kind::PowerSupply: return powerSupplyLevels;
        case Kind::Cooler: return coolingLevels;
        default: return gpuLevels;
    }
}

const EquipmentType& EquipmentManager::Entry(CraftingEquipment equipment, int index) const {
    switch (equipment) {
        case Kind::PowerSupply: return equipmentCatalog->powerSupplyTypes[index];
        case Kind::Cooler: return equipmentCatalog->coolingTypes[index];
        default: return equipmentCatalog->gpuTypes[index];
    }
}

int EquipmentManager::EntryCount(CraftingEquipment equipment) const {
    if (!equipmentCatalog) return 0;
    switch (equipment) {
        case Kind::GPU: return static_cast<int>(equipmentCatalog->gpuTypes.size());
        case Kind::PowerSupply: return static_cast<int>(equipmentCatalog->powerSupplyTypes.size());
        case Kind::Cooler: return static_cast<int>(equipmentCatalog->coolingTypes.size());
    }
    return 0;
}

// A level above the catalogue can only come from a damaged save; the slot then
// keeps the best item there is rather than losing it.
int EquipmentManager::EntryIndex(CraftingEquipment equipment, int level) const {
    if (level <= 0) return -1;
    return std::min(level, EntryCount(equipment)) - 1;
}

bool EquipmentManager::Installed(CraftingEquipment equipment, int slot) const {
    const auto& levels = *Levels(equipment);
    if (slot < 0 || static_cast<std::size_t>(slot) >= levels.size() || levels[slot] <= 0) return false;
    if (EntryCount(equipment) == 0) return false;
    return !(CraftingManager::instance && CraftingManager::instance->GetEquipmentInCrafting(equipment, slot));
}

// --- rates ---

double EquipmentManager::GetGPUMoneyRate() const {
    double sum = 0.0;
    for (int i = 0; i < static_cast<int>(gpuLevels->size()); ++i)
        if (Installed(Kind::GPU, i)) sum += equipmentCatalog->gpuTypes[EntryIndex(Kind::GPU, (*gpuLevels)[i])].GetMoneyPerSecond();
    return sum * Modifiers().gpuMoneyMultiplier;
}

double EquipmentManager::GetPowerSupplyRate() const {
    double sum = 0.0;
    for (int i = 0; i < static_cast<int>(powerSupplyLevels->size()); ++i)
        if (Installed(Kind::PowerSupply, i))
            sum += equipmentCatalog->powerSupplyTypes[EntryIndex(Kind::PowerSupply, (*powerSupplyLevels)[i])]
                       .GetPowerProvided();
    return sum * Modifiers().powerSupplyRateMultiplier;
}

double EquipmentManager::GetCoolingRate() const {
    double sum = 0.0;
    for (int i = 0; i < static_cast<int>(coolingLevels->size()); ++i)
        if (Installed(Kind::Cooler, i))
            sum += equipmentCatalog->coolingTypes[EntryIndex(Kind::Cooler, (*coolingLevels)[i])].GetCoolingProvided();
    return sum * Modifiers().coolingRateMultiplier;
}

double EquipmentManager::GetRequiredPower() const {
    const auto& m = Modifiers();
    double sum = 0.0;
    for (int i = 0; i < static_cast<int>(gpuLevels->size()); ++i)
        if (Installed(Kind::GPU, i))
            sum += equipmentCatalog->gpuTypes[EntryIndex(Kind::GPU, (*gpuLevels)[i])].GetPowerUsage() /
                   m.gpuPowerEfficiencyMultiplier;
    for (int i = 0; i < static_cast<int>(coolingLevels->size()); ++i)
        if (Installed(Kind::Cooler, i))
            sum += equipmentCatalog->coolingTypes[EntryIndex(Kind::Cooler, (*coolingLevels)[i])].GetPowerUsage() /
                   m.coolingPowerEfficiencyMultiplier;
    return sum;
}

double EquipmentManager::GetRequiredCooling() const {
    const auto& m = Modifiers();
    double sum = 0.0;
    for (int i = 0; i < static_cast<int>(gpuLevels->size()); ++i)
        if (Installed(Kind::GPU, i))
            sum += equipmentCatalog->gpuTypes[EntryIndex(Kind::GPU, (*gpuLevels)[i])].GetHeatingGenerated() /
                   m.gpuHeatingEfficiencyMultiplier;
    for (int i = 0; i < static_cast<int>(powerSupplyLevels->size()); ++i)
        if (Installed(Kind::PowerSupply, i))
            sum += equipmentCatalog->powerSupplyTypes[EntryIndex(Kind::PowerSupply, (*powerSupplyLevels)[i])]
                       .GetHeatingGenerated() /
                   m.powerSupplyHeatingEfficiencyMultiplier;
    return sum;
}

float EquipmentManager::GetPowerUsage() const {
    const double supply = GetPowerSupplyRate();
    const double required = GetRequiredPower();
    if (!(supply > 0.0)) return 0.0f;
    return std::clamp(static_cast<float>(required / supply), 0.0f, 1.0f);
}

float EquipmentManager::GetCoolingUsage() const {
    const float load = GetPowerUsage();
    const double cooling = GetCoolingRate();
    const double heat = GetRequiredCooling();
    if (!(cooling > 0.0)) return 0.0f;
    return std::clamp(static_cast<float>(heat * load / cooling), 0.0f, 1.0f);
}

float EquipmentManager::GetGPUUsageRate() const {
    const double supply = GetPowerSupplyRate();
    const double cooling = GetCoolingRate();
    const double required = GetRequiredPower();
    const double heat = GetRequiredCooling();
    const double load = GetPowerUsage();
    const float powerShare = required > 0.0 ? static_cast<float>(supply / required) : 1.0f;
    const double effectiveHeat = heat * load;
    const float coolingShare = effectiveHeat > 0.0 ? static_cast<float>(cooling / effectiveHeat) : 1.0f;
    return std::min(std::clamp(powerShare, 0.0f, 1.0f), std::clamp(coolingShare, 0.0f, 1.0f));
}

double EquipmentManager::GetMoneyRate() const {
    return GetGPUMoneyRate() * static_cast<double>(GetGPUUsageRate());
}

// --- prices ---

int EquipmentManager::GetExistingEquipmentMultiplier(CraftingEquipment equipment, int index) const {
    if (equipment != Kind::GPU && equipment != Kind::PowerSupply && equipment != Kind::Cooler) return 1;
    int n = 0;
    for (int level : *Levels(equipment))
        if (level == index + 1) ++n;
    float factor = 1.0f;
    for (int i = 0; i < n; ++i) factor *= MULTIPLIER_RATE;
    return static_cast<int>(std::nearbyint(factor));
}

engine::BigInt EquipmentManager::GetPrice(CraftingEquipment equipment, int index, bool firstCardFree) const {
    if (index < 0 || index >= EntryCount(equipment)) return engine::BigInt();
    if (firstCardFree && equipment == Kind::GPU && index == 0 && PlayerHasNoGPUs()) return engine::BigInt();
    return Entry(equipment, index).GetCost() * engine::BigInt(GetExistingEquipmentMultiplier(equipment, index));
}

bool EquipmentManager::PlayerHasNoGPUs() const {
    return std::none_of(gpuLevels->begin(), gpuLevels->end(), [](int level) { return level > 0; });
}

bool EquipmentManager::SlotCanTakeNext(CraftingEquipment equipment, int slot, bool needsMoney) const {
    if (CraftingManager::instance && CraftingManager::instance->GetEquipmentInCrafting(equipment, slot)) return false;
    const auto& levels = *Levels(equipment);
    if (slot < 0 || static_cast<std::size_t>(slot) >= levels.size()) return false;
    const int level = levels[slot];
    if (level >= EntryCount(equipment)) return false;
    return !needsMoney || GetPrice(equipment, std::max(level, 0), false) <= Money();
}

bool EquipmentManager::CanUpgradeSlot(int equipmentType, int rackIndex) const {
    if (equipmentType < 0 || equipmentType > 2) return false;
    return SlotCanTakeNext(static_cast<Kind>(equipmentType), rackIndex, true);
}

bool EquipmentManager::CanBuyGPU() const {
    if (PlayerHasNoGPUs()) return true;
    for (int i = 0; i < static_cast<int>(gpuLevels->size()); ++i)
        if (SlotCanTakeNext(Kind::GPU, i, true)) return true;
    return false;
}

bool EquipmentManager::CanBuyPowerSupply() const {
    for (int i = 0; i < static_cast<int>(powerSupplyLevels->size()); ++i)
        if (SlotCanTakeNext(Kind::PowerSupply, i, true)) return true;
    return false;
}

bool EquipmentManager::CanBuyCooling() const {
    for (int i = 0; i < static_cast<int>(coolingLevels->size()); ++i)
        if (SlotCanTakeNext(Kind::Cooler, i, true)) return true;
    return false;
}

// --- purchases ---

void EquipmentManager::Upgrade(CraftingEquipment equipment, int index) {
    auto& levels = *Levels(equipment);
    const int slot = currentEquipmentIndex;
    if (slot < 0 || static_cast<std::size_t>(slot) >= levels.size()) return;
    if (levels[slot] >= index + 1) return;
    if (index < 0 || index >= EntryCount(equipment)) return;
    const engine::BigInt price = GetPrice(equipment, index, true);
    if (!CraftingManager::instance || !CraftingManager::instance->CanCraft()) {
        if (UIManager::instance) UIManager::instance->OpenCraftFullPopup();
        return;
    }
    if (equipment == Kind::GPU && Babysitter::instance) Babysitter::instance->GPUButtonClicked();
    if (MoneyManager::instance && MoneyManager::instance->money >= price) {
        MoneyManager::instance->SpendMoney(price);
        levels[slot] = index + 1;
        switch (equipment) {
            case Kind::GPU: UpdateGPUs(); break;
            case Kind::PowerSupply: UpdatePowerSupplies(); break;
            case Kind::Cooler: UpdateCooling(); break;
        }
        CraftingManager::instance->AddCraft(equipment, slot, Entry(equipment, index).craftingTime);
        if (PlayerData::instance) PlayerData::instance->SaveData();
    }
    CloseUpgradeTabs();
    UpdateAllEquipment();
}

void EquipmentManager::UpgradeGPU(int gpuIndex) { Upgrade(Kind::GPU, gpuIndex); }
void EquipmentManager::UpgradePowerSupply(int powerSupplyIndex) { Upgrade(Kind::PowerSupply, powerSupplyIndex); }
void EquipmentManager::UpgradeCooling(int coolingIndex) { Upgrade(Kind::Cooler, coolingIndex); }

int EquipmentManager::GetMaxGPULevel() const {
    return gpuLevels->empty() ? 0 : *std::max_element(gpuLevels->begin(), gpuLevels->end());
}
int EquipmentManager::GetMaxPowerSupplyLevel() const {
    return powerSupplyLevels->empty() ? 0 : *std::max_element(powerSupplyLevels->begin(), powerSupplyLevels->end());
}
int EquipmentManager::GetMaxCoolingLevel() const {
    return coolingLevels->empty() ? 0 : *std::max_element(coolingLevels->begin(), coolingLevels->end());
}

// --- refreshes ---

void EquipmentManager::UpdateAllEquipment() {
    UpdateGPUs();
    UpdatePowerSupplies();
    UpdateCooling();
    UpdateUpgradeCards();
}

void EquipmentManager::UpdateGPUs() {
    // Filled in with the slot cards: GPU rack models, cards and the usage bar.
}

void EquipmentManager::UpdatePowerSupplies() {
    // Filled in with the slot cards: power supply rack models, cards and the usage bar.
}

void EquipmentManager::UpdateCooling() {
    // Filled in with the slot cards: cooler rack models, cards and the usage bar.
}

void EquipmentManager::UpdateUpgradeCards() {
    // Filled in with the upgrade screens: prices, stats and crafting times of every entry.
}

void EquipmentManager::CloseUpgradeTabs() {
    for (auto* screen : {&gpuUpgradeScreen, &powerSupplyUpgradeScreen, &coolingUpgradeScreen})
        if (*screen) (*screen)->SetActive(false);
}
