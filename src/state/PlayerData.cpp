#include "state/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Event.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "services/AdmobInit.h"
#include "services/ShopManager.h"
#include "state/DurationText.h"
#include "store/PersistentDict.h"
#include "text/NumberFormatter.h"
#include "text/Translator.h"
#include "ui/Babysitter.h"
#include "ui/UIManager.h"

PlayerData* PlayerData::instance = nullptr;

namespace {

// Absences up to this long are ordinary gaps between checks, not time away.
constexpr std::int64_t kOfflineThreshold = 10;
constexpr const char* kOfflineMoneyPref = "offline_money";

// `stored` with `fill` appended until it is as long as `current`; a longer list stays as it is.
template <class List, class T>
List FillUp(List stored, const List& current, T fill) {
    if (current && stored->size() < current->size()) stored->resize(current->size(), fill);
    return stored;
}

// Values a damaged or edited save can hold but the game never writes are put
// back in range at load; the names of the fields that needed it are collected
// for one warning.
class Repairs {
public:
    // `list` cut to `count` entries (padding is the ordinary fill, not a repair).
    template <class List>
    void Cut(const char* key, List& list, std::size_t count) {
        if (list->size() <= count) return;
        list->resize(count);
        Note(key);
    }
    template <class List, class T>
    void Clamp(const char* key, List& list, T low, T high) {
        const auto upTo = [high](std::size_t) { return high; };
        ClampEach(key, list, low, upTo);
    }
    // Entry i held to low..highOf(i).
    template <class List, class T, class High>
    void ClampEach(const char* key, List& list, T low, High highOf) {
        Fix(key, list, low, highOf, [&](T v, T high) { return v > high ? high : low; });
    }
    // Entries outside low..high become `value` (a crafting slot naming no rack slot is freed).
    template <class List, class T>
    void Replace(const char* key, List& list, T low, T high, T value) {
        const auto upTo = [high](std::size_t) { return high; };
        Fix(key, list, low, upTo, [&](T, T) { return value; });
    }
    // The int the store holds under `key`, held to low..high.
    void ClampKey(const char* key, int low, int high) {
        const int v = PersistentDict::GetInt(key);
        if (v >= low && v <= high) return;
        PersistentDict::SetInt(key, std::clamp(v, low, high), false);
        Note(key);
    }
    void Note(const char* key) {
        if (std::find(fields_.begin(), fields_.end(), key) == fields_.end()) fields_.push_back(key);
    }
    void Report() const {
        if (fields_.empty()) return;
        std::string text = "Repaired values of the save that the game never writes:";
        for (std::size_t i = 0; i < fields_.size(); ++i) text += (i ? ", " : " ") + fields_[i];
        engine::Log::Warning(text);
    }

private:
    // Every entry i outside low..highOf(i) becomes fix(entry, high); a NaN
    // fails both comparisons and is fixed too.
    template <class List, class T, class High, class Fixer>
    void Fix(const char* key, List& list, T low, High highOf, Fixer fix) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            T& v = (*list)[i];
            const T high = std::max(low, static_cast<T>(highOf(i)));
            if (v >= low && v <= high) continue;
            v = fix(v, high);
            Note(key);
        }
    }

    std::vector<std::string> fields_;
};

}  // namespace

void PlayerData::Awake() { instance = this; }

void PlayerData::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerData::Start() {
    if (PersistentDict::GetInt(HAVE_SAVE_KEY) != 0) {
        LoadData();
    } else {
        // "have_save" waits for the first save, so a game quit before it starts anew.
        UIManager::ChangeFreeGoldAmount();
        PersistentDict::SetInt(ShopManager::GOLD_KEY, START_GOLD, false);
        PersistentDict::SetInt(LAST_SYSTEM_TIME_KEY, engine::Clock::UtcNow(), false);
    }
    if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
    if (UpgradesManager::instance) UpgradesManager::instance->UpdateUpgrades();
    loaded_ = true;
}

