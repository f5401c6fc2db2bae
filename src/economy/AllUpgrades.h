#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CoolingType.h"
#include "economy/GPUType.h"
#include "economy/PowerSupplyType.h"
#include "economy/UpgradeType.h"
#include "platform/scene/GameObject.h"

// The equipment and research catalogue, the one asset both the rig and the
// research list read. Loaded from the text resource "catalogue" and checked
// as it is read, so a broken file stops the start with one clear error
// instead of a crash somewhere in play.
class AllUpgrades {
public:
    // "catalogue: gpuTypes[3].moneyPerSecond: not a number".
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    std::vector<GPUType> gpuTypes;  // entry k is what level k+1 holds
    std::vector<PowerSupplyType> powerSupplyTypes;
    std::vector<CoolingType> coolingTypes;
    std::string batteryPrefabId;                    // identity of the battery model
    engine::Ref<engine::GameObject> batteryPrefab;  // the battery model, set with the scene
    std::vector<int> upgradesPerTier;               // entry j: research levels that open tier j+1
    std::vector<UpgradeType> upgrades;              // research entries in display order

    // The catalogue in `json`; throws Error naming the entry and field at fault.
    static std::shared_ptr<AllUpgrades> FromJson(std::string_view json);
    // The packaged catalogue; throws Error when it is missing or broken.
    static std::shared_ptr<AllUpgrades> Load();
};
