/*
 * Turns the levels held in the rack slots into income, prices, models and screens. A level of 0 is
 * an empty slot and level n stands for catalogue entry n - 1, for graphics cards, power supplies
 * and coolers alike. Awake clones the slot cards and upgrade entries from their templates, and the
 * refreshes then find them by child position. A purchase runs from OpenUpgrade, which notes the
 * slot, to Upgrade, which takes the money, raises the level, queues the craft and refreshes the
 * views. Update polls the green dots and eases the inspector's blur and the highlighted model.
 */
#include "economy/EquipmentManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "crafting/CraftingRack.h"
#include "economy/Equipment.h"
#include "economy/EquipmentCard.h"
#include "economy/EquipmentLayout.h"
#include "economy/InspectionRack.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/render/Physics.h"
#include "platform/scene/Time.h"
#include "services/ShopManager.h"
#include "state/PlayerData.h"
#include "store/PersistentDict.h"
#include "text/NumberFormatter.h"
#include "text/Translator.h"
#include "ui/Babysitter.h"
#include "ui/ButtonInteractableThreshold.h"
#include "ui/EnergyButton.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

EquipmentManager* EquipmentManager::instance = nullptr;

namespace {

using Kind = CraftingManager::CraftingEquipment;

// Returns a reference, so a research change counts at the next read. The fallback set is static
// because the reference must outlive the call.
const UpgradesManager::UpgradeModifiers& Modifiers() {
    static const UpgradesManager::UpgradeModifiers none;
    return UpgradesManager::instance ? UpgradesManager::instance->upgradeModifiers : none;
}

// Without a money manager this is zero, so an item with a price above zero then counts as out of
// reach.
engine::BigInt Money() { return MoneyManager::instance ? MoneyManager::instance->money : engine::BigInt(); }

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// A null object or one without a Text is passed over. ChildPath::In returns null for a missing
// step, so a template that lacks a label does not stop the refresh.
void SetText(engine::GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->GetComponent<engine::Text>()) label->text = text;
}

void SetIcon(engine::GameObject* o, const std::shared_ptr<engine::Sprite>& icon) {
    if (!o) return;
    if (auto* image = o->GetComponent<engine::Image>()) image->sprite = icon;
}

engine::Button* ButtonAt(const engine::GameObject* root, const ChildPath& path) {
    engine::GameObject* o = path.In(root);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

engine::Color ToColor(const glm::vec4& c) { return {c.r, c.g, c.b, c.a}; }
engine::Color ToColor(const glm::u8vec4& c) { return engine::Color::FromBytes(c.r, c.g, c.b, c.a); }

// Blends from a at t = 0 to b at t = 1, so 0.25 gives three quarters a and one quarter b. The
// clamp keeps t from running past either colour.
engine::Color Mix(const glm::vec4& a, const glm::vec4& b, float t) {
    return ToColor(a + (b - a) * std::clamp(t, 0.0f, 1.0f));
}

// Removes a model from its parent at once, so the parent's first child is
// the one that replaces it even before the frame ends.
void Discard(engine::GameObject* o) {
    if (!o) return;
    // Once detached the object has no parent to hide it, so it is switched off first and cannot
    // show while it waits to be destroyed.
    o->SetActive(false);
    o->SetParent(nullptr);
    engine::Destroy(o);
}

// Eases `value` towards `target`, closing five times the frame time's share of the gap.
template <class T>
T Ease(const T& value, const T& target) {
    // A frame of 0.02 s closes a tenth of the gap, so a gap of 10 becomes 9. From 0.2 s on the
    // share is 1 and the value lands on the target; without the clamp a long frame would
    // overshoot.
    return value + (target - value) * std::clamp(engine::Time::deltaTime * 5.0f, 0.0f, 1.0f);
}

// A stat as the cards show it: two decimals below 1000, the number
// formatter's suffixes (cut, never rounded up) from 1000 on.
std::string StatText(double value) {
    if (value >= 1000.0) return NumberFormatter::FormatNumber(engine::BigInt::FromDouble(value), false, 3);
    return NumberFormatter::FormatFixed(value, 2, false);
}

// "1h 30m" from an hour on, "0m 59s" below it.
std::string CraftingTimeText(int seconds) {
    // The rest is cut, not rounded: 3599 seconds read 59m 59s, while 3659 read 1h 0m.
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + Translator::Translate("h") + " " +
               std::to_string(seconds % 3600 / 60) + Translator::Translate("m");
    return std::to_string(seconds / 60) + Translator::Translate("m") + " " + std::to_string(seconds % 60) +
           Translator::Translate("s");
}

// The loops that clone, refresh and mark the slots run over this list, so a kind left out would
// get no cards, upgrade entries or dots.
constexpr Kind kKinds[] = {Kind::GPU, Kind::PowerSupply, Kind::Cooler};

}  // namespace

// Six slots of each kind: no graphics card at first, but a power supply and a cooler of level 1 in
// slot 0. Upgrade changes the levels in place, so whoever shares one of these lists sees the
// change.
EquipmentManager::EquipmentManager()
    : gpuLevels(std::make_shared<std::vector<int>>(std::vector<int>{0, 0, 0, 0, 0, 0})),
      powerSupplyLevels(std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0})),
      coolingLevels(std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0})) {}