void PlayerData::Update() {
    leftSaved_ = false;
    if (timeCheckCountdown <= 0.0f) {
        CheckTimeDifference();
        timeCheckCountdown = 1.0f;
        if (UIManager::instance) UIManager::instance->UpdateFreeGold(1.0f);
    }
    timeCheckCountdown -= engine::Time::deltaTime;
    if (saveCountdown <= 0.0f) {
        SaveData();
        saveCountdown = 5.0f;
    }
    saveCountdown -= engine::Time::deltaTime;
}

void PlayerData::OnApplicationFocus(bool hasFocus) {
    timeCheckCountdown = 0.01f;
    // Losing focus is where a phone may end the app without another word.
    if (!hasFocus) SaveOnLeaving();
}

void PlayerData::OnApplicationPause(bool paused) {
    timeCheckCountdown = 0.01f;
    if (paused) SaveOnLeaving();
}

void PlayerData::OnApplicationQuit() { SaveOnLeaving(); }

void PlayerData::SaveOnLeaving() {
    // Before Start the managers hold their construction defaults, not the
    // game: leaving in the first frame must not save those over it. A window
    // that is minimized loses its focus too, and nothing runs in the
    // background before a quit: one write covers what happened since a frame.
    if (!loaded_ || leftSaved_) return;
    SaveData();
    leftSaved_ = true;
}

void PlayerData::LoadData() {
    if (PersistentDict::GetInt(HAVE_SAVE_KEY) == 0) return;
    Repairs repairs;
    if (UpgradesManager* research = UpgradesManager::instance) {
        auto levels = FillUp(PersistentDict::GetIntList(UPGRADE_LEVELS_KEY), research->UpgradeLevels(), 0);
        // Each entry up to its highest level; values past the catalogue are never read.
        const AllUpgrades* catalogue = research->equipmentCatalog.get();
        repairs.ClampEach(UPGRADE_LEVELS_KEY, levels, 0, [&](std::size_t i) {
            return catalogue && i < catalogue->upgrades.size() ? catalogue->upgrades[i].maxQuantity
                                                               : std::numeric_limits<int>::max();
        });
        research->SetUpgradeLevels(levels);
    }
    if (EquipmentManager* rig = EquipmentManager::instance) {
        // Each kind: its six slots, each level from empty to the kind's last catalogue entry.
        auto slots = [&](const char* key, const EquipmentManager::IntList& current, std::size_t entries) {
            auto levels = FillUp(PersistentDict::GetIntList(key), current, 0);
            if (current) repairs.Cut(key, levels, current->size());
            repairs.Clamp(key, levels, 0, static_cast<int>(entries));
            return levels;
        };
        const AllUpgrades* catalogue = rig->equipmentCatalog.get();
        rig->SetGPULevels(slots(GPU_LEVELS_KEY, rig->GPULevels(), catalogue ? catalogue->gpuTypes.size() : 0));
        rig->SetPowerSupplyLevels(slots(POWER_SUPPLY_LEVELS_KEY, rig->PowerSupplyLevels(),
                                        catalogue ? catalogue->powerSupplyTypes.size() : 0));
        rig->SetCoolingLevels(
            slots(COOLING_LEVELS_KEY, rig->CoolingLevels(), catalogue ? catalogue->coolingTypes.size() : 0));
    }
    CraftingManager* crafter = CraftingManager::instance;
    if (crafter) {
        auto kinds =
            FillUp(PersistentDict::GetIntList(CRAFTING_EQUIPMENTS_KEY), crafter->CurrentCraftingEquipment(), 0);
        auto racks = FillUp(PersistentDict::GetIntList(CRAFTING_INDICES_KEY), crafter->CurrentCraftingIndices(), -1);
        auto times = FillUp(PersistentDict::GetFloatList(CRAFTING_TIMES_KEY), crafter->CraftingTimes(), 0.0f);
        auto totals = FillUp(PersistentDict::GetFloatList(MAX_CRAFTING_TIMES_KEY), crafter->MaxCraftingTimes(), 0.0f);
        const auto slotCount = static_cast<std::size_t>(CraftingManager::CRAFTING_SLOTS);
        repairs.Cut(CRAFTING_EQUIPMENTS_KEY, kinds, slotCount);
        repairs.Cut(CRAFTING_INDICES_KEY, racks, slotCount);
        repairs.Cut(CRAFTING_TIMES_KEY, times, slotCount);
        repairs.Cut(MAX_CRAFTING_TIMES_KEY, totals, slotCount);
        repairs.Replace(CRAFTING_EQUIPMENTS_KEY, kinds, 0, 2, 0);
        const int rackSlots = EquipmentManager::instance && EquipmentManager::instance->GPULevels()
                                  ? static_cast<int>(EquipmentManager::instance->GPULevels()->size())
                                  : 6;
        repairs.Replace(CRAFTING_INDICES_KEY, racks, -1, rackSlots - 1, -1);
        repairs.Replace(CRAFTING_TIMES_KEY, times, 0.0f, std::numeric_limits<float>::max(), 0.0f);
        repairs.Replace(MAX_CRAFTING_TIMES_KEY, totals, 0.0f, std::numeric_limits<float>::max(), 0.0f);
        crafter->SetCurrentCraftingEquipment(kinds);
        crafter->SetCurrentCraftingIndices(racks);
        crafter->SetCraftingTimes(times);
        crafter->SetMaxCraftingTimes(totals);
    }
    // The game writes money as decimal digits; anything else, or below 0, loads as 0.
    const std::string moneyText = PersistentDict::GetString(MONEY_KEY);
    engine::BigInt money;
    if (!moneyText.empty()) {
        const auto parsed = engine::BigInt::Parse(moneyText);
        if (parsed && parsed->Sign() >= 0) money = *parsed;
        else repairs.Note(MONEY_KEY);
    }
    if (MoneyManager::instance) MoneyManager::instance->AddMoney(money, 0.0f);
    repairs.ClampKey(ShopManager::EXTRA_BATTERIES_KEY, 0, ShopManager::MAX_EXTRA_BATTERIES);
    repairs.ClampKey(ShopManager::GOLD_KEY, 0, std::numeric_limits<int>::max());
    // The step after the last hint is the end of the tutorial.
    if (Babysitter::instance)
        repairs.ClampKey(Babysitter::STEP_KEY, 0, static_cast<int>(Babysitter::instance->tutorialIndicators.size()));
    repairs.Report();
    if (crafter) crafter->UpdateCrafting();
    if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
}

