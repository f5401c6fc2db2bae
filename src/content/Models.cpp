/*
 * Builds the rig's equipment models as object trees of boxes and cylinders and hands them to the
 * upgrade catalogue as templates to copy. AttachTemplates walks the catalogue's lists, takes a
 * colour and a tier for an entry and calls the builder for its kind. A builder asks ModelRoot for
 * a root and a body, hangs the parts in the body, has Spin register the rotors, if the model has
 * fans, and ends with MakeEquipment for the identity and the anchor points. Parts are placed in
 * body space, front to -Z, with the casing centred on the origin.
 */
#include "content/Models.h"

#include <algorithm>
#include <map>
#include <vector>

#include "economy/AllUpgrades.h"
#include "economy/Equipment.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelBuilder.h"
#include "platform/scene/GameObject.h"
#include "ui/FanScript.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::ModelBuilder;

namespace {

// Serves the free helpers here, such as Fan; inside a Models member the plain name Surface finds
// the class's own static method first.
Material Surface(Color color, Color emission = Color::black()) { return Models::Surface(color, emission); }

// Every model is this tall and stands on y = -HALF_HEIGHT.
constexpr float HALF_HEIGHT = 0.8f;

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

const Color kShroud = Color::FromBytes(44, 48, 58);
const Color kFrame = Color::FromBytes(28, 30, 36);
const Color kMetal = Color::FromBytes(170, 176, 188);
const Color kBlade = Color::FromBytes(62, 66, 78);
const Color kPcb = Color::FromBytes(32, 92, 58);
const Color kGold = Color::FromBytes(214, 170, 70);

// A fan facing -Z at `at`: a dark ring behind and the rotor, which is returned
// so the model's FanScript can spin it.
GameObject* Fan(ModelBuilder& mb, GameObject* parent, const glm::vec3& at, float radius, Color hub, int blades) {
    // The ring and the rotor are siblings, so spinning the rotor leaves the ring still. The 90
    // degree turn about X lays a cylinder's axis along Z, facing the viewer.
    GameObject* fan = mb.Group("Fan", at, glm::vec3(0.0f), parent);
    mb.Cylinder("Ring", Surface(kFrame), {0.0f, 0.0f, 0.03f}, radius + 0.05f, 0.05f, {90.0f, 0.0f, 0.0f}, fan);
    GameObject* rotor = mb.Group("Rotor", {0.0f, 0.0f, -0.02f}, glm::vec3(0.0f), fan);
    mb.Cylinder("Hub", Surface(hub), {0.0f, 0.0f, -0.02f}, radius * 0.28f, 0.07f, {90.0f, 0.0f, 0.0f}, rotor);
    for (int k = 0; k < blades; ++k) {
        // Each arm turns about the hub and its vane only sits out along the arm's X: with 7 blades
        // the arms stand at 0, 51.4, 102.9 degrees and so on. A vane runs from 0.24 to 0.96 of the
        // radius, so it starts inside the hub (0.28) and ends within the ring.
        GameObject* arm = mb.Group("Blade", glm::vec3(0.0f), {0.0f, 0.0f, 360.0f * k / blades}, rotor);
        mb.Box("Vane", Surface(kBlade), {radius * 0.6f, 0.0f, 0.0f}, {radius * 0.72f, radius * 0.3f, 0.02f},
               {24.0f, 0.0f, 0.0f}, arm);
    }
    return rotor;
}

// The identity, the foot point the crafter seats the model by and the centre
// the inspector turns it about.
void MakeEquipment(GameObject* root, const std::string& id) {
    auto* equipment = root->AddComponent<Equipment>();
    equipment->uniqueEquipmentID = id;
    GameObject* foot = GameObject::Create("BottomCenter", root);
    foot->transform.localPosition = {0.0f, -HALF_HEIGHT, 0.0f};
    // The crafter turns its holder by the foot's rotation: the same face forward as in a rack.
    foot->transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // 0.1 / 2.5 = 0.04, which the crafter's factor of 2.5 turns back into 0.1.
    foot->transform.localScale = glm::vec3(Models::CRAFTER_SCALE / 2.5f);
    equipment->bottomCenter = foot;
    equipment->objectCenter = GameObject::Create("ObjectCenter", root);
}

// A model's root and the group its parts hang in. The parts are laid out
// facing -Z with their long side along X; the group turns them to face +X,
// the side the inspector's turntable shows the player, and the root turns
// them back for the racks, which place a copy with the template's own rotation.
GameObject* ModelRoot(GameObject* parent, const std::string& id, GameObject*& body) {
    // The foot and the centre are later added to the root, not the body, so the body's turn of -90
    // degrees does not reach them.
    GameObject* root = GameObject::Create(id, parent);
    root->transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    body = GameObject::Create("Body", root);
    body->transform.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    return root;
}

void Spin(GameObject* root, const std::vector<GameObject*>& rotors, float speed) {
    auto* fans = root->AddComponent<FanScript>();
    for (GameObject* r : rotors) fans->fans.emplace_back(r);
    fans->rotationSpeed = speed;
}

// Where fan i of n sits along a face `span` wide, centred on x = 0.
float FanX(int i, int n, float span) {
    // The span is cut into n equal cells and the fan takes the middle of its own: three fans on
    // 4.8 sit at -1.6, 0 and 1.6, and a single fan at 0.
    return -span / 2.0f + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
}

Color Accent(const std::string& iconName) {
    Color c = kMetal;
    // The colour is read from the first '#' to the end of the name; a name without one keeps the
    // plain metal colour.
    if (auto hash = iconName.find('#'); hash != std::string::npos) Color::TryParseHtml(iconName.substr(hash), c);
    return c;
}

}  // namespace