// The clones are made before the refresh, which looks for entry t at child t + 1. There is one
// clone per catalogue entry, so the catalogue has to be set by now.
void EquipmentManager::Awake() {
    instance = this;
    for (Kind kind : kKinds) CloneSlotCards(kind);
    for (Kind kind : kKinds) CloneUpgradeEntries(kind);
    // Research may not be published yet; its multipliers then count as 1 until
    // the game state's load refreshes everything again.
    UpdateUpgradeCards();
}

// The dots are polled each frame because they depend on the money, which can change without a
// refresh of the equipment.
void EquipmentManager::Update() {
    UpdateInspect();
    UpdateRacks();
    UpdateSlotDots();
}

void EquipmentManager::OnDestroy() {
    // A newer manager may already have taken the place, and the old one going away must not clear
    // it.
    if (instance == this) instance = nullptr;
}

// Another value falls back to the graphics cards' list, so CanUpgradeSlot and
// PlayerHasEquipmentInRack test their number before they cast it to a kind.
const EquipmentManager::IntList& EquipmentManager::Levels(CraftingEquipment equipment) const {
    switch (equipment) {
        case Kind::PowerSupply: return powerSupplyLevels;
        case Kind::Cooler: return coolingLevels;
        default: return gpuLevels;
    }
}

// The index is not checked here: callers get it from EntryIndex for an occupied slot or keep it
// between 0 and EntryCount - 1.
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
    // A value that is no kind has no entries, so range checks against this count refuse it even
    // though Levels would hand out a list.
    return 0;
}

// A level above the catalogue can only come from a damaged save; the slot then
// keeps the best item there is rather than losing it.
int EquipmentManager::EntryIndex(CraftingEquipment equipment, int level) const {
    // Level 1 is entry 0. With 5 entries, level 3 gives 2, and level 9 is cut to 5 and gives 4. An
    // empty slot gives -1, and so does an empty catalogue.
    if (level <= 0) return -1;
    return std::min(level, EntryCount(equipment)) - 1;
}

// An item counts once its craft is over. Upgrade raises the level at the purchase, so during the
// craft the slot adds nothing to the rates and shows no model, even where an older item stood
// before.
bool EquipmentManager::Installed(CraftingEquipment equipment, int slot) const {
    const auto& levels = *Levels(equipment);
    if (slot < 0 || static_cast<std::size_t>(slot) >= levels.size() || levels[slot] <= 0) return false;
    if (EntryCount(equipment) == 0) return false;
    return !(CraftingManager::instance && CraftingManager::instance->GetEquipmentInCrafting(equipment, slot));
}

// --- rates ---

template <class Value>
double EquipmentManager::SumInstalled(CraftingEquipment equipment, Value value) const {
    // The callback gets a real entry index: Installed has ruled out empty slots and an empty
    // catalogue, the two cases where EntryIndex gives -1. With nothing installed the sum is 0.
    const auto& levels = *Levels(equipment);
    double sum = 0.0;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i)
        if (Installed(equipment, i)) sum += value(EntryIndex(equipment, levels[i]));
    return sum;
}

double EquipmentManager::GetGPUMoneyRate() const {
    const auto& gpus = equipmentCatalog->gpuTypes;
    return SumInstalled(Kind::GPU, [&](int e) { return gpus[e].GetMoneyPerSecond(); }) *
           Modifiers().gpuMoneyMultiplier;
}

double EquipmentManager::GetPowerSupplyRate() const {
    const auto& supplies = equipmentCatalog->powerSupplyTypes;
    return SumInstalled(Kind::PowerSupply, [&](int e) { return supplies[e].GetPowerProvided(); }) *
           Modifiers().powerSupplyRateMultiplier;
}

double EquipmentManager::GetCoolingRate() const {
    const auto& coolers = equipmentCatalog->coolingTypes;
    return SumInstalled(Kind::Cooler, [&](int e) { return coolers[e].GetCoolingProvided(); }) *
           Modifiers().coolingRateMultiplier;
}

// Coolers draw power as the cards do. An efficiency multiplier divides the draw, so at 2 an item
// that uses 100 needs 50.
double EquipmentManager::GetRequiredPower() const {
    const auto& m = Modifiers();
    const auto& gpus = equipmentCatalog->gpuTypes;
    const auto& coolers = equipmentCatalog->coolingTypes;
    return SumInstalled(Kind::GPU, [&](int e) { return gpus[e].GetPowerUsage() / m.gpuPowerEfficiencyMultiplier; }) +
           SumInstalled(Kind::Cooler,
                        [&](int e) { return coolers[e].GetPowerUsage() / m.coolingPowerEfficiencyMultiplier; });
}

// This is the heat at full load; GetCoolingUsage and GetGPUUsageRate scale it by the power load.
double EquipmentManager::GetRequiredCooling() const {
    const auto& m = Modifiers();
    const auto& gpus = equipmentCatalog->gpuTypes;
    const auto& supplies = equipmentCatalog->powerSupplyTypes;
    return SumInstalled(Kind::GPU,
                        [&](int e) { return gpus[e].GetHeatingGenerated() / m.gpuHeatingEfficiencyMultiplier; }) +
           SumInstalled(Kind::PowerSupply, [&](int e) {
               return supplies[e].GetHeatingGenerated() / m.powerSupplyHeatingEfficiencyMultiplier;
           });
}

// The share of the supply in use: 150 needed of 200 gives 0.75, and 300 needed stops at 1. With no
// supply the result is 0 rather than a division by zero.
float EquipmentManager::GetPowerUsage() const {
    const double supply = GetPowerSupplyRate();
    const double required = GetRequiredPower();
    if (!(supply > 0.0)) return 0.0f;
    return std::clamp(static_cast<float>(required / supply), 0.0f, 1.0f);
}