void PlayerData::RecordMoney() {
    // Before Start the wallet holds no game yet; the load itself must read the saved money.
    if (loaded_ && !preventSaving) CopyMoney();
}

void PlayerData::CopyMoney() {
    if (MoneyManager::instance)
        PersistentDict::SetString(MONEY_KEY, MoneyManager::instance->GetMoney().ToString(), false);
}

void PlayerData::SaveData() {
    if (preventSaving) return;
    PersistentDict::SetInt(HAVE_SAVE_KEY, 1, false);
    CopyMoney();
    if (UpgradesManager::instance)
        PersistentDict::SetIntList(UPGRADE_LEVELS_KEY, UpgradesManager::instance->UpgradeLevels(), false);
    if (EquipmentManager* rig = EquipmentManager::instance) {
        PersistentDict::SetIntList(GPU_LEVELS_KEY, rig->GPULevels(), false);
        PersistentDict::SetIntList(POWER_SUPPLY_LEVELS_KEY, rig->PowerSupplyLevels(), false);
        PersistentDict::SetIntList(COOLING_LEVELS_KEY, rig->CoolingLevels(), false);
    }
    if (CraftingManager* crafter = CraftingManager::instance) {
        PersistentDict::SetIntList(CRAFTING_EQUIPMENTS_KEY, crafter->CurrentCraftingEquipment(), false);
        PersistentDict::SetIntList(CRAFTING_INDICES_KEY, crafter->CurrentCraftingIndices(), false);
        PersistentDict::SetFloatList(CRAFTING_TIMES_KEY, crafter->CraftingTimes(), false);
        PersistentDict::SetFloatList(MAX_CRAFTING_TIMES_KEY, crafter->MaxCraftingTimes(), false);
    }
    PersistentDict::SaveData();
}

