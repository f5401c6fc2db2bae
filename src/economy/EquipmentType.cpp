/*
 * Parses the price text on each call and keeps no parsed copy.
 */
#include "economy/EquipmentType.h"

#include "economy/CatalogueNumber.h"

engine::BigInt EquipmentType::GetCost() const { return CatalogueNumber::ToBigInt(cost); }