// Heat follows the power load: 100 of heat at a load of 0.75 is 75, which takes half of a cooling
// of 150.
float EquipmentManager::GetCoolingUsage() const {
    const float load = GetPowerUsage();
    const double cooling = GetCoolingRate();
    const double heat = GetRequiredCooling();
    if (!(cooling > 0.0)) return 0.0f;
    return std::clamp(static_cast<float>(heat * load / cooling), 0.0f, 1.0f);
}

// The tighter of the two limits sets the speed. A supply of 200 for 300 required gives 0.67; the
// load is then 1, and a cooling of 50 against a heat of 100 gives 0.5, so the cards run at half
// speed. Where nothing is required the share is 1 and that side sets no limit.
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

double EquipmentManager::GetMoneyRate() const { return GetGPUMoneyRate() * static_cast<double>(GetGPUUsageRate()); }

// --- prices ---

int EquipmentManager::GetExistingEquipmentMultiplier(CraftingEquipment equipment, int index) const {
    // Levels would answer another kind with the graphics cards' list, so such a kind leaves here
    // with a factor of 1.
    if (equipment != Kind::GPU && equipment != Kind::PowerSupply && equipment != Kind::Cooler) return 1;
    int n = 0;
    // Raw levels are compared, so an item still being crafted counts too. Two slots at level 3
    // make n = 2 for index 2, and the factor is MULTIPLIER_RATE squared; with no match it stays 1.
    for (int level : *Levels(equipment))
        if (level == index + 1) ++n;
    // However many slots a list holds, the factor stops at the largest int.
    double factor = 1.0;
    for (int i = 0; i < n && factor <= std::numeric_limits<int>::max(); ++i) factor *= MULTIPLIER_RATE;
    // The loop can leave the factor past the largest int, and casting such a double is undefined,
    // so it is cut first.
    return static_cast<int>(std::min(std::nearbyint(factor), static_cast<double>(std::numeric_limits<int>::max())));
}

engine::BigInt EquipmentManager::GetPrice(CraftingEquipment equipment, int index, FirstCard firstCard) const {
    // An index outside the catalogue comes back as zero, the same as the free first card, so
    // Upgrade tests the range itself before it asks for a price.
    if (index < 0 || index >= EntryCount(equipment)) return engine::BigInt();
    if (firstCard == FirstCard::Free && equipment == Kind::GPU && index == 0 && PlayerHasNoGPUs())
        return engine::BigInt();
    return Entry(equipment, index).GetCost() * engine::BigInt(GetExistingEquipmentMultiplier(equipment, index));
}

// A card still being crafted counts as owned because its level is already raised, so the free
// offer ends with the first purchase.
bool EquipmentManager::PlayerHasNoGPUs() const {
    return std::none_of(gpuLevels->begin(), gpuLevels->end(), [](int level) { return level > 0; });
}

// A slot at level n holds entry n - 1, so the next item's index is the level itself. A slot with a
// craft running or already at the last entry takes nothing. The price is asked at cost; CanBuyGPU
// and UpdateSlotDots allow for the free first card themselves.
bool EquipmentManager::SlotCanTakeNext(CraftingEquipment equipment, int slot, bool needsMoney) const {
    if (CraftingManager::instance && CraftingManager::instance->GetEquipmentInCrafting(equipment, slot)) return false;
    const auto& levels = *Levels(equipment);
    if (slot < 0 || static_cast<std::size_t>(slot) >= levels.size()) return false;
    const int level = levels[slot];
    if (level >= EntryCount(equipment)) return false;
    return !needsMoney || GetPrice(equipment, std::max(level, 0), FirstCard::AtCost) <= Money();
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
    // Acts on the slot that OpenUpgrade stored last, so the screen has to be opened for a slot
    // first. The index is a catalogue entry, and buying it sets level index + 1.
    auto& levels = *Levels(equipment);
    const int slot = currentEquipmentIndex;
    if (slot < 0 || static_cast<std::size_t>(slot) >= levels.size()) return;
    // Refuses what the slot already holds and what lies below it, so a purchase cannot lower a
    // level.
    if (levels[slot] >= index + 1) return;
    if (index < 0 || index >= EntryCount(equipment)) return;
    // Taken before the level changes: afterwards the same call would count the new item in the
    // factor, and the first card would no longer be free.
    const engine::BigInt price = GetPrice(equipment, index);
    // A full craft queue stops here with nothing spent and the upgrade screen still open. A
    // missing crafting manager is treated as full, so AddCraft below needs no test of its own.
    if (!CraftingManager::instance || !CraftingManager::instance->CanCraft()) {
        if (UIManager::instance) UIManager::instance->OpenCraftFullPopup();
        return;
    }
    if (equipment == Kind::GPU && Babysitter::instance) Babysitter::instance->GPUButtonClicked();
    // With too little money nothing is bought, yet the screen still closes and the views are
    // refreshed.
    if (MoneyManager::instance && MoneyManager::instance->money >= price) {
        MoneyManager::instance->SpendMoney(price);
        levels[slot] = index + 1;
        switch (equipment) {
            case Kind::GPU: UpdateGPUs(); break;
            case Kind::PowerSupply: UpdatePowerSupplies(); break;
            case Kind::Cooler: UpdateCooling(); break;
        }
        CraftingManager::instance->AddCraft(equipment, slot, Entry(equipment, index).craftingTime);
        // Saved after the money, the level and the craft have changed, so the save does not fall
        // between two of these steps.
        if (PlayerData::instance) PlayerData::instance->SaveData();
    }
    CloseUpgradeTabs();
    // The refresh in the switch ran before AddCraft. This one runs after it, so models, cards and
    // bars are worked out with the new craft queued, and the upgrade entries get their new prices.
    UpdateAllEquipment();
}

