#pragma once

namespace engine {
class GameObject;
}
class CheatDetection;
class PlayerData;

// The screens of the game state, built under `parent` (an element of a canvas),
// hidden, with their buttons bound and their references set on the component.

// The welcome-back screen: child 0 the panel, whose child 2 is the time away,
// child 3 the amount, child 4 the row of six battery images, child 5 the
// dismiss button and child 6 the button that doubles the amount with an ad.
engine::GameObject* BuildWelcomeBackScreen(engine::GameObject* parent, PlayerData* player);

// The clock-rollback screen: child 0 the panel with the countdown (child 2)
// and the reset button (child 3). It covers everything under it.
engine::GameObject* BuildRollbackScreen(engine::GameObject* parent, CheatDetection* guard);

// The notice that stays up while progress cannot be saved: a holder that
// carries the SaveNotice component, its child 0 the hidden panel with the
// headline (child 0) and the reason (child 1).
engine::GameObject* BuildSaveNotice(engine::GameObject* parent);

// A developer panel with the four debug buttons: double money, 1000 gold,
// skip 10 hours, reset everything.
engine::GameObject* BuildDebugPanel(engine::GameObject* parent, PlayerData* player);
