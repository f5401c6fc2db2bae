#pragma once
#include "crafting/CraftingManager.h"

namespace engine {
class GameObject;
}

// The templates of the Upgrade tab's equipment lists, laid out with the child
// positions the rig fills in. The rig clones them when it is created.

// Both templates put their parts where economy/EquipmentLayout.h says, and
// stop the build with the part's name when one is not there.

// The hidden slot card template of a kind, appended to `cardParent` (a list's
// content with a vertical layout), which must be empty: the template is child 0.
// Each of its two buttons carries one of the two dots.
engine::GameObject* BuildSlotCardTemplate(engine::GameObject* cardParent, CraftingManager::CraftingEquipment kind);

// A kind's upgrade screen, hidden, appended to `parent` (an element of a
// canvas that it covers): a panel with a close button and a scroll view whose
// content is `entryParent`, holding the entry template at child 0.
struct UpgradeScreenParts {
    engine::GameObject* screen = nullptr;
    engine::GameObject* entryParent = nullptr;
};
UpgradeScreenParts BuildUpgradeScreen(engine::GameObject* parent, CraftingManager::CraftingEquipment kind);