void EquipmentManager::UpgradeGPU(int gpuIndex) { Upgrade(Kind::GPU, gpuIndex); }
void EquipmentManager::UpgradePowerSupply(int powerSupplyIndex) { Upgrade(Kind::PowerSupply, powerSupplyIndex); }
void EquipmentManager::UpgradeCooling(int coolingIndex) { Upgrade(Kind::Cooler, coolingIndex); }

// An empty list gives 0, since max_element then returns the end, which must not be read. Items
// still being crafted count.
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
    // The kinds depend on each other: a new cooler changes the power load and the cards' speed.
    // Refreshing one kind alone would leave the other bars behind.
    UpdateGPUs();
    UpdatePowerSupplies();
    UpdateCooling();
    UpdateUpgradeCards();
}

void EquipmentManager::UpdateGPUs() { UpdateKind(Kind::GPU); }
void EquipmentManager::UpdatePowerSupplies() { UpdateKind(Kind::PowerSupply); }
void EquipmentManager::UpdateCooling() { UpdateKind(Kind::Cooler); }

void EquipmentManager::UpdateUpgradeCards() {
    for (Kind kind : kKinds) UpdateUpgradeEntries(kind);
}

void EquipmentManager::CloseUpgradeTabs() {
    for (auto* screen : {&gpuUpgradeScreen, &powerSupplyUpgradeScreen, &coolingUpgradeScreen})
        if (*screen) (*screen)->SetActive(false);
}

// --- slot cards and rack models ---

EquipmentManager::KindView EquipmentManager::View(CraftingEquipment equipment) {
    // Hands out pointers to this manager's own fields, not copies, so the result is good only
    // while the manager lives.
    switch (equipment) {
        case Kind::PowerSupply:
            return {&powerSupplyAnchors, &powerSupplyScrollParent, &powerUsageBar, &powerSupplyUpgradeScreen,
                    &powerSupplyUpgradeScrollParent};
        case Kind::Cooler:
            return {&coolingAnchors, &coolingScrollParent, &coolingUsageBar, &coolingUpgradeScreen,
                    &coolingUpgradeScrollParent};
        default: return {&gpuAnchors, &gpuScrollParent, &gpuUsageBar, &gpuUpgradeScreen, &gpuUpgradeScrollParent};
    }
}

const std::string& EquipmentManager::EntryName(CraftingEquipment equipment, int index) const {
    switch (equipment) {
        case Kind::PowerSupply: return equipmentCatalog->powerSupplyTypes[index].powerSupplyName;
        case Kind::Cooler: return equipmentCatalog->coolingTypes[index].coolingName;
        default: return equipmentCatalog->gpuTypes[index].gpuName;
    }
}

// Uses the same multipliers as the rate sums, so a card shows what the item adds before a shortage
// of power or cooling slows it. The order and number of texts must match the stat positions in the
// layout: three for a graphics card, two for the others.
std::vector<std::string> EquipmentManager::StatTexts(CraftingEquipment equipment, int index) const {
    const auto& m = Modifiers();
    switch (equipment) {
        case Kind::PowerSupply: {
            const PowerSupplyType& e = equipmentCatalog->powerSupplyTypes[index];
            return {StatText(e.GetPowerProvided() * m.powerSupplyRateMultiplier),
                    StatText(e.GetHeatingGenerated() / m.powerSupplyHeatingEfficiencyMultiplier)};
        }
        case Kind::Cooler: {
            const CoolingType& e = equipmentCatalog->coolingTypes[index];
            return {StatText(e.GetCoolingProvided() * m.coolingRateMultiplier),
                    StatText(e.GetPowerUsage() / m.coolingPowerEfficiencyMultiplier)};
        }
        default: {
            const GPUType& e = equipmentCatalog->gpuTypes[index];
            return {StatText(e.GetMoneyPerSecond() * m.gpuMoneyMultiplier) + "/" + Translator::Translate("s"),
                    StatText(e.GetPowerUsage() / m.gpuPowerEfficiencyMultiplier),
                    StatText(e.GetHeatingGenerated() / m.gpuHeatingEfficiencyMultiplier)};
        }
    }
}

// The template stays as hidden child 0 and slot i's card becomes child i + 1, the position where
// UpdateSlotCards and UpdateSlotDots look for it. Another child beside the template would shift
// them.
void EquipmentManager::CloneSlotCards(CraftingEquipment equipment) {
    const KindView view = View(equipment);
    engine::GameObject* parent = *view.cardParent;
    if (!parent || parent->childCount() < 1) return;
    const equipment_layout::SlotCard layout = equipment_layout::SlotCardOf(equipment);
    engine::GameObject* cardTemplate = parent->GetChild(0);
    cardTemplate->SetActive(false);
    for (int i = 0; i < static_cast<int>(Levels(equipment)->size()); ++i) {
        engine::GameObject* card = engine::Instantiate(cardTemplate, parent);
        card->SetActive(true);
        // The listener holds a Ref and tests it at the tap, since the button may outlive this
        // manager.
        auto open = [self = engine::Ref<EquipmentManager>(this), equipment, i] {
            if (self) self->OpenUpgrade(equipment, i);
        };
        if (auto* state = ButtonAt(card, layout.stateButton)) state->onClick.AddListener(open);
        // This listener stays for good, while the state button's is replaced by UpdateSlotCards as
        // crafts start and end.
        if (auto* empty = ButtonAt(card, layout.emptyButton)) empty->onClick.AddListener(open);
    }
}