Material Models::Surface(Color color, Color emission) {
    Material m;
    m.color = color;
    m.emissionColor = emission;
    return m;
}

GameObject* Models::BuildGPU(GameObject* parent, const std::string& id, Color accent, int tier) {
    GameObject* body = nullptr;
    GameObject* root = ModelRoot(parent, id, body);
    ModelBuilder mb(body);
    // Tiers 0 and 1 get one fan, 2 to 6 two, and 7 upward three.
    const int fans = tier < 2 ? 1 : tier < 7 ? 2 : 3;
    // Rises from 0.25 at tier 0 to 0.9 at tier 13 and stays there, so the strip never glows
    // brighter than the accent itself.
    const float glow = 0.25f + 0.05f * static_cast<float>(std::min(tier, 13));

    mb.Box("Shroud", Surface(kShroud), glm::vec3(0.0f), {5.0f, 1.6f, 0.5f});
    mb.Box("Backplate", Surface(Models::Scale(accent, 0.55f)), {0.0f, 0.0f, 0.28f}, {5.0f, 1.6f, 0.06f});
    // Slightly wider and deeper than the shroud, so that their faces don't share a plane and
    // flicker.
    mb.Box("Stripe", Surface(accent), {0.0f, 0.66f, -0.02f}, {5.02f, 0.14f, 0.52f});
    mb.Box("Glow", Surface(accent, Models::Scale(accent, glow)), {-0.4f, 0.79f, -0.2f}, {3.2f, 0.05f, 0.06f});
    // The board and the contacts hang below the foot point at -0.8, down to -0.98; the foot
    // follows the casing, not the lowest part.
    mb.Box("Board", Surface(kPcb), {-0.1f, -0.86f, 0.1f}, {4.6f, 0.14f, 0.3f});
    mb.Box("Contacts", Surface(kGold), {-0.4f, -0.95f, 0.1f}, {2.4f, 0.06f, 0.2f});
    mb.Box("Bracket", Surface(kMetal), {2.55f, -0.05f, 0.0f}, {0.08f, 1.8f, 0.56f});
    for (int p = 0; p < 3; ++p)
        mb.Box("Port", Surface(kFrame), {2.6f, 0.45f - 0.42f * p, 0.0f}, {0.04f, 0.22f, 0.32f});

    std::vector<GameObject*> rotors;
    // Half a fan's share of the 4.8 face less a gap, capped to fit the height. Three fans give 2.4
    // / 3 - 0.12 = 0.68, the cap itself, so one to three fans are the same size; a fourth would
    // shrink them to 0.48.
    const float radius = std::min(0.68f, 2.4f / static_cast<float>(fans) - 0.12f);
    for (int i = 0; i < fans; ++i) {
        const float x = FanX(i, fans, 4.8f);
        rotors.push_back(Fan(mb, body, {x - 0.05f, -0.05f, -0.3f}, radius, accent, 7));
    }
    Spin(root, rotors, 360.0f);
    MakeEquipment(root, id);
    return root;
}

