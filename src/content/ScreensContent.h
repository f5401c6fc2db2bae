#pragma once

namespace engine {
class GameObject;
}
class UIManager;

// The game's screens on a portrait phone (reference 1080 x 2340), wired into
// `ui`. Builds the root "Canvas" (with its scaler) and, under it:
//
//   Canvas/Screens/Home                  the room's overlay: EnergyButton (child 0
//                                        its rings, child 1 the face, child 2 the
//                                        battery), Multiplier, BoostButton with
//                                        its bar, FreeGoldButton
//   Canvas/Screens/Crafting              the Crafting tab (craftingButtons)
//   Canvas/Screens/Crafting/SlotButtons  parent for the crafting slot buttons
//   Canvas/Screens/Crafting/Panel        parent for the selected slot's panel
//   Canvas/Screens/Upgrade               the Upgrade tab; its sub-tabs Research,
//                                        GPU, PowerSupply and Cooling each have a
//                                        TopButtons row (buttons Research, GPU,
//                                        PowerSupply, Cooling) and a List: the
//                                        parent for that sub-tab's entries, e.g.
//                                        Canvas/Screens/Upgrade/GPU/List
//   Canvas/Screens/Upgrade/Screens       parent for the equipment upgrade screens
//   Canvas/Screens/Shop                  the Shop tab: Pages (buttons Normal,
//                                        Prestige), Normal/Scroll/Viewport/Content
//                                        (the shop's scroll view; content goes in
//                                        Content) and Prestige/Content
//   Canvas/BottomBar                     tabs Home, Crafting, Upgrade, Shop, each
//                                        with Icon and Label; dots Crafting/RedDot,
//                                        Upgrade/GreenDot, Upgrade/RedDot
//   Canvas/Popups                        CraftFull, Usage, Boost and FreeGold, each
//                                        a dim cover whose child 0 is the panel
//                                        (buttons Panel/Close, Panel/Watch)
//   Canvas/Loading                       the loading cover, last so it is on top
//
// The watch buttons of Boost and FreeGold carry an AdButtonReadyToggle.
// The event system, the room and the managers are the caller's.
engine::GameObject* BuildScreens(UIManager* ui);

// "AdPlaying" under `parent`: an AdPlayingPanel whose "Cover" hides the whole
// screen while the desktop's stand-in ad plays, with "Cover/Countdown" the
// seconds left. Build it over everything the player could tap.
engine::GameObject* BuildAdPlayingPanel(engine::GameObject* parent);