void EquipmentManager::UpdateKind(CraftingEquipment equipment) {
    UpdateRackModels(equipment);
    UpdateSlotCards(equipment);
    UpdateUsageBar(equipment);
}

void EquipmentManager::UpdateRackModels(CraftingEquipment equipment) {
    const auto& anchors = *View(equipment).anchors;
    const auto& levels = *Levels(equipment);
    // Anchor i belongs to slot i. Anchors beyond the level list are hidden, because Installed
    // answers false for a slot out of range.
    for (int i = 0; i < static_cast<int>(anchors.size()); ++i) {
        engine::GameObject* anchor = anchors[i];
        if (!anchor) continue;
        const bool onDisplay = Installed(equipment, i);
        anchor->SetActive(onDisplay);
        // The old model stays under the hidden anchor, so it can be compared and perhaps kept when
        // the slot shows again.
        if (!onDisplay) continue;
        engine::GameObject* prefab = Entry(equipment, EntryIndex(equipment, levels[i])).prefab;
        if (!prefab) continue;
        const auto* wanted = prefab->GetComponent<Equipment>();
        const std::string wantedID = wanted ? wanted->uniqueEquipmentID : std::string();
        engine::GameObject* current = anchor->childCount() > 0 ? anchor->GetChild(0) : nullptr;
        if (current) {
            const auto* shown = current->GetComponent<Equipment>();
            // An equal ID keeps the model, so a refresh neither rebuilds it nor resets the offset
            // that UpdateRacks is easing.
            if (shown && shown->uniqueEquipmentID == wantedID) continue;
            Discard(current);
        }
        engine::GameObject* model = engine::Instantiate(prefab, anchor);
        model->transform.localPosition = glm::vec3(0.0f);
        model->SetActive(true);
    }
}

void EquipmentManager::UpdateSlotCards(CraftingEquipment equipment) {
    const KindView view = View(equipment);
    engine::GameObject* parent = *view.cardParent;
    if (!parent) return;
    const equipment_layout::SlotCard layout = equipment_layout::SlotCardOf(equipment);
    const auto& levels = *Levels(equipment);
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        engine::GameObject* card = parent->GetChild(i + 1);
        if (!card) continue;
        const int level = levels[i];
        // The raw level decides the view, so an item still being crafted shows as owned, with its
        // button reading UPGRADING.
        if (auto* slotCard = card->GetComponent<EquipmentCard>()) slotCard->SetHaveEquipment(level > 0);
        const int entry = EntryIndex(equipment, level);
        if (entry < 0) continue;

        engine::GameObject* stateObject = layout.stateButton.In(card);
        const int craftIndex = CraftingManager::instance ? CraftingManager::instance->GetCraftingIndex(equipment, i)
                                                         : -1;
        if (auto* state = stateObject ? stateObject->GetComponent<engine::Button>() : nullptr) {
            // Each refresh starts from a clean button. Without this the listeners would pile up
            // and one tap would run several of them.
            state->onClick.RemoveAllListeners();
            engine::Ref<EquipmentManager> self(this);
            if (craftIndex == -1) {
                state->onClick.AddListener([self, equipment, i] {
                    if (SoundManager::instance) SoundManager::instance->ButtonSound();
                    if (self) self->OpenUpgrade(equipment, i);
                });
            } else {
                // The craft index is copied into the listener and stands until the next refresh
                // replaces it.
                state->onClick.AddListener([craftIndex] {
                    if (UIManager::instance) UIManager::instance->SwitchTab(UIManager::BottomTab::Crafting);
                    if (CraftingManager::instance) CraftingManager::instance->GoToCraft(craftIndex, true);
                    if (SoundManager::instance) SoundManager::instance->ButtonSound();
                });
            }
        }
        if (auto* face = stateObject ? stateObject->GetComponent<engine::Image>() : nullptr)
            face->color = ToColor(craftIndex == -1 ? normalColor : upgradingColor);
        SetText(layout.stateLabel.In(card), Translator::Translate(craftIndex == -1 ? "UPGRADE" : "UPGRADING"));

        SetIcon(layout.icon.In(card), Entry(equipment, entry).icon);
        SetText(layout.name.In(card), Translator::Translate(EntryName(equipment, entry)));
        const std::vector<std::string> stats = StatTexts(equipment, entry);
        for (std::size_t s = 0; s < stats.size(); ++s) SetText(layout.stats[s].In(card), stats[s]);
    }
}

