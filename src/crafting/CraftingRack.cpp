#include "crafting/CraftingRack.h"

// The station is pure data: the room's tap handler reads craftingIndex.
