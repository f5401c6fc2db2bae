/*
 * Resolves a hit to its object through the collider reference, tested at each call.
 */
#include "platform/render/RaycastHit.h"

#include "platform/render/Collider.h"
#include "platform/scene/GameObject.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