// --- offline progress ---

void PlayerData::CheckTimeDifference() {
    const int mark = PersistentDict::GetInt(LAST_SYSTEM_TIME_KEY);
    const int cap = ShopManager::instance ? ShopManager::instance->GetMaxIdleTime() : ShopManager::BATTERY_TIME;
    // Both are 32-bit clock values; their distance stays right when the clock wraps in 2038.
    const std::int64_t passed = engine::Clock::SecondsBetween(mark, engine::Clock::UtcNow());

    if (passed > kOfflineThreshold) {
        if (CraftingManager::instance)
            CraftingManager::instance->SimulateTimePassedUnlimited(static_cast<float>(passed));
        if (UIManager::instance) UIManager::instance->DeductBoostTime(static_cast<float>(passed));
    }

    const int seconds = static_cast<int>(std::min<std::int64_t>(passed, cap));
    const bool inTutorial = Babysitter::instance && Babysitter::instance->InTutorial();
    const bool pays = seconds > kOfflineThreshold && !inTutorial;
    if (pays) {
        const engine::BigInt income = CalculateOfflineIncome(seconds);
        if (MoneyManager::instance) MoneyManager::instance->AddMoney(income, 0.0f);
        engine::Prefs::SetString(kOfflineMoneyPref, income.ToString());
        ShowWelcomeBack(seconds, cap, income);
    }

    // A clock behind the mark leaves the mark for the rollback guard.
    const int now = engine::Clock::UtcNow();
    if (engine::Clock::SecondsBetween(mark, now) >= 0) PersistentDict::SetInt(LAST_SYSTEM_TIME_KEY, now, false);
    // The payment and the mark that ends the absence reach the disk in one
    // write: an end of the app in between would pay nothing, or pay twice.
    if (pays) SaveData();
}

void PlayerData::ShowWelcomeBack(int seconds, int cap, const engine::BigInt& income) {
    engine::GameObject* screen = welcomeBackScreen;
    if (!screen) return;
    screen->SetActive(true);
    engine::GameObject* panel = screen->GetChild(0);
    if (!panel) return;

    if (auto* label = panel->GetChild(2) ? panel->GetChild(2)->GetComponent<engine::Text>() : nullptr) {
        // Half an hour and more in hours, shorter absences to the second.
        const std::string away = seconds >= 1800 ? DurationText::HoursMinutes(seconds)
                                                 : DurationText::MinutesSeconds(seconds);
        label->text = Translator::Translate("Idle time:") + " " + away + " / " + DurationText::HoursMinutes(cap);
    }
    if (auto* label = panel->GetChild(3) ? panel->GetChild(3)->GetComponent<engine::Text>() : nullptr)
        label->text = NumberFormatter::FormatNumber(income, false, 3);

    engine::GameObject* row = panel->GetChild(4);
    const ShopManager* shop = ShopManager::instance;
    if (!row || !shop) return;
    const int owned = ShopManager::ExtraBatteries() + 1;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* place = row->GetChild(i);
        if (auto* image = place ? place->GetComponent<engine::Image>() : nullptr)
            image->sprite = i < owned ? shop->BatteryIcon() : shop->NoBatteryIcon();
    }
}

engine::BigInt PlayerData::CalculateOfflineIncome(int seconds) const {
    const double rate = EquipmentManager::instance ? EquipmentManager::instance->GetMoneyRate() : 0.0;
    return engine::BigInt::FromDouble(rate * static_cast<double>(seconds));
}

void PlayerData::DismissWelcomeBackScreen() {
    if (welcomeBackScreen) welcomeBackScreen->SetActive(false);
}

