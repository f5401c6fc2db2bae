#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "platform/BigInt.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The rig: six rack slots for each equipment kind, their rates, the power and
// cooling throttle, prices and purchases. Nothing is cached: every rate walks
// the slots and reads the catalogue text again, so a change shows at the next call.
class EquipmentManager : public engine::Behaviour<EquipmentManager> {
public:
    using CraftingEquipment = CraftingManager::CraftingEquipment;
    using IntList = std::shared_ptr<std::vector<int>>;

    static constexpr float MULTIPLIER_RATE = 2.0f;  // each slot holding an entry doubles its price
    static EquipmentManager* instance;

    std::shared_ptr<AllUpgrades> equipmentCatalog;

    // Usage bar colours (0..1) and the card state colours (8-bit channels).
    glm::vec4 greenColor{85.0f / 255.0f, 220.0f / 255.0f, 70.0f / 255.0f, 1.0f};
    glm::vec4 yellowColor{1.0f, 250.0f / 255.0f, 35.0f / 255.0f, 1.0f};
    glm::vec4 redColor{1.0f, 40.0f / 255.0f, 35.0f / 255.0f, 1.0f};
    glm::u8vec4 normalColor{54, 140, 207, 255};
    glm::u8vec4 upgradingColor{54, 200, 95, 255};

    engine::Ref<engine::GameObject> gpuUpgradeScreen;
    engine::Ref<engine::GameObject> powerSupplyUpgradeScreen;
    engine::Ref<engine::GameObject> coolingUpgradeScreen;

    // The slot whose upgrade screen was opened last; every purchase is for it.
    int currentEquipmentIndex = 0;

    // --- the inspector (its close-up and controls are still to come) ---
    bool isInspecting = false;
    bool IsInspecting() const { return isInspecting; }
    // A tap on the room at a screen point; opens the inspector on a rack or selects a crafter station.
    void RaycastInspectEquipment(glm::vec2 /*mousePosition*/) {}
    // Turns and zooms the inspected item while the inspector is open.
    void RotateInspector(float /*mouseX*/, float /*mouseY*/, float /*pinchValue*/) {}

    EquipmentManager();

    // --- slot level lists (0 empty, k = catalogue entry k-1), shared with the save ---
    const IntList& GPULevels() const { return gpuLevels; }
    const IntList& PowerSupplyLevels() const { return powerSupplyLevels; }
    const IntList& CoolingLevels() const { return coolingLevels; }
    void SetGPULevels(IntList levels) { gpuLevels = std::move(levels); }
    void SetPowerSupplyLevels(IntList levels) { powerSupplyLevels = std::move(levels); }
    void SetCoolingLevels(IntList levels) { coolingLevels = std::move(levels); }

    // --- rates ---
    double GetGPUMoneyRate() const;      // income of the installed cards before throttling
    double GetPowerSupplyRate() const;   // power delivered
    double GetCoolingRate() const;       // cooling delivered
    double GetRequiredPower() const;     // power drawn by cards and coolers
    double GetRequiredCooling() const;   // heat of cards and power supplies
    float GetPowerUsage() const;         // load on the power supplies, 0..1
    float GetCoolingUsage() const;       // load on the coolers, 0..1
    float GetGPUUsageRate() const;       // the throttle on card income, 0..1
    double GetMoneyRate() const;         // income without the energy multiplier

    // --- prices and purchases ---
    int GetExistingEquipmentMultiplier(CraftingEquipment equipment, int index) const;
    bool PlayerHasNoGPUs() const;
    bool CanUpgradeSlot(int equipmentType, int rackIndex) const;
    bool CanBuyGPU() const;
    bool CanBuyPowerSupply() const;
    bool CanBuyCooling() const;
    // Buy entry `index` of the kind for the slot `currentEquipmentIndex`.
    void UpgradeGPU(int gpuIndex);
    void UpgradePowerSupply(int powerSupplyIndex);
    void UpgradeCooling(int coolingIndex);
    int GetMaxGPULevel() const;
    int GetMaxPowerSupplyLevel() const;
    int GetMaxCoolingLevel() const;
    // The price of entry `index` of a kind for the next slot; the first card is free.
    engine::BigInt GetPrice(CraftingEquipment equipment, int index, bool firstCardFree = true) const;

    // --- refreshes ---
    void UpdateAllEquipment();
    // Rack models, slot cards and usage bar of one kind (filled in with the slot cards).
    void UpdateGPUs();
    void UpdatePowerSupplies();
    void UpdateCooling();
    // Prices and texts of the upgrade screens (filled in with the upgrade screens).
    void UpdateUpgradeCards();
    // Hides the three upgrade screens.
    void CloseUpgradeTabs();

    void Awake() override;
    void OnDestroy() override;

private:
    const IntList& Levels(CraftingEquipment equipment) const;
    int EntryCount(CraftingEquipment equipment) const;
    // Entry `index` (in range) of the kind's catalogue list.
    const EquipmentType& Entry(CraftingEquipment equipment, int index) const;
    // The catalogue entry a level names (a level above the catalogue counts as its
    // last entry), or -1 for an empty slot.
    int EntryIndex(CraftingEquipment equipment, int level) const;
    bool Installed(CraftingEquipment equipment, int slot) const;
    bool SlotCanTakeNext(CraftingEquipment equipment, int slot, bool needsMoney) const;
    void Upgrade(CraftingEquipment equipment, int index);

    IntList gpuLevels;
    IntList powerSupplyLevels;
    IntList coolingLevels;
};
