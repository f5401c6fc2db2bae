#pragma once
#include <string>

#include "platform/BigInt.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class PersistentDictData;

// Carries the game state between runs: loads it into the managers at start
// (or begins a new game), copies it into the store every 5 seconds, and once a
// second checks the clock for time spent away and pays for it.
class PlayerData : public engine::Behaviour<PlayerData> {
public:
    static PlayerData* instance;
    static constexpr int START_GOLD = 100;

    // Store keys of the saved game (the clock mark included) that this component owns.
    static constexpr const char* HAVE_SAVE_KEY = "have_save";
    static constexpr const char* MONEY_KEY = "money";
    static constexpr const char* UPGRADE_LEVELS_KEY = "upgrade_levels";
    static constexpr const char* GPU_LEVELS_KEY = "gpu_levels";
    static constexpr const char* POWER_SUPPLY_LEVELS_KEY = "power_supply_levels";
    static constexpr const char* COOLING_LEVELS_KEY = "cooling_levels";
    static constexpr const char* CRAFTING_EQUIPMENTS_KEY = "crafting_equipments";
    static constexpr const char* CRAFTING_INDICES_KEY = "crafting_indices";
    static constexpr const char* CRAFTING_TIMES_KEY = "crafting_times";
    static constexpr const char* MAX_CRAFTING_TIMES_KEY = "max_crafting_times";
    static constexpr const char* LAST_SYSTEM_TIME_KEY = "last_system_time";
    // True when record `a` was saved after record `b`: its clock mark is the
    // later one, counted across the 2038 wrap. The store loads by this rule.
    static bool SavedAfter(const PersistentDictData& a, const PersistentDictData& b);

    // Set by a reset: until the scene reloads nothing is copied back over the store.
    bool preventSaving = false;

    // Shown by a paying time check. Child 0 is the panel: its child 2 the time
    // away, child 3 the amount, child 4 the row of six battery images.
    engine::Ref<engine::GameObject> welcomeBackScreen;

    float timeCheckCountdown = 0.01f;  // seconds of frame time until the next time check
    float saveCountdown = 5.0f;        // seconds of frame time until the next save

    // Copies money (as decimal text), the research, slot and crafting lists and
    // "have_save" = 1 into the store and writes the file.
    void SaveData();
    // Copies the balance into the store without writing the file. Once the
    // game has loaded, the wallet calls it at every payment and purchase, so
    // whatever writes the file next (the purchase itself, the free-gold
    // timer) carries the money of that moment with what it bought. A pending
    // reset is never undone by it.
    void RecordMoney();
    // Hands the saved lists and money to the managers; lists shorter than the
    // managers' are filled up, and values the game never writes (levels out of
    // range, too many slots, negative money or gold, a tutorial step past the
    // last) are repaired with one warning.
    void LoadData();

    // --- offline progress ---
    // Catches up crafting, free gold and the ad boost with the time since the
    // clock mark, pays the time away up to the idle cap, and moves the mark.
    void CheckTimeDifference();
    // Money of `seconds` at the rig's rate without the energy multiplier.
    engine::BigInt CalculateOfflineIncome(int seconds) const;
    void DismissWelcomeBackScreen();
    // Asks for a rewarded ad that pays the last offline income again.
    void DoubleWelcomeBackReward();
    void DoubleRewardAdWatched();

    // --- resets ---
    // The reset of the clock-rollback screen: money, research and every slot.
    void CheatPunishResetData();
    // A new game: everything but the preferences.
    void DebugResetAllData();

    // --- the debug panel ---
    void DebugDoubleMoney();
    void Debug1000Gold();
    // Moves the clock mark 10 hours back, so the next check sees 10 more hours away.
    void DebugSkipHours();

    void Awake() override;
    void Start() override;
    void Update() override;
    // Losing focus, going to the background and quitting each save at once.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool loaded_ = false;     // Start has loaded the game or begun a new one
    bool leftSaved_ = false;  // saved on leaving, and no frame has run since
    void SaveOnLeaving();
    void CopyMoney();
    void ShowWelcomeBack(int seconds, int cap, const engine::BigInt& income);
    // The four level lists and money go; what else goes differs between the resets.
    void ResetProgress();
    void ReloadAfterReset();
};
