#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "crafting/ArmAnimator.h"
#include "crafting/CraftingButton.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The five crafting slots in which every bought rack item is built before it
// works. Keeps the slot table (four parallel lists shared with the save), the
// clock, the gold rush, collecting and the slot selected on the Crafting tab.
class CraftingManager : public engine::Behaviour<CraftingManager> {
public:
    enum class CraftingEquipment : int { GPU = 0, PowerSupply = 1, Cooler = 2 };

    using IntList = std::shared_ptr<std::vector<int>>;
    using FloatList = std::shared_ptr<std::vector<float>>;

    static constexpr int CRAFTING_SLOTS = 5;

    static CraftingManager* instance;

    // One anchor per crafter station; their count is the number of usable crafting slots.
    std::vector<engine::Ref<engine::GameObject>> premiumCraftingAnchors;

    // The crafter in the room, set by the room's builder: the five-station
    // machine and one arm set per station (entry i = crafting slot i).
    engine::Ref<engine::GameObject> premiumCrafter;
    std::vector<engine::Ref<ArmAnimator>> premiumArmAnimators;
    // The Crafting tab, set by the crafter content's builders: the slot
    // buttons (entry i = crafting slot i) and the selected slot's panel.
    std::vector<engine::Ref<CraftingButton>> craftingButtons;
    engine::Ref<engine::GameObject> craftingBar;            // fill of the large bar
    engine::Ref<engine::GameObject> craftingBarBackground;  // the large bar, shown while the selected craft runs
    engine::Ref<engine::Text> craftingTimeText;
    engine::Ref<engine::Text> gemRushText;
    engine::Ref<engine::GameObject> collectCraftButton;  // shown while the selected craft has finished
    engine::Ref<engine::GameObject> findCraftButton;     // shown while the selected slot is free

    // The camera pose the last GoToCraft chose.
    glm::vec3 craftingTargetOffset{0.0f};
    glm::vec3 craftingRotationOffset{0.0f};

    CraftingManager();

    // The slot table, read and replaced by the save (the very list objects, no copies).
    const IntList& CurrentCraftingEquipment() const { return currentCraftingEquipment; }
    const IntList& CurrentCraftingIndices() const { return currentCraftingIndices; }
    const FloatList& CraftingTimes() const { return craftingTimes; }
    const FloatList& MaxCraftingTimes() const { return maxCraftingTimes; }
    int CurrentCraftingIndex() const { return currentCraftingIndex; }
    void SetCurrentCraftingEquipment(IntList equipment) { currentCraftingEquipment = std::move(equipment); }
    void SetCurrentCraftingIndices(IntList indices) { currentCraftingIndices = std::move(indices); }
    void SetCraftingTimes(FloatList times) { craftingTimes = std::move(times); }
    void SetMaxCraftingTimes(FloatList times) { maxCraftingTimes = std::move(times); }

    // Some crafting slot below the anchor count is free.
    bool CanCraft() const;
    // Starts a craft in the lowest free slot; with none free only the sound plays.
    void AddCraft(CraftingEquipment equipment, int rackIndex, int craftingTime);
    // Some crafting slot holds this kind and rack slot, running or finished.
    bool GetEquipmentInCrafting(CraftingEquipment equipment, int rackIndex) const;
    // The lowest crafting slot holding this kind and rack slot, else -1.
    int GetCraftingIndex(CraftingEquipment equipment, int rackIndex) const;
    bool FinishedCraftExists() const;
    // Advances every running craft; 10 seconds or more also move the free-gold timer.
    void SimulateTimePassedUnlimited(float timePassed);
    // Frees the selected crafting slot; its item counts in the room from now on.
    void CollectCraft();
    // Gold to finish a craft with this many seconds left.
    static int CalculateGemmingCosts(float craftingTimeLeft);
    // Finishes the selected craft for gold, or opens the shop's gold offers when short.
    void GemRushCraft();
    // Selects crafting slot `index` (-1: the overview); the selected slot again returns
    // to the overview unless `forcePage`.
    void GoToCraft(int index, bool forcePage);
    void ExitCrafts();
    void GoToSameCraft();

    // Rebuilds the crafter's models, arms and slot buttons from the table.
    void UpdateCrafting();
    // Shows the station anchors.
    void UpdateAnchors();
    // The per-frame step: the slot buttons' bars and the selected slot's panel,
    // then the clock at frame time x the effective energy multiplier.
    void CraftingUpdate();
    // What the selected slot's panel says of `secondsLeft`: 1h 2m 5s, 60m 0s, 60s.
    static std::string TimeLeftText(float secondsLeft);
    // Switches off every FanScript at and below `root`, so display models stand still.
    static void DisableFanScript(engine::GameObject* root);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Occupied(std::size_t i) const;
    // Time crafted and total of an occupied slot; false when free.
    bool Progress(std::size_t i, float& time, float& total) const;
    bool Finished(std::size_t i) const;
    bool Running(std::size_t i) const;
    // The model template of the item slot i builds, or null.
    engine::GameObject* ModelTemplate(std::size_t i) const;
    // Seats a copy of `model` on anchor i, or leaves the anchor empty.
    void SettleModel(std::size_t i, const engine::GameObject* model);

    IntList currentCraftingEquipment;
    IntList currentCraftingIndices;
    FloatList craftingTimes;
    FloatList maxCraftingTimes;
    int currentCraftingIndex = -1;
};
