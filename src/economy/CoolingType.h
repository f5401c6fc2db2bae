#pragma once
#include <string>

#include "economy/EquipmentType.h"

// A cooler of the catalogue. Stats are text, read anew at every use.
class CoolingType : public EquipmentType {
public:
    std::string coolingName;      // English display name, a translation key
    std::string coolingProvided;  // heat one cooler removes
    std::string powerUsage;       // power one cooler draws

    double GetCoolingProvided() const;
    double GetPowerUsage() const;
};
