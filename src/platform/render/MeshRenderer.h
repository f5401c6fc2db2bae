#pragma once
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

// Draws `mesh` with `material` at its object's LocalToWorld matrix. Drawn
// while the component is enabled, its object active in the hierarchy and a
// mesh is set. Cloning copies the material and shares the mesh.
class MeshRenderer : public Behaviour<MeshRenderer> {
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;

    bool IsVisible() const { return mesh && isActiveAndEnabled(); }
};

}  // namespace engine
