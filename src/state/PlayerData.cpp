#include "state/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "crafting/CraftingManager.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "platform/Clock.h"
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

}  // namespace

void PlayerData::Awake() { instance = this; }

void PlayerData::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerData::Start() {
    if (PersistentDict::GetInt("have_save") != 0) {
        LoadData();
    } else {
        // "have_save" waits for the first save, so a game quit before it starts anew.
        UIManager::ChangeFreeGoldAmount();
        PersistentDict::SetInt("gold", START_GOLD, false);
        PersistentDict::SetInt("last_system_time", engine::Clock::UtcNow(), false);
    }
    if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
    if (UpgradesManager::instance) UpgradesManager::instance->UpdateUpgrades();
}

void PlayerData::Update() {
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

void PlayerData::OnApplicationFocus(bool /*hasFocus*/) { timeCheckCountdown = 0.01f; }

void PlayerData::LoadData() {
    if (PersistentDict::GetInt("have_save") == 0) return;
    if (UpgradesManager* research = UpgradesManager::instance)
        research->SetUpgradeLevels(FillUp(PersistentDict::GetIntList("upgrade_levels"), research->UpgradeLevels(), 0));
    if (EquipmentManager* rig = EquipmentManager::instance) {
        rig->SetGPULevels(FillUp(PersistentDict::GetIntList("gpu_levels"), rig->GPULevels(), 0));
        rig->SetPowerSupplyLevels(
            FillUp(PersistentDict::GetIntList("power_supply_levels"), rig->PowerSupplyLevels(), 0));
        rig->SetCoolingLevels(FillUp(PersistentDict::GetIntList("cooling_levels"), rig->CoolingLevels(), 0));
    }
    CraftingManager* crafter = CraftingManager::instance;
    if (crafter) {
        crafter->SetCurrentCraftingEquipment(
            FillUp(PersistentDict::GetIntList("crafting_equipments"), crafter->CurrentCraftingEquipment(), 0));
        crafter->SetCurrentCraftingIndices(
            FillUp(PersistentDict::GetIntList("crafting_indices"), crafter->CurrentCraftingIndices(), -1));
        crafter->SetCraftingTimes(FillUp(PersistentDict::GetFloatList("crafting_times"), crafter->CraftingTimes(), 0.0f));
        crafter->SetMaxCraftingTimes(
            FillUp(PersistentDict::GetFloatList("max_crafting_times"), crafter->MaxCraftingTimes(), 0.0f));
    }
    if (MoneyManager::instance)
        MoneyManager::instance->AddMoney(NumberFormatter::ParseBigInt(PersistentDict::GetString("money")), 0.0f);
    if (crafter) crafter->UpdateCrafting();
    if (EquipmentManager::instance) EquipmentManager::instance->UpdateAllEquipment();
}

void PlayerData::SaveData() {
    if (preventSaving) return;
    PersistentDict::SetInt("have_save", 1, false);
    if (MoneyManager::instance) PersistentDict::SetString("money", MoneyManager::instance->GetMoney().ToString(), false);
    if (UpgradesManager::instance)
        PersistentDict::SetIntList("upgrade_levels", UpgradesManager::instance->UpgradeLevels(), false);
    if (EquipmentManager* rig = EquipmentManager::instance) {
        PersistentDict::SetIntList("gpu_levels", rig->GPULevels(), false);
        PersistentDict::SetIntList("power_supply_levels", rig->PowerSupplyLevels(), false);
        PersistentDict::SetIntList("cooling_levels", rig->CoolingLevels(), false);
    }
    if (CraftingManager* crafter = CraftingManager::instance) {
        PersistentDict::SetIntList("crafting_equipments", crafter->CurrentCraftingEquipment(), false);
        PersistentDict::SetIntList("crafting_indices", crafter->CurrentCraftingIndices(), false);
        PersistentDict::SetFloatList("crafting_times", crafter->CraftingTimes(), false);
        PersistentDict::SetFloatList("max_crafting_times", crafter->MaxCraftingTimes(), false);
    }
    PersistentDict::SaveData();
}

// --- offline progress ---

void PlayerData::CheckTimeDifference() {
    const int mark = PersistentDict::GetInt("last_system_time");
    const int cap = ShopManager::instance ? ShopManager::instance->GetMaxIdleTime() : ShopManager::BATTERY_TIME;
    // In 64 bits: a mark moved far back by the debug button must not wrap around.
    const std::int64_t passed = static_cast<std::int64_t>(engine::Clock::UtcNow()) - mark;

    if (passed > kOfflineThreshold) {
        if (CraftingManager::instance) CraftingManager::instance->SimulateTimePassedUnlimited(static_cast<float>(passed));
        if (UIManager::instance) UIManager::instance->DeductBoostTime(static_cast<float>(passed));
    }

    const int seconds = static_cast<int>(std::min<std::int64_t>(passed, cap));
    const bool inTutorial = Babysitter::instance && Babysitter::instance->InTutorial();
    if (seconds > kOfflineThreshold && !inTutorial) {
        const engine::BigInt income = CalculateOfflineIncome(seconds);
        if (MoneyManager::instance) MoneyManager::instance->AddMoney(income, 0.0f);
        engine::Prefs::SetString(kOfflineMoneyPref, income.ToString());
        ShowWelcomeBack(seconds, cap, income);
    }

    // A clock behind the mark leaves the mark for the rollback guard.
    const int now = engine::Clock::UtcNow();
    if (now < mark) return;
    PersistentDict::SetInt("last_system_time", now, false);
}

void PlayerData::ShowWelcomeBack(int seconds, int cap, const engine::BigInt& income) {
    engine::GameObject* screen = welcomeBackScreen;
    if (!screen) return;
    screen->SetActive(true);
    engine::GameObject* panel = screen->GetChild(0);
    if (!panel) return;

    if (auto* label = panel->GetChild(2) ? panel->GetChild(2)->GetComponent<engine::Text>() : nullptr) {
        // Half an hour and more in hours, shorter absences to the second.
        const std::string away =
            seconds >= 1800 ? DurationText::HoursMinutes(seconds) : DurationText::MinutesSeconds(seconds);
        label->text = Translator::Translate("Idle time:") + " " + away + " / " + DurationText::HoursMinutes(cap);
    }
    if (auto* label = panel->GetChild(3) ? panel->GetChild(3)->GetComponent<engine::Text>() : nullptr)
        label->text = NumberFormatter::FormatNumber(income, false, 3);

    engine::GameObject* row = panel->GetChild(4);
    const ShopManager* shop = ShopManager::instance;
    if (!row || !shop) return;
    const int owned = PersistentDict::GetInt("extra_batteries") + 1;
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
    PersistentDict::SetString("money", "0", false);
    for (const char* key : {"upgrade_levels", "gpu_levels", "power_supply_levels", "cooling_levels"})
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
    PersistentDict::SetIntList("crafting_equipments", std::make_shared<std::vector<int>>(), false);
    PersistentDict::SetIntList("crafting_indices", std::make_shared<std::vector<int>>(), false);
    PersistentDict::SetFloatList("crafting_times", std::make_shared<std::vector<float>>(), false);
    PersistentDict::SetFloatList("max_crafting_times", std::make_shared<std::vector<float>>(), false);
    // The reset is the way out of the rollback screen: the mark starts again from
    // the device clock, or the screen would return as soon as the scene is back.
    PersistentDict::SetInt("last_system_time", engine::Clock::UtcNow(), false);
    ReloadAfterReset();
}

void PlayerData::DebugResetAllData() {
    ResetProgress();
    PersistentDict::SetInt("have_save", 0, false);
    PersistentDict::SetInt("extra_batteries", 0, false);
    PersistentDict::SetInt("gold", START_GOLD, false);
    PersistentDict::SetInt("tutorial_step", 0, false);
    ReloadAfterReset();
}

// --- the debug panel ---

void PlayerData::DebugDoubleMoney() {
    if (MoneyManager::instance) MoneyManager::instance->AddMoney(MoneyManager::instance->GetMoney(), 0.0f);
}

void PlayerData::Debug1000Gold() { PersistentDict::SetInt("gold", PersistentDict::GetInt("gold") + 1000, false); }

void PlayerData::DebugSkipHours() {
    PersistentDict::SetInt("last_system_time", PersistentDict::GetInt("last_system_time") - 36000, false);
}
