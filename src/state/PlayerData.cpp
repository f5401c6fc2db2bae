#include "state/PlayerData.h"

#include "crafting/CraftingManager.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "store/PersistentDict.h"

PlayerData* PlayerData::instance = nullptr;

void PlayerData::Awake() { instance = this; }

void PlayerData::OnDestroy() {
    if (instance == this) instance = nullptr;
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