void EquipmentManager::UpdateUsageBar(CraftingEquipment equipment) {
    engine::Image* bar = *View(equipment).usageBar;
    if (!bar) return;
    float fraction = 0.0f;
    // The income test is needed because GetGPUUsageRate can answer 1 with no card installed, which
    // would show a full green bar.
    if (equipment == Kind::GPU) {
        // Red and empty without income, yellow at half speed, green at full speed.
        fraction = GetGPUMoneyRate() == 0.0 ? 0.0f : std::clamp(GetGPUUsageRate(), 0.0f, 1.0f);
        // Each half of the range is stretched to 0..1 for the blend: 0.25 lies midway between red
        // and yellow, 0.75 midway between yellow and green.
        bar->color = fraction < 0.5f ? Mix(redColor, yellowColor, 2.0f * fraction)
                                     : Mix(yellowColor, greenColor, 2.0f * (fraction - 0.5f));
    } else {
        // Green up to half load, yellow at three quarters, red at full load.
        const float usage = equipment == Kind::PowerSupply ? GetPowerUsage() : GetCoolingUsage();
        fraction = std::clamp(usage, 0.0f, 1.0f);
        // Each upper quarter is stretched to 0..1: a usage of 0.6 is 0.4 of the way from green to
        // yellow, and 0.9 is 0.6 of the way from yellow to red.
        if (fraction < 0.5f) bar->color = ToColor(greenColor);
        else if (fraction < 0.75f) bar->color = Mix(greenColor, yellowColor, 4.0f * (fraction - 0.5f));
        else bar->color = Mix(yellowColor, redColor, 4.0f * (fraction - 0.75f));
    }
    // The fraction is the bar's x scale, so 0.25 draws a quarter of its full width.
    bar->gameObject()->transform.localScale = {fraction, 1.0f, 0.0f};
}

void EquipmentManager::UpdateSlotDots() {
    // CanUpgradeSlot asks the first card's price at cost, so without this flag a player with no
    // card and too little money would see no dot.
    const bool noGPU = PlayerHasNoGPUs();
    for (Kind kind : kKinds) {
        engine::GameObject* parent = *View(kind).cardParent;
        if (!parent) continue;
        for (int i = 0; i < static_cast<int>(Levels(kind)->size()); ++i) {
            engine::GameObject* card = parent->GetChild(i + 1);
            auto* slotCard = card ? card->GetComponent<EquipmentCard>() : nullptr;
            if (!slotCard) continue;
            // Before the first card every slot invites the free purchase.
            slotCard->SetGreenDot(CanUpgradeSlot(static_cast<int>(kind), i) || (kind == Kind::GPU && noGPU));
        }
    }
}

// --- upgrade screens ---

void EquipmentManager::CloneUpgradeEntries(CraftingEquipment equipment) {
    // Entry t becomes child t + 1, behind the hidden template, and UpdateUpgradeEntries and
    // OpenUpgrade count on that position.
    const KindView view = View(equipment);
    engine::GameObject* parent = *view.entryParent;
    if (!parent || parent->childCount() < 1) return;
    engine::GameObject* entryTemplate = parent->GetChild(0);
    entryTemplate->SetActive(false);
    for (int t = 0; t < EntryCount(equipment); ++t) {
        engine::GameObject* entry = engine::Instantiate(entryTemplate, parent);
        entry->SetActive(true);
        if (auto* buy = ButtonAt(entry, equipment_layout::UpgradeEntryOf(equipment).buyButton)) {
            // The catalogue index is fixed for the life of the button; the slot it buys for is
            // read from currentEquipmentIndex at the tap.
            buy->onClick.AddListener([self = engine::Ref<EquipmentManager>(this), equipment, t] {
                if (self) self->Upgrade(equipment, t);
            });
        }
    }
}

void EquipmentManager::UpdateUpgradeEntries(CraftingEquipment equipment) {
    const KindView view = View(equipment);
    engine::GameObject* parent = *view.entryParent;
    if (!parent || parent->childCount() < 1) return;
    parent->GetChild(0)->SetActive(false);
    const auto& levels = *Levels(equipment);
    const int highest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    const equipment_layout::UpgradeEntry layout = equipment_layout::UpgradeEntryOf(equipment);
    for (int t = 0; t < EntryCount(equipment); ++t) {
        engine::GameObject* entry = parent->GetChild(t + 1);
        if (!entry) continue;
        // Shows the entry again whatever slot was opened last; OpenUpgrade hides the ones that do
        // not suit a slot each time the screen opens.
        entry->SetActive(true);
        // The same call as in Upgrade, so the label, the button's threshold and the sum charged
        // agree.
        const engine::BigInt price = GetPrice(equipment, t);
        if (auto* gate = entry->GetComponent<ButtonInteractableThreshold>()) gate->moneyThreshold = price;
        SetIcon(layout.icon.In(entry), Entry(equipment, t).icon);
        SetText(layout.name.In(entry), Translator::Translate(EntryName(equipment, t)));
        const std::vector<std::string> stats = StatTexts(equipment, t);
        for (std::size_t s = 0; s < stats.size(); ++s) SetText(layout.stats[s].In(entry), stats[s]);
        // Items two or more beyond the best one owned keep their price and time a surprise.
        const bool hidden = t >= highest + 2;
        SetText(layout.priceLabel.In(entry), hidden ? "???" : NumberFormatter::FormatNumber(price, false, 3));
        SetText(layout.timeLabel.In(entry), hidden ? "???" : CraftingTimeText(Entry(equipment, t).craftingTime));
    }
}

