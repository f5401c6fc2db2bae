#pragma once
#include "crafting/CraftingManager.h"

namespace engine {
class GameObject;
}

// The templates of the Upgrade tab's equipment lists, laid out with the child
// positions the rig fills in. The rig clones them when it is created.

// The hidden slot card template of a kind, appended to `cardParent` (a list's
// content with a vertical layout), which must be empty: the template is child 0.
// Child 0 is the owned view: 0 icon, 1 name, then stat icons and labels
// (labels at 3 and 5, a card's third at 7) and the state button (8 on a card,
// 6 on a supply or cooler) whose child 0 is its label. Child 1 is the empty
// view, whose child 1 is its buy button. Each button carries one of the two dots.
engine::GameObject* BuildSlotCardTemplate(engine::GameObject* cardParent, CraftingManager::CraftingEquipment kind);

// A kind's upgrade screen, hidden, appended to `parent` (an element of a
// canvas that it covers): a panel with a close button and a scroll view whose
// content is `entryParent`, holding the entry template at child 0 (icon 0,
// name 1, stat labels 3, 5 and a card's 7, the buy button 8 or 6 with its
// price label at child 0 and crafting time at child 1).
struct UpgradeScreenParts {
    engine::GameObject* screen = nullptr;
    engine::GameObject* entryParent = nullptr;
};
UpgradeScreenParts BuildUpgradeScreen(engine::GameObject* parent, CraftingManager::CraftingEquipment kind);
