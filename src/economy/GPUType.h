#pragma once
#include <string>

#include "economy/EquipmentType.h"

// A graphics card of the catalogue. Stats are text, read anew at every use.
class GPUType : public EquipmentType {
public:
    std::string gpuName;           // English display name, a translation key
    std::string moneyPerSecond;    // income of one card per second
    std::string powerUsage;        // power one card draws
    std::string heatingGenerated;  // heat one card gives off

    double GetMoneyPerSecond() const;
    double GetPowerUsage() const;
    double GetHeatingGenerated() const;
};
