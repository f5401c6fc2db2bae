#pragma once

// The game's one scene as it ships: every manager on its object, the event
// system, the room, the screens and the templates, wired together. The app
// and the end-to-end tests load it; a scene reload builds it again, keeping
// the store and the ad service, which live on root objects of their own.
void BuildGameScene();
