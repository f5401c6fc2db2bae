/*
 * Builds an object tree part by part. Add and Group create a child, under the root unless a parent
 * is given, and set its local pose through Pose. Box and Cylinder go through Add with a shared
 * mesh and express their dimensions as scale. The returned objects can be passed as the parent of
 * later parts.
 */
#include "platform/render/ModelBuilder.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace engine {
namespace {
// Hands the object back so that callers can create, pose and return in one expression.
GameObject* Pose(GameObject* o, const glm::vec3& position, const glm::vec3& euler, const glm::vec3& scale) {
    o->transform.localPosition = position;
    o->transform.SetLocalEulerAngles(euler);
    o->transform.localScale = scale;
    return o;
}
}  // namespace

GameObject* ModelBuilder::Add(std::string name, std::shared_ptr<const Mesh> mesh, const Material& material,
                              const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale,
                              GameObject* parent) {
    GameObject* part = GameObject::Create(std::move(name), parent ? parent : root_);
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    // The material is copied by value, so recolouring one part later leaves the others alone,
    // though they still share its texture.
    renderer->material = material;
    return Pose(part, position, eulerDegrees, scale);
}

GameObject* ModelBuilder::Group(std::string name, const glm::vec3& position, const glm::vec3& eulerDegrees,
                                GameObject* parent) {
    // Scale stays at one, so a pivot does not itself resize the parts under it.
    return Pose(GameObject::Create(std::move(name), parent ? parent : root_), position, eulerDegrees,
                glm::vec3(1.0f));
}

GameObject* ModelBuilder::Box(std::string name, const Material& material, const glm::vec3& position,
                              const glm::vec3& size, const glm::vec3& eulerDegrees, GameObject* parent) {
    // Built on the first call and then shared by every builder, so boxes of all sizes use one
    // mesh.
    static const std::shared_ptr<const Mesh> unit = Mesh::Box();
    return Add(std::move(name), unit, material, position, eulerDegrees, size, parent);
}

GameObject* ModelBuilder::Cylinder(std::string name, const Material& material, const glm::vec3& position,
                                   float radius, float height, const glm::vec3& eulerDegrees, GameObject* parent) {
    static const std::shared_ptr<const Mesh> unit = Mesh::Cylinder();
    // The default mesh has radius 0.5 and height 1, so the scale takes the diameter: radius 0.2
    // gives 0.4 in x and z.
    return Add(std::move(name), unit, material, position, eulerDegrees,
               glm::vec3(radius * 2.0f, height, radius * 2.0f), parent);
}

}  // namespace engine