void EquipmentManager::OpenUpgrade(CraftingEquipment equipment, int index) {
    const KindView view = View(equipment);
    Show(*view.upgradeScreen, true);
    engine::GameObject* parent = *view.entryParent;
    // The scroll view is expected two levels above the entries' parent. It is reset at each
    // opening, so the list does not keep the position left by another slot.
    engine::GameObject* scrollView = parent && parent->parent() ? parent->parent()->parent() : nullptr;
    if (auto* scroll = scrollView ? scrollView->GetComponent<engine::ScrollRect>() : nullptr)
        scroll->SetVerticalNormalizedPosition(1.0f);
    // Upgrade buys for this slot, so it is stored even when there are no entries to show.
    currentEquipmentIndex = index;
    if (!parent) return;
    const auto& levels = *Levels(equipment);
    const int level = index >= 0 && static_cast<std::size_t>(index) < levels.size() ? std::max(levels[index], 0) : 0;
    const ChildPath lock = equipment_layout::UpgradeEntryOf(equipment).lock;
    for (int t = 0; t < EntryCount(equipment); ++t) {
        engine::GameObject* entry = parent->GetChild(t + 1);
        if (!entry) continue;
        // At level 2, entries 0 and 1 are hidden, entry 2 can be bought, and those from 3 on are
        // shown locked.
        entry->SetActive(t >= level);
        // Only the slot's next item can be bought; the later ones say why not.
        const bool locked = t >= level + 1;
        if (auto* gate = entry->GetComponent<ButtonInteractableThreshold>()) gate->preventBuy = locked;
        Show(lock.In(entry), locked);
    }
}

void EquipmentManager::OpenUpgradeGPU(int index) { OpenUpgrade(Kind::GPU, index); }
void EquipmentManager::OpenUpgradePowerSupply(int index) { OpenUpgrade(Kind::PowerSupply, index); }
void EquipmentManager::OpenUpgradeCooling(int index) { OpenUpgrade(Kind::Cooler, index); }

// --- the inspector ---

const std::vector<engine::Ref<engine::GameObject>>* EquipmentManager::InspectAnchors(int kind) const {
    // Takes a plain number because the battery is inspected like the rest but is no crafting kind
    // and has no levels.
    switch (kind) {
        case 0: return &gpuAnchors;
        case 1: return &powerSupplyAnchors;
        case 2: return &coolingAnchors;
        case BATTERY: return &batteryAnchors;
        default: return nullptr;
    }
}

// Lists slot numbers, and inspectingItemIndex is a position in this list, not a slot. With slots
// 0, 3 and 4 installed, position 1 is slot 3.
std::vector<int> EquipmentManager::GetPossibleRackIndices() const {
    std::vector<int> slots;
    const int kind = currentInspectingEquipmentType;
    if (kind >= 0 && kind <= 2) {
        const auto equipment = static_cast<Kind>(kind);
        for (int i = 0; i < static_cast<int>(Levels(equipment)->size()); ++i)
            if (Installed(equipment, i)) slots.push_back(i);
    } else if (kind == BATTERY) {
        // One battery is always there, whatever the store says.
        const int extra = ShopManager::ExtraBatteries();
        // The bound is inclusive: 2 extra batteries give slots 0, 1 and 2.
        for (int i = 0; i <= extra; ++i) slots.push_back(i);
    }
    return slots;
}

bool EquipmentManager::PlayerHasEquipmentInRack(int equipment) const {
    if (equipment == BATTERY) return true;
    if (equipment < 0 || equipment > 2) return false;
    const auto kind = static_cast<Kind>(equipment);
    for (int i = 0; i < static_cast<int>(Levels(kind)->size()); ++i)
        if (Installed(kind, i)) return true;
    return false;
}

void EquipmentManager::RaycastInspectEquipment(glm::vec2 mousePosition) {
    if (isInspecting) return;
    const auto hit = engine::Physics::RaycastFromScreen(mousePosition);
    engine::GameObject* object = hit ? hit->gameObject() : nullptr;
    if (!object) return;
    if (const auto* rack = object->GetComponent<InspectionRack>()) {
        // An empty rack is refused, because UpdateInspectingObject needs at least one slot to pick
        // a model from.
        if (!PlayerHasEquipmentInRack(rack->equipmentType)) return;
        // Position and kind are set before SetIsInspecting, which builds the turntable model from
        // both.
        inspectingItemIndex = 0;
        currentInspectingEquipmentType = rack->equipmentType;
        SetIsInspecting(true);
    } else if (const auto* station = object->GetComponent<CraftingRack>()) {
        if (CraftingManager::instance) CraftingManager::instance->GoToCraft(station->craftingIndex, false);
    }
}

void EquipmentManager::SetIsInspecting(bool inspect) {
    // This flag also steers the blur in UpdateInspect and the highlight in UpdateRacks, which ease
    // back once it is false.
    isInspecting = inspect;
    Show(inspectUI, inspect);
    Show(stopInspectButton, inspect);
    if (inspect) {
        if (UIManager::instance && UIManager::instance->energyButton)
            UIManager::instance->energyButton->gameObject()->SetActive(false);
        UpdateInspectingObject();
    } else if (currentInspectingObject) {
        Discard(currentInspectingObject);
        // Cleared at once, so a later call does not discard the same object again.
        currentInspectingObject = nullptr;
    }
}

