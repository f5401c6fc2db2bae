/*
 * Links a component to the World, which runs its lifecycle, timed calls and routines; the
 * component itself keeps its owner and state flags and passes itself along as the key.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace engine {

// Owner and lifecycle flags are not copied, so a clone starts unattached and not yet awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() { ClearHandle(); }

// Needs an owner, so it can't be used from a component's constructor.
Transform& Component::transform() const { return owner_->transform; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World& w = World::Get();
    // The flag is already stored here; without a live world and an active object, that is all that
    // changes.
    if (!w.live() || w.building() || !owner_ || !owner_->activeInHierarchy()) return;
    if (on) {
        if (!awoken_) w.Wake(RuntimeKey{}, this);
        else w.EnableComponent(RuntimeKey{}, this);
    } else {
        w.DisableComponent(RuntimeKey{}, this);
    }
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    World::Get().AddInvoke(RuntimeKey{}, this, name, delay, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { World::Get().CancelInvokes(RuntimeKey{}, this, &name); }
void Component::CancelInvoke() { World::Get().CancelInvokes(RuntimeKey{}, this, nullptr); }
bool Component::IsInvoking(const std::string& name) const {
    return World::Get().IsInvoking(RuntimeKey{}, this, name);
}

void Component::StartCoroutine(Routine routine) { World::Get().AddRoutine(RuntimeKey{}, this, std::move(routine)); }
void Component::StopAllCoroutines() { World::Get().StopRoutines(RuntimeKey{}, this); }

}  // namespace engine