// The cable count steps by integer division: one for tiers 0 to 2, two for 3 to 5.
GameObject* Models::BuildPowerSupply(GameObject* parent, const std::string& id, Color accent, int tier) {
    GameObject* body = nullptr;
    GameObject* root = ModelRoot(parent, id, body);
    ModelBuilder mb(body);
    const Color casing = Mix(kShroud, accent, 0.35f);
    mb.Box("Case", Surface(casing), glm::vec3(0.0f), {5.0f, 1.6f, 2.0f});
    // Each layer ends further toward -Z than the one beneath: case at -1.0, face at -1.03, label
    // at -1.05. Keep that order when moving parts, or some vanish inside others.
    mb.Box("Face", Surface(Models::Scale(casing, 0.7f)), {0.0f, 0.0f, -1.01f}, {4.8f, 1.4f, 0.04f});
    mb.Box("Label", Surface(accent), {1.2f, 0.45f, -1.04f}, {2.0f, 0.3f, 0.02f});
    // Sockets and the switch on the right, the fan grille on the left.
    mb.Box("Socket", Surface(kFrame), {1.0f, -0.25f, -1.05f}, {0.7f, 0.5f, 0.04f});
    mb.Box("Switch", Surface(Color::FromBytes(200, 40, 40)), {1.9f, -0.25f, -1.06f}, {0.3f, 0.45f, 0.06f});
    const Color led = tier >= 4 ? Color::FromBytes(255, 200, 60) : Color::FromBytes(80, 255, 120);
    // The base colour is black, so the lamp's colour comes from its emission alone.
    mb.Box("Led", Surface(Color::black(), led), {2.2f, 0.45f, -1.05f}, {0.14f, 0.14f, 0.03f});
    std::vector<GameObject*> rotors{Fan(mb, body, {-1.3f, 0.0f, -1.04f}, 0.62f, kMetal, 9)};
    // The bars hang in the body, in front of the hub, and don't turn with the rotor.
    for (int g = 0; g < 5; ++g)
        mb.Box("Grille", Surface(kMetal), {-1.3f, -0.5f + 0.25f * g, -1.12f}, {1.4f, 0.03f, 0.03f});
    // Bigger supplies carry heavier cables out of their back.
    for (int c = 0; c <= tier / 3; ++c)
        mb.Cylinder("Cable", Surface(kFrame), {-1.8f + 0.6f * c, 0.3f, 1.15f}, 0.08f, 0.4f, {90.0f, 0.0f, 0.0f});
    Spin(root, rotors, 300.0f);
    MakeEquipment(root, id);
    return root;
}

