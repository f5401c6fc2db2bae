/*
 * Converts a card's catalogue figures to double on each call, so edited figures count at once and
 * loops repeat the conversion.
 */
#include "economy/GPUType.h"

#include "economy/CatalogueNumber.h"

double GPUType::GetMoneyPerSecond() const { return CatalogueNumber::ToDouble(moneyPerSecond); }
double GPUType::GetPowerUsage() const { return CatalogueNumber::ToDouble(powerUsage); }
double GPUType::GetHeatingGenerated() const { return CatalogueNumber::ToDouble(heatingGenerated); }
