#pragma once

namespace engine {
class GameObject;
}
class ArmAnimator;
class CraftingManager;

// The crafter's parts of the scene, wired into `crafter`.

// The five crafting slot buttons, spread evenly across `parent` (the Crafting
// tab's slot button row). Child 0 of `parent` is the hidden slot button
// template; slot i is its clone at child i + 1, set as
// crafter->craftingButtons[i]. A button: child 0 the base, child 1 the face
// that rises and sinks (its colour image), with the slot number at 1/0 and
// the small bar at 1/1, whose fill is 1/1/0.
void BuildCraftingSlotButtons(engine::GameObject* parent, CraftingManager* crafter);

// The selected slot's panel, built into `parent` (shown with the Crafting
// tab), its three parts hidden until CraftingUpdate shows one of them:
//   child 0  the large bar (craftingBarBackground): its fill at 0/0
//            (craftingBar), the time left at 0/1 (craftingTimeText) and the
//            rush button at 0/2 (GemRushCraft) with its price at 0/2/1
//            (gemRushText)
//   child 1  the collect button (collectCraftButton, CollectCraft)
//   child 2  the find button (findCraftButton): opens the Upgrade tab
void BuildCraftPanel(engine::GameObject* parent, CraftingManager* crafter);

// One station's four robot arms, built under `station` in a group "Arms"
// that carries the returned ArmAnimator (for crafter->premiumArmAnimators).
// The arms stand on the station's floor (y = 0) at the corners of a rectangle
// around its origin, where the anchor seats the model, and reach over it;
// they are sized for models seated at a tenth of their size. Each arm is an
// Animator with the states "Idle" (at rest, the default), "Arm1" and "Arm2"
// (the working stroke, half a stroke apart), entered by the triggers of the
// same names.
ArmAnimator* BuildCrafterArms(engine::GameObject* station);
