/*
 * Converts a power supply's catalogue text into numbers through CatalogueNumber, keeping no parsed
 * copy.
 */
#include "economy/PowerSupplyType.h"

#include "economy/CatalogueNumber.h"

double PowerSupplyType::GetPowerProvided() const { return CatalogueNumber::ToDouble(powerProvided); }
double PowerSupplyType::GetHeatingGenerated() const { return CatalogueNumber::ToDouble(heatingGenerated); }
