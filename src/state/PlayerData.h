#pragma once
#include "platform/scene/Component.h"

// Carries the game state between runs: loads it into the managers at start
// and copies it into the store.
class PlayerData : public engine::Behaviour<PlayerData> {
public:
    static PlayerData* instance;
    static constexpr int START_GOLD = 100;

    // Set by a reset: until the scene reloads nothing is copied back over the store.
    bool preventSaving = false;

    // Copies money (as decimal text), the research, slot and crafting lists and
    // "have_save" = 1 into the store and writes the file.
    void SaveData();

    void Awake() override;
    void OnDestroy() override;
};
