#pragma once
#include <array>
#include <stdexcept>
#include <string>

#include "crafting/CraftingManager.h"
#include "platform/scene/GameObject.h"

// Where the parts of a slot card and of an upgrade entry sit. The rig finds
// them in every clone by position among the children, so the content builds
// its templates to these positions and checks them when it builds, and the
// tests address the parts through them.

// A path down the children of an object: child steps[0] of the root, then
// child steps[1] of that, and so on.
struct ChildPath {
    std::array<int, 3> steps{};
    int depth = 0;

    constexpr ChildPath() = default;
    constexpr explicit ChildPath(int child) : steps{child, 0, 0}, depth(1) {}
    // The path one level further down, to `child` of this one.
    constexpr ChildPath operator/(int child) const {
        if (depth == static_cast<int>(steps.size())) throw std::logic_error("a child path of more than three steps");
        ChildPath p = *this;
        p.steps[static_cast<std::size_t>(p.depth++)] = child;
        return p;
    }
    constexpr bool operator==(const ChildPath&) const = default;

    // The object at the path below `root`, or null where a step is missing.
    engine::GameObject* In(const engine::GameObject* root) const {
        if (!root || depth == 0) return nullptr;
        engine::GameObject* o = root->GetChild(steps[0]);
        for (int i = 1; i < depth && o; ++i) o = o->GetChild(steps[static_cast<std::size_t>(i)]);
        return o;
    }
    // "0/8", for messages.
    std::string ToString() const {
        std::string text;
        for (int i = 0; i < depth; ++i) text += (i ? "/" : "") + std::to_string(steps[static_cast<std::size_t>(i)]);
        return text;
    }
};

namespace equipment_layout {

using Kind = CraftingManager::CraftingEquipment;

// A card shows three stats, a power supply and a cooler two.
constexpr int StatCount(Kind kind) { return kind == Kind::GPU ? 3 : 2; }
// Stat s's label; the picture in front of it is the child just before.
constexpr int StatChild(int s) { return 3 + 2 * s; }
// The button after the last stat: 8 on a card's list, 6 on the others.
constexpr int ButtonChild(Kind kind) { return StatChild(StatCount(kind) - 1) + 1; }

// A slot card: its owned view and its empty view, shown one at a time.
struct SlotCard {
    ChildPath ownedView, emptyView;
    ChildPath icon, name;
    std::array<ChildPath, 3> stats;  // the first StatCount(kind) are used
    // The state button: its face takes the state colour, its label says what a tap does.
    ChildPath stateButton, stateLabel, stateDot;
    // The empty view's button, which opens the slot's upgrade screen.
    ChildPath emptyButton, emptyDot;
};

constexpr SlotCard SlotCardOf(Kind kind) {
    const ChildPath owned(0), empty(1);
    SlotCard c;
    c.ownedView = owned;
    c.emptyView = empty;
    c.icon = owned / 0;
    c.name = owned / 1;
    for (int s = 0; s < 3; ++s) c.stats[static_cast<std::size_t>(s)] = owned / StatChild(s);
    c.stateButton = owned / ButtonChild(kind);
    c.stateLabel = c.stateButton / 0;
    c.stateDot = c.stateButton / 1;
    c.emptyButton = empty / 1;
    c.emptyDot = c.emptyButton / 1;
    return c;
}

// An upgrade entry, one per catalogue entry of its kind.
struct UpgradeEntry {
    ChildPath icon, name;
    std::array<ChildPath, 3> stats;  // the first StatCount(kind) are used
    ChildPath buyButton, priceLabel, timeLabel;
    // Shown while the entry can't be bought before the one above it: a lock
    // on the buy button and the reason under the stats.
    ChildPath lock, lockIcon, lockReason;
};

constexpr UpgradeEntry UpgradeEntryOf(Kind kind) {
    UpgradeEntry e;
    e.icon = ChildPath(0);
    e.name = ChildPath(1);
    for (int s = 0; s < 3; ++s) e.stats[static_cast<std::size_t>(s)] = ChildPath(StatChild(s));
    e.buyButton = ChildPath(ButtonChild(kind));
    e.priceLabel = e.buyButton / 0;
    e.timeLabel = e.buyButton / 1;
    e.lock = ChildPath(ButtonChild(kind) + 1);
    e.lockIcon = e.lock / 0;
    e.lockReason = e.lock / 1;
    return e;
}

}  // namespace equipment_layout