GameObject* Models::BuildCooler(GameObject* parent, const std::string& id, Color accent, int tier) {
    GameObject* body = nullptr;
    GameObject* root = ModelRoot(parent, id, body);
    ModelBuilder mb(body);
    mb.Box("Frame", Surface(Color::FromBytes(210, 218, 228)), glm::vec3(0.0f), {5.0f, 1.6f, 1.6f});
    mb.Box("Face", Surface(kFrame), {0.0f, 0.0f, -0.81f}, {4.8f, 1.42f, 0.03f});
    const int fans = tier < 3 ? 2 : 3;
    // With three fans a cell is 4.7 / 3 = 1.57 wide; the trim's radius of 0.72 keeps neighbours
    // apart.
    const float radius = fans == 2 ? 0.66f : 0.64f;
    std::vector<GameObject*> rotors;
    for (int i = 0; i < fans; ++i) {
        const float x = FanX(i, fans, 4.7f);
        // Reaches 0.03 beyond the fan's ring, which leaves a thin glowing rim.
        mb.Cylinder("Trim", Surface(accent, Models::Scale(accent, 0.35f)), {x, 0.0f, -0.83f}, radius + 0.08f, 0.02f,
                    {90.0f, 0.0f, 0.0f});
        rotors.push_back(Fan(mb, body, {x, 0.0f, -0.86f}, radius, Color::FromBytes(235, 240, 248), 9));
    }
    // Cold pipes along the top; later tiers have more of them.
    for (int p = 0; p < 2 + tier / 2; ++p)
        mb.Cylinder("Pipe", Surface(Mix(kMetal, accent, 0.5f)), {-2.0f + 0.45f * p, 0.86f, 0.0f}, 0.07f, 1.4f,
                    {90.0f, 0.0f, 0.0f});
    Spin(root, rotors, 420.0f);
    MakeEquipment(root, id);
    return root;
}

// Has no tier and no fans, hence no FanScript on its root.
GameObject* Models::BuildBattery(GameObject* parent, const std::string& id) {
    GameObject* body = nullptr;
    GameObject* root = ModelRoot(parent, id, body);
    ModelBuilder mb(body);
    const Color green = Color::FromBytes(70, 230, 110);
    mb.Box("Body", Surface(Color::FromBytes(40, 70, 110)), glm::vec3(0.0f), {2.2f, 1.6f, 1.2f});
    mb.Box("Band", Surface(Color::FromBytes(245, 196, 50)), {0.0f, 0.55f, 0.0f}, {2.24f, 0.16f, 1.24f});
    mb.Box("Window", Surface(kFrame), {0.0f, -0.15f, -0.61f}, {1.4f, 0.9f, 0.03f});
    // The four bars run from -0.575 to 0.265, inside the window's -0.6 to 0.3.
    for (int b = 0; b < 4; ++b)
        mb.Box("Charge", Surface(Color::black(), green), {0.0f, -0.5f + 0.23f * b, -0.63f}, {1.2f, 0.15f, 0.02f});
    mb.Cylinder("Plus", Surface(Color::FromBytes(220, 50, 50)), {-0.6f, 0.88f, 0.0f}, 0.16f, 0.16f);
    mb.Cylinder("Minus", Surface(kFrame), {0.6f, 0.88f, 0.0f}, 0.16f, 0.16f);
    MakeEquipment(root, id);
    return root;
}

void Models::AttachTemplates(AllUpgrades& catalogue, GameObject* templates) {
    // Shared by all three lists, so an id is built once even if it turns up in two of them.
    std::map<std::string, GameObject*> made;
    auto attach = [&](EquipmentType& entry, int tier, auto build) {
        auto [it, fresh] = made.emplace(entry.prefabId, nullptr);
        // The first entry with an id decides the model's colour and tier; later ones only point to
        // it. As the tier is the list index, reordering a list changes how its models look.
        if (fresh) it->second = build(templates, entry.prefabId, Accent(entry.iconName), tier);
        entry.prefab = it->second;
    };
    for (std::size_t i = 0; i < catalogue.gpuTypes.size(); ++i)
        attach(catalogue.gpuTypes[i], static_cast<int>(i), BuildGPU);
    for (std::size_t i = 0; i < catalogue.powerSupplyTypes.size(); ++i)
        attach(catalogue.powerSupplyTypes[i], static_cast<int>(i), BuildPowerSupply);
    for (std::size_t i = 0; i < catalogue.coolingTypes.size(); ++i)
        attach(catalogue.coolingTypes[i], static_cast<int>(i), BuildCooler);
    // BuildRoom copies this prefab onto the battery anchors and puts empty objects there if it is
    // unset, so the templates have to be attached before the room is built.
    catalogue.batteryPrefab = BuildBattery(templates, catalogue.batteryPrefabId);
}
