#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

class GameObject;

// Composes a model out of meshes: every part is a child object with its own
// MeshRenderer and local pose, so a model is an ordinary object tree that
// Instantiate copies like any other, and moving parts (fans, arms) are
// objects that behaviours can turn.
class ModelBuilder {
public:
    explicit ModelBuilder(GameObject* root) : root_(root) {}
    GameObject* root() const { return root_; }

    // A part showing `mesh` under `parent` (the root when null), at a local
    // position, rotation (Euler degrees, see Transform) and scale.
    GameObject* Add(std::string name, std::shared_ptr<const Mesh> mesh, const Material& material,
                    const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                    const glm::vec3& scale = glm::vec3(1.0f), GameObject* parent = nullptr);
    // An empty pivot for parts that move together.
    GameObject* Group(std::string name, const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                      GameObject* parent = nullptr);

    // Shortcuts over one shared unit mesh each, sized by the part's scale.
    GameObject* Box(std::string name, const Material& material, const glm::vec3& position, const glm::vec3& size,
                    const glm::vec3& eulerDegrees = glm::vec3(0.0f), GameObject* parent = nullptr);
    // Axis along the part's local Y.
    GameObject* Cylinder(std::string name, const Material& material, const glm::vec3& position, float radius,
                         float height, const glm::vec3& eulerDegrees = glm::vec3(0.0f), GameObject* parent = nullptr);

private:
    GameObject* root_;
};

}  // namespace engine
