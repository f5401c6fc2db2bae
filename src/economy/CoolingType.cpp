/*
 * Parses a cooler's stat texts into doubles through CatalogueNumber at each call.
 */
#include "economy/CoolingType.h"

#include "economy/CatalogueNumber.h"

double CoolingType::GetCoolingProvided() const { return CatalogueNumber::ToDouble(coolingProvided); }
double CoolingType::GetPowerUsage() const { return CatalogueNumber::ToDouble(powerUsage); }