void PlayerData::DoubleWelcomeBackReward() {
    if (!AdmobInit::instance) return;
    auto adWatched = std::make_shared<engine::Event<>>();
    // The reward comes frames later; a reloaded scene has no screen left to pay for.
    adWatched->AddListener([self = engine::Ref<PlayerData>(this)] {
        if (self) self->DoubleRewardAdWatched();
    });
    AdmobInit::instance->ShowRewardedAd(adWatched, false);
}

void PlayerData::DoubleRewardAdWatched() {
    DismissWelcomeBackScreen();
    // Nothing paid yet (or a damaged preference) doubles nothing.
    const auto amount = engine::BigInt::Parse(engine::Prefs::GetString(kOfflineMoneyPref));
    if (amount && MoneyManager::instance) MoneyManager::instance->AddMoney(*amount, 0.0f);
}

// --- resets ---

void PlayerData::ResetProgress() {
    preventSaving = true;
    PersistentDict::SetString(MONEY_KEY, "0", false);
    for (const char* key : {UPGRADE_LEVELS_KEY, GPU_LEVELS_KEY, POWER_SUPPLY_LEVELS_KEY, COOLING_LEVELS_KEY})
        PersistentDict::SetIntList(key, std::make_shared<std::vector<int>>(), false);
}

void PlayerData::ReloadAfterReset() {
    PersistentDict::SaveData();
    engine::World::Get().RequestReload();
}

void PlayerData::CheatPunishResetData() {
    ResetProgress();
    // The crafts in progress go with the slots they were for: a craft of an
    // emptied slot would name no catalogue entry.
    PersistentDict::SetIntList(CRAFTING_EQUIPMENTS_KEY, std::make_shared<std::vector<int>>(), false);
    PersistentDict::SetIntList(CRAFTING_INDICES_KEY, std::make_shared<std::vector<int>>(), false);
    PersistentDict::SetFloatList(CRAFTING_TIMES_KEY, std::make_shared<std::vector<float>>(), false);
    PersistentDict::SetFloatList(MAX_CRAFTING_TIMES_KEY, std::make_shared<std::vector<float>>(), false);
    // The reset is the way out of the rollback screen: the mark starts again from
    // the device clock, or the screen would return as soon as the scene is back.
    PersistentDict::SetInt(LAST_SYSTEM_TIME_KEY, engine::Clock::UtcNow(), false);
    ReloadAfterReset();
}

void PlayerData::DebugResetAllData() {
    ResetProgress();
    PersistentDict::SetInt(HAVE_SAVE_KEY, 0, false);
    PersistentDict::SetInt(ShopManager::EXTRA_BATTERIES_KEY, 0, false);
    PersistentDict::SetInt(ShopManager::GOLD_KEY, START_GOLD, false);
    PersistentDict::SetInt(Babysitter::STEP_KEY, 0, false);
    ReloadAfterReset();
}

// --- the debug panel ---

void PlayerData::DebugDoubleMoney() {
    if (MoneyManager::instance) MoneyManager::instance->AddMoney(MoneyManager::instance->GetMoney(), 0.0f);
}

void PlayerData::Debug1000Gold() {
    PersistentDict::SetInt(ShopManager::GOLD_KEY, PersistentDict::GetInt(ShopManager::GOLD_KEY) + 1000, false);
}

void PlayerData::DebugSkipHours() {
    PersistentDict::SetInt(LAST_SYSTEM_TIME_KEY,
                           engine::Clock::Advance(PersistentDict::GetInt(LAST_SYSTEM_TIME_KEY), -36000), false);
}

// --- the order of saved records ---

bool PlayerData::SavedAfter(const PersistentDictData& a, const PersistentDictData& b) {
    return engine::Clock::SecondsBetween(b.GetInt(LAST_SYSTEM_TIME_KEY), a.GetInt(LAST_SYSTEM_TIME_KEY)) > 0;
}