void EquipmentManager::UpdateInspectingObject() {
    // Zoom and turn start afresh for each item. The stored scale has to match the anchor's, since
    // RotateInspector goes on from the stored one.
    inspectingScale = 1.0f;
    if (inspectAnchor) {
        inspectAnchor->transform.localScale = glm::vec3(1.0f);
        inspectAnchor->transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    }
    const Equipment* model = nullptr;
    const int kind = currentInspectingEquipmentType;
    if (kind >= 0 && kind <= 2) {
        const std::vector<int> slots = GetPossibleRackIndices();
        if (inspectingItemIndex < 0 || inspectingItemIndex >= static_cast<int>(slots.size())) return;
        const auto equipment = static_cast<Kind>(kind);
        const int level = (*Levels(equipment))[slots[inspectingItemIndex]];
        if (engine::GameObject* prefab = Entry(equipment, EntryIndex(equipment, level)).prefab)
            model = prefab->GetComponent<Equipment>();
    } else if (kind == BATTERY && equipmentCatalog && equipmentCatalog->batteryPrefab) {
        model = equipmentCatalog->batteryPrefab->GetComponent<Equipment>();
    }
    // With no model to show, the previous copy stays on the turntable; it is discarded only once
    // its replacement is known.
    if (!model) return;

    if (currentInspectingObject) Discard(currentInspectingObject);
    // The holder sits between anchor and copy: the anchor takes zoom and sideways turn, the holder
    // takes the tilt, and the copy keeps the offset that puts its centre on the pivot.
    engine::GameObject* holder = engine::GameObject::Create("InspectedItem");
    currentInspectingObject = holder;
    engine::GameObject* copy = engine::Instantiate(model->gameObject(), holder);
    copy->SetActive(true);
    // Scaled down to the turntable and centred on the model's middle (or its foot).
    constexpr float kScale = 0.12f;
    const engine::GameObject* centre = model->objectCenter ? model->objectCenter.Get() : model->bottomCenter.Get();
    copy->transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    copy->transform.localScale = glm::vec3(kScale);
    // The offset is scaled like the model: a centre at height 2 is drawn at 0.24, so the copy
    // moves down by 0.24. The centre's local position counts from the model's root, so it has to
    // be a direct child of it.
    copy->transform.localPosition = centre ? -kScale * centre->transform.localPosition : glm::vec3(0.0f);
    if (inspectAnchor) holder->SetParent(inspectAnchor);
    // Set after SetParent, so that both values count from the anchor whatever the change of parent
    // did to them.
    holder->transform.localPosition = glm::vec3(0.0f);
    holder->transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void EquipmentManager::ChangeInspectingItemIndex(bool isNext) {
    const int count = static_cast<int>(GetPossibleRackIndices().size());
    // With nothing working left on the rack the turntable keeps what it shows.
    if (count == 0) return;
    // Wraps at both ends: with 3 items, next from 2 goes to 0 and back from 0 goes to 2.
    if (isNext) inspectingItemIndex = inspectingItemIndex + 1 >= count ? 0 : inspectingItemIndex + 1;
    else inspectingItemIndex = inspectingItemIndex - 1 < 0 ? count - 1 : inspectingItemIndex - 1;
    UpdateInspectingObject();
}

void EquipmentManager::RotateInspector(float mouseX, float mouseY, float pinchValue) {
    if (!isInspecting) return;
    // One call changes the scale by at most 0.84, from 200 x 0.0042, and the total stays between
    // 0.5 and 5.
    inspectingScale = std::clamp(inspectingScale + std::clamp(pinchValue, -200.0f, 200.0f) * 0.0042f, 0.5f, 5.0f);
    if (!inspectAnchor) return;
    inspectAnchor->transform.localScale = glm::vec3(inspectingScale);
    inspectAnchor->transform.Rotate({0.0f, 1.0f, 0.0f}, -std::clamp(mouseX, -200.0f, 200.0f) * 0.2f);
    // The holder is the anchor's first child because Discard detaches the previous one at once.
    if (engine::GameObject* holder = inspectAnchor->GetChild(0))
        holder->transform.Rotate({0.0f, 0.0f, 1.0f}, std::clamp(mouseY, -200.0f, 200.0f) * 0.2f);
}

void EquipmentManager::UpdateInspect() {
    if (!inspectVolume) return;
    // Held by reference, so the volume itself stores the eased value from frame to frame.
    float& focalLength = inspectVolume->depthOfField.focalLength;
    focalLength = Ease(focalLength, isInspecting ? 42.0f : 0.0f);
}

void EquipmentManager::UpdateRacks() {
    const engine::GameObject* highlighted = nullptr;
    if (isInspecting) {
        const std::vector<int> slots = GetPossibleRackIndices();
        // The list can shrink during inspection, for instance when an item goes into crafting, so
        // a position past its end returns to the first.
        if (inspectingItemIndex >= static_cast<int>(slots.size())) inspectingItemIndex = 0;
        const auto* anchors = InspectAnchors(currentInspectingEquipmentType);
        if (!slots.empty() && anchors && inspectingItemIndex >= 0) {
            const int slot = slots[inspectingItemIndex];
            engine::GameObject* anchor = slot < static_cast<int>(anchors->size()) ? (*anchors)[slot].Get() : nullptr;
            engine::GameObject* model = anchor ? anchor->GetChild(0) : nullptr;
            // A battery model is highlighted only while it is active.
            if (model && (currentInspectingEquipmentType != BATTERY || model->activeSelf())) highlighted = model;
        }
    }
    for (const auto* anchors : {&gpuAnchors, &powerSupplyAnchors, &coolingAnchors, &batteryAnchors}) {
        for (const auto& anchor : *anchors) {
            engine::GameObject* model = anchor ? anchor->GetChild(0) : nullptr;
            if (!model) continue;
            const glm::vec3 target = model == highlighted ? glm::vec3(0.0f, 0.0f, -1.0f) : glm::vec3(0.0f);
            // Runs for the models on each rack, inspected or not, so one that loses the highlight
            // slides back to its anchor.
            model->transform.localPosition = Ease(model->transform.localPosition, target);
        }
    }
}
