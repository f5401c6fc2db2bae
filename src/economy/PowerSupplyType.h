#pragma once
#include <string>

#include "economy/EquipmentType.h"

// A power supply of the catalogue. Stats are text, read anew at every use.
class PowerSupplyType : public EquipmentType {
public:
    std::string powerSupplyName;   // English display name, a translation key
    std::string powerProvided;     // power one supply delivers
    std::string heatingGenerated;  // heat one supply gives off

    double GetPowerProvided() const;
    double GetHeatingGenerated() const;
};
