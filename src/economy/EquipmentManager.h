#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "platform/BigInt.h"
#include "platform/gui/Image.h"
#include "platform/render/PostProcessVolume.h"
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

    // --- rack models, slot cards and usage bars (set with the scene) ---
    // Anchor i holds rack slot i's model as its first child.
    std::vector<engine::Ref<engine::GameObject>> gpuAnchors;
    std::vector<engine::Ref<engine::GameObject>> powerSupplyAnchors;
    std::vector<engine::Ref<engine::GameObject>> coolingAnchors;
    // Child 0 is the kind's slot card template; after creation, child i + 1 is slot i's card.
    engine::Ref<engine::GameObject> gpuScrollParent;
    engine::Ref<engine::GameObject> powerSupplyScrollParent;
    engine::Ref<engine::GameObject> coolingScrollParent;
    engine::Ref<engine::Image> gpuUsageBar;
    engine::Ref<engine::Image> powerUsageBar;
    engine::Ref<engine::Image> coolingUsageBar;

    // --- upgrade screens (set with the scene) ---
    // Child 0 is the kind's entry template; after creation, child t + 1 is
    // catalogue entry t. The parent of its parent carries the screen's scroll view.
    engine::Ref<engine::GameObject> gpuUpgradeScrollParent;
    engine::Ref<engine::GameObject> powerSupplyUpgradeScrollParent;
    engine::Ref<engine::GameObject> coolingUpgradeScrollParent;

    // --- the inspector: a close-up of one working item of a rack on a turntable ---
    static constexpr int BATTERY = 3;  // the inspector's kind for the battery rack
    bool isInspecting = false;
    int currentInspectingEquipmentType = 0;                   // the CraftingEquipment values, or BATTERY
    int inspectingItemIndex = 0;                              // position in GetPossibleRackIndices()
    float inspectingScale = 1.0f;                             // the turntable's zoom, 0.5 to 5
    engine::Ref<engine::GameObject> currentInspectingObject;  // the holder of the shown model
    // Set with the room: the turntable, the screen controls, the stop button,
    // the volume whose depth of field blurs the room, and one anchor per
    // battery place whose child 0 is that place's battery model.
    engine::Ref<engine::GameObject> inspectAnchor;
    engine::Ref<engine::GameObject> inspectUI;
    engine::Ref<engine::GameObject> stopInspectButton;
    engine::Ref<engine::PostProcessVolume> inspectVolume;
    std::vector<engine::Ref<engine::GameObject>> batteryAnchors;

    bool IsInspecting() const { return isInspecting; }
    // A tap on the room at a screen point: opens the inspector on a rack with a
    // working item, or selects a crafter station. Does nothing while inspecting.
    void RaycastInspectEquipment(glm::vec2 mousePosition);
    // A drag while inspecting: turns the item (pixels) and zooms it (pinch distance change).
    void RotateInspector(float mouseX, float mouseY, float pinchValue);
    // The arrows: the next or previous working item of the inspected kind, wrapping round.
    void ChangeInspectingItemIndex(bool isNext);
    // Opens (on item inspectingItemIndex) or ends the inspection.
    void SetIsInspecting(bool inspect);
    // Whether a rack of this kind has something to show.
    bool PlayerHasEquipmentInRack(int equipment) const;
    // The rack slots of the inspected kind that hold a working item, ascending
    // (for batteries, every owned battery place).
    std::vector<int> GetPossibleRackIndices() const;
    // Puts the current item's model on the turntable, with zoom and turn reset.
    void UpdateInspectingObject();
    // Eases the depth of field towards the inspector's state.
    void UpdateInspect();
    // Eases every rack model: the inspected one out of its rack, the others home.
    void UpdateRacks();

    EquipmentManager();

    // --- slot level lists (0 empty, k = catalogue entry k-1), shared with the save ---
    const IntList& GPULevels() const { return gpuLevels; }
    const IntList& PowerSupplyLevels() const { return powerSupplyLevels; }
    const IntList& CoolingLevels() const { return coolingLevels; }
    void SetGPULevels(IntList levels) { gpuLevels = std::move(levels); }
    void SetPowerSupplyLevels(IntList levels) { powerSupplyLevels = std::move(levels); }
    void SetCoolingLevels(IntList levels) { coolingLevels = std::move(levels); }

    // --- rates ---
    double GetGPUMoneyRate() const;     // income of the installed cards before throttling
    double GetPowerSupplyRate() const;  // power delivered
    double GetCoolingRate() const;      // cooling delivered
    double GetRequiredPower() const;    // power drawn by cards and coolers
    double GetRequiredCooling() const;  // heat of cards and power supplies
    float GetPowerUsage() const;        // load on the power supplies, 0..1
    float GetCoolingUsage() const;      // load on the coolers, 0..1
    float GetGPUUsageRate() const;      // the throttle on card income, 0..1
    double GetMoneyRate() const;        // income without the energy multiplier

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
    // Whether a price follows the rule that the first card is free.
    enum class FirstCard { Free, AtCost };
    // The price of entry `index` of a kind for the next slot.
    engine::BigInt GetPrice(CraftingEquipment equipment, int index, FirstCard firstCard = FirstCard::Free) const;

    // --- refreshes ---
    void UpdateAllEquipment();
    // Rack models, slot cards and usage bar of one kind.
    void UpdateGPUs();
    void UpdatePowerSupplies();
    void UpdateCooling();
    // Prices, stats and crafting times of every upgrade entry.
    void UpdateUpgradeCards();
    // Shows the upgrade screen of rack slot `index` of a kind: the slot's next
    // entry buyable, later ones locked, its current item and earlier ones hidden.
    void OpenUpgradeGPU(int index);
    void OpenUpgradePowerSupply(int index);
    void OpenUpgradeCooling(int index);
    // Hides the three upgrade screens.
    void CloseUpgradeTabs();

    void Awake() override;
    void Update() override;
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
    // The sum of value(catalogue entry) over the installed slots of a kind.
    template <class Value>
    double SumInstalled(CraftingEquipment equipment, Value value) const;
    bool SlotCanTakeNext(CraftingEquipment equipment, int slot, bool needsMoney) const;
    void Upgrade(CraftingEquipment equipment, int index);

    // What the three kinds' views differ in.
    struct KindView {
        std::vector<engine::Ref<engine::GameObject>>* anchors;
        engine::Ref<engine::GameObject>* cardParent;
        engine::Ref<engine::Image>* usageBar;
        engine::Ref<engine::GameObject>* upgradeScreen;
        engine::Ref<engine::GameObject>* entryParent;
    };
    KindView View(CraftingEquipment equipment);
    // Stat labels of catalogue entry `index`, with research applied, as shown.
    std::vector<std::string> StatTexts(CraftingEquipment equipment, int index) const;
    const std::string& EntryName(CraftingEquipment equipment, int index) const;
    void CloneSlotCards(CraftingEquipment equipment);
    void CloneUpgradeEntries(CraftingEquipment equipment);
    void OpenUpgrade(CraftingEquipment equipment, int index);
    void UpdateKind(CraftingEquipment equipment);
    void UpdateRackModels(CraftingEquipment equipment);
    void UpdateSlotCards(CraftingEquipment equipment);
    void UpdateUsageBar(CraftingEquipment equipment);
    void UpdateUpgradeEntries(CraftingEquipment equipment);
    void UpdateSlotDots();
    // The anchors of an inspector kind, or null.
    const std::vector<engine::Ref<engine::GameObject>>* InspectAnchors(int kind) const;

    IntList gpuLevels;
    IntList powerSupplyLevels;
    IntList coolingLevels;
};
