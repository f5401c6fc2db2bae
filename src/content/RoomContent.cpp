#include "content/RoomContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/CrafterContent.h"
#include "content/Models.h"
#include "crafting/CraftingRack.h"
#include "economy/AllUpgrades.h"
#include "economy/InspectionRack.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/scene/GameObject.h"
#include "ui/Sparkers.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::ModelBuilder;

namespace {

Material Surface(Color color, Color emission = Color::black()) { return Models::Surface(color, emission); }

// The room's palette: deep blue walls, a warm floor, dark racks with
// coloured headers, amber lamps.
const Color kFloor = Color::FromBytes(92, 74, 62);
const Color kRug = Color::FromBytes(120, 56, 48);
const Color kWall = Color::FromBytes(52, 66, 92);
const Color kSkirting = Color::FromBytes(34, 40, 54);
const Color kCeiling = Color::FromBytes(40, 46, 60);
const Color kRackBody = Color::FromBytes(30, 33, 40);
const Color kRackPost = Color::FromBytes(70, 76, 88);
const Color kShelf = Color::FromBytes(96, 102, 114);
const Color kLampWarm = Color::FromBytes(255, 196, 128);
const Color kLed = Color::FromBytes(80, 255, 140);

constexpr float kRoomLeft = -14.5f, kRoomRight = -2.5f, kRoomBack = 4.5f, kRoomFront = -11.5f;
constexpr float kCeilingHeight = 5.6f;

// The racks: fronts at z = -1.4, six slots from the top down. They stand on a
// raised floor and this far back, so that from the home camera all 18 slots
// show between the energy button and the free gold caption and the batteries
// on top stay under the multiplier, on the shortest screen too.
constexpr float kRackZ = -1.0f;
constexpr float kRackFloor = 0.8f;
constexpr float kRackHeight = 2.64f;
constexpr float kRackWidth = 0.98f;
constexpr float kRackX[3] = {-8.05f, -7.0f, -5.95f};
constexpr float kSlotTop = 2.22f, kSlotPitch = 0.38f;
constexpr float kSlotScale = 0.15f;
// How far behind the rack front each kind's models sit (by their depth).
constexpr float kAnchorZ[3] = {-0.33f, -0.24f, -0.27f};
constexpr float kBatteryScale = 0.13f;

// The crafter's stations, each framed by its station camera pose and all by
// the crafting overview.
// Their tops stand at different heights, so each sits just above the
// selected slot's panel in its own view.
const glm::vec3 kStations[Room::STATIONS] = {
    {-11.02f, 1.26f, -2.26f}, {-10.71f, 1.63f, -1.31f}, {-12.06f, 1.45f, -1.02f},
    {-12.16f, 1.45f, -0.09f}, {-11.40f, 2.12f, -0.03f},
};
constexpr float kStationYaw = -36.0f;

GameObject* Lamp(GameObject* parent, const std::string& name, glm::vec3 at, Color color, float intensity,
                 float range) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.localPosition = at;
    auto* light = o->AddComponent<engine::Light>();
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return o;
}

// A lamp hanging from the ceiling on a cord, with its light just under the shade.
void PendantLamp(ModelBuilder& mb, GameObject* parent, glm::vec3 at) {
    GameObject* lamp = mb.Group("Pendant", at, glm::vec3(0.0f), parent);
    const float cord = kCeilingHeight - at.y;
    mb.Cylinder("Cord", Surface(kSkirting), {0.0f, cord / 2.0f, 0.0f}, 0.015f, cord, glm::vec3(0.0f), lamp);
    mb.Cylinder("Shade", Surface(Color::FromBytes(200, 120, 60)), {0.0f, 0.05f, 0.0f}, 0.28f, 0.22f, glm::vec3(0.0f),
                lamp);
    mb.Add("Bulb", engine::Mesh::Sphere(0.5f), Surface(kLampWarm, kLampWarm), {0.0f, -0.08f, 0.0f}, glm::vec3(0.0f),
           glm::vec3(0.2f), lamp);
    Lamp(lamp, "Light", {0.0f, -0.3f, 0.0f}, kLampWarm, 0.95f, 8.0f);
}

void BuildShell(GameObject* room) {
    ModelBuilder mb(room);
    const float width = kRoomRight - kRoomLeft, depth = kRoomBack - kRoomFront;
    const float cx = (kRoomLeft + kRoomRight) / 2.0f, cz = (kRoomBack + kRoomFront) / 2.0f;
    mb.Box("Floor", Surface(kFloor), {cx, -0.05f, cz}, {width, 0.1f, depth});
    for (int p = 0; p < 12; ++p)  // the boards' seams
        mb.Box("Seam", Surface(Color::FromBytes(74, 58, 50)), {kRoomLeft + 0.5f + p, 0.002f, cz},
               {0.02f, 0.01f, depth});
    mb.Box("Rug", Surface(kRug), {-7.0f, 0.01f, -6.0f}, {3.6f, 0.02f, 4.0f});
    mb.Box("RugBorder", Surface(Color::FromBytes(220, 170, 90)), {-7.0f, 0.008f, -6.0f}, {3.8f, 0.02f, 4.2f});
    mb.Box("Ceiling", Surface(kCeiling), {cx, kCeilingHeight + 0.05f, cz}, {width, 0.1f, depth});
    for (int b = 0; b < 5; ++b)  // beams
        mb.Box("Beam", Surface(Color::FromBytes(70, 54, 44)), {cx, kCeilingHeight - 0.15f, -9.0f + 3.2f * b},
               {width, 0.3f, 0.25f});
    mb.Box("LeftWall", Surface(kWall), {kRoomLeft - 0.1f, kCeilingHeight / 2.0f, cz}, {0.2f, kCeilingHeight, depth});
    mb.Box("RightWall", Surface(kWall), {kRoomRight + 0.1f, kCeilingHeight / 2.0f, cz},
           {0.2f, kCeilingHeight, depth});
    mb.Box("FrontWall", Surface(kWall), {cx, kCeilingHeight / 2.0f, kRoomFront - 0.1f},
           {width, kCeilingHeight, 0.2f});

    // The back wall, around a high window that looks out on a snowy night.
    constexpr float winLeft = -8.2f, winRight = -5.0f, winBottom = 2.9f, winTop = 4.8f;
    const float z = kRoomBack + 0.1f;
    mb.Box("BackWallLeft", Surface(kWall), {(kRoomLeft + winLeft) / 2.0f, kCeilingHeight / 2.0f, z},
           {winLeft - kRoomLeft, kCeilingHeight, 0.2f});
    mb.Box("BackWallRight", Surface(kWall), {(winRight + kRoomRight) / 2.0f, kCeilingHeight / 2.0f, z},
           {kRoomRight - winRight, kCeilingHeight, 0.2f});
    mb.Box("BackWallBelow", Surface(kWall), {(winLeft + winRight) / 2.0f, winBottom / 2.0f, z},
           {winRight - winLeft, winBottom, 0.2f});
    mb.Box("BackWallAbove", Surface(kWall), {(winLeft + winRight) / 2.0f, (winTop + kCeilingHeight) / 2.0f, z},
           {winRight - winLeft, kCeilingHeight - winTop, 0.2f});
    const Material frame = Surface(Color::FromBytes(230, 220, 200));
    const float wx = (winLeft + winRight) / 2.0f, wy = (winBottom + winTop) / 2.0f;
    mb.Box("Sill", frame, {wx, winBottom - 0.04f, z - 0.12f}, {winRight - winLeft + 0.3f, 0.08f, 0.3f});
    mb.Box("Mullion", frame, {wx, wy, z}, {0.08f, winTop - winBottom, 0.1f});
    mb.Box("Transom", frame, {wx, wy, z}, {winRight - winLeft, 0.08f, 0.1f});
    Material glass = Surface(Color(0.6f, 0.75f, 1.0f, 0.18f));
    mb.Box("Glass", glass, {wx, wy, z + 0.02f}, {winRight - winLeft, winTop - winBottom, 0.02f});
    // Outside: the night sky, snowy hills and falling snow.
    mb.Box("Sky", Surface(Color::black(), Color::FromBytes(22, 34, 70)), {wx, 4.0f, kRoomBack + 6.0f},
           {30.0f, 12.0f, 0.2f});
    mb.Box("Hills", Surface(Color::black(), Color::FromBytes(150, 170, 200)), {wx, 1.2f, kRoomBack + 5.0f},
           {30.0f, 3.8f, 0.2f}, {0.0f, 0.0f, 4.0f});
    for (int s = 0; s < 9; ++s)
        mb.Add("Star", engine::Mesh::Sphere(0.5f), Surface(Color::black(), Color::FromBytes(255, 250, 220)),
               {winLeft + 0.3f + 0.37f * s, 4.3f + 0.35f * std::sin(s * 2.3f), kRoomBack + 5.8f}, glm::vec3(0.0f),
               glm::vec3(0.05f));
    for (int e = -1; e <= 1; ++e) {
        GameObject* snow = GameObject::Create("Snow", room);
        snow->transform.localPosition = {wx + 1.1f * e, 6.2f, kRoomBack + 1.2f + 0.6f * e};
        snow->transform.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        auto* flakes = snow->AddComponent<engine::ParticleSystem>();
        flakes->emissionRate = 14.0f;
        flakes->startLifetime = 9.0f;
        flakes->startSpeed = 0.45f;
        flakes->startSize = 0.05f;
        flakes->angle = 12.0f;
        flakes->radius = 0.9f;
        flakes->startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    }
    Lamp(room, "Moonlight", {wx, 3.6f, kRoomBack - 0.6f}, Color::FromBytes(120, 150, 255), 0.7f, 6.0f);

    // Skirting, a cable tray along the ceiling and the pendant lamps.
    mb.Box("SkirtingBack", Surface(kSkirting), {cx, 0.08f, kRoomBack - 0.02f}, {width, 0.16f, 0.04f});
    mb.Box("SkirtingLeft", Surface(kSkirting), {kRoomLeft + 0.02f, 0.08f, cz}, {0.04f, 0.16f, depth});
    constexpr float tray = 5.0f, rackTop = kRackFloor + kRackHeight;
    mb.Box("CableTray", Surface(Color::FromBytes(120, 126, 138)), {-7.0f, tray, kRackZ + 0.2f}, {3.4f, 0.05f, 0.22f});
    for (int c = 0; c < 3; ++c)
        mb.Box("Cable", Surface(Color::FromBytes(40 + 60 * c, 60, 150 - 40 * c)),
               {kRackX[c] + 0.3f, (rackTop + tray) / 2.0f, kRackZ + 0.25f}, {0.04f, tray - rackTop, 0.04f});
    // The raised floor under the racks, with a lit edge and steps up to it.
    constexpr float floorFront = kRackZ - 0.7f, floorBack = kRackZ + 0.6f;
    const float floorZ = (floorFront + floorBack) / 2.0f;
    mb.Box("RackFloor", Surface(kSkirting), {-7.0f, kRackFloor / 2.0f, floorZ},
           {3.6f, kRackFloor, floorBack - floorFront});
    mb.Box("RackFloorTop", Surface(kShelf), {-7.0f, kRackFloor - 0.01f, floorZ},
           {3.64f, 0.02f, floorBack - floorFront + 0.04f});
    mb.Box("RackFloorEdge", Surface(Color::black(), kLed), {-7.0f, kRackFloor - 0.05f, floorFront - 0.011f},
           {3.5f, 0.03f, 0.01f});
    for (int step = 0; step < 3; ++step) {
        const float h = kRackFloor * static_cast<float>(step + 1) / 4.0f;
        mb.Box("Step", Surface(kRackPost), {-4.75f, h / 2.0f, floorZ + 0.3f * static_cast<float>(step) - 0.3f},
               {0.9f, h, 0.3f});
    }
    // Glowing ceiling panels over the room, a lamp over the racks and one over the crafter.
    for (int k = 0; k < 2; ++k) {
        mb.Box("CeilingPanel", Surface(kLampWarm, Models::Scale(kLampWarm, 0.8f)),
               {-7.0f, kCeilingHeight - 0.02f, -7.5f + 3.2f * k}, {1.6f, 0.04f, 0.6f});
        Lamp(room, "CeilingLight", {-7.0f, 4.2f, -7.0f + 3.2f * k}, kLampWarm, 0.75f, 8.5f);
    }
    PendantLamp(mb, room, {-7.0f, 4.3f, -0.5f});
    PendantLamp(mb, room, {-11.6f, 3.9f, -1.2f});

    // Over the crafter, on the back wall: a dashboard of the rig's load and a shelf of spare parts.
    const float wall = kRoomBack - 0.05f;
    mb.Box("Dashboard", Surface(kRackBody), {-10.6f, 2.5f, wall}, {2.6f, 1.5f, 0.06f});
    mb.Box("DashboardScreen", Surface(Color::black(), Color::FromBytes(16, 44, 52)), {-10.6f, 2.5f, wall - 0.04f},
           {2.4f, 1.3f, 0.02f});
    for (int b = 0; b < 7; ++b) {
        const float h = 0.25f + 0.12f * static_cast<float>((b * 5) % 7);
        const Color glow = b % 3 == 2 ? Color::FromBytes(255, 180, 60) : Color::FromBytes(80, 230, 140);
        mb.Box("Bar", Surface(Color::black(), glow), {-11.5f + 0.3f * b, 1.95f + h / 2.0f, wall - 0.06f},
               {0.18f, h, 0.02f});
    }
    mb.Box("Trend", Surface(Color::black(), Color::FromBytes(90, 190, 255)), {-10.6f, 3.0f, wall - 0.06f},
           {2.2f, 0.03f, 0.02f}, {0.0f, 0.0f, 8.0f});
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.7f + 0.8f * shelf;
        mb.Box("Shelf", Surface(Color::FromBytes(120, 86, 60)), {-8.8f, y, wall - 0.25f}, {1.2f, 0.05f, 0.45f});
        for (int k = 0; k < 3; ++k)
            mb.Box("Box", Surface(Color::FromBytes(150 + 30 * ((shelf + k) % 3), 110 + 20 * k, 70)),
                   {-9.2f + 0.4f * k, y + 0.17f, wall - 0.25f}, {0.3f, 0.3f - 0.05f * ((shelf + k) % 2), 0.32f});
    }

    // A little life in the corners: a plant and a desk with a glowing monitor.
    mb.Cylinder("Pot", Surface(Color::FromBytes(170, 90, 60)), {-4.5f, 0.25f, -3.6f}, 0.22f, 0.5f);
    for (int l = 0; l < 6; ++l)
        mb.Add("Leaf", engine::Mesh::Sphere(0.5f), Surface(Color::FromBytes(60, 140 + 10 * l, 70)),
               {-4.5f + 0.15f * std::cos(l * 1.05f), 0.75f + 0.08f * l, -3.6f + 0.15f * std::sin(l * 1.05f)},
               {0.0f, 30.0f * l, 20.0f}, {0.35f, 0.5f, 0.2f});
    mb.Box("Desk", Surface(Color::FromBytes(120, 86, 60)), {-4.2f, 0.75f, 1.0f}, {1.6f, 0.06f, 0.8f});
    mb.Box("DeskLegs", Surface(kSkirting), {-4.2f, 0.37f, 1.0f}, {1.5f, 0.72f, 0.7f});
    mb.Box("Monitor", Surface(kRackBody), {-4.2f, 1.1f, 1.2f}, {0.7f, 0.45f, 0.05f});
    mb.Box("Screen", Surface(Color::black(), Color::FromBytes(60, 160, 230)), {-4.2f, 1.1f, 1.17f},
           {0.64f, 0.39f, 0.01f});
}

// One rack of a kind with its six slot anchors, its header colour and its tap target.
GameObject* BuildRack(GameObject* room, int kind, Color header, std::vector<GameObject*>& anchors) {
    static const char* names[3] = {"GPURack", "PowerSupplyRack", "CoolingRack"};
    ModelBuilder mb(room);
    GameObject* rack = mb.Group(names[kind], {kRackX[kind], kRackFloor, kRackZ});
    const float hw = kRackWidth / 2.0f, hd = 0.4f;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2)
            mb.Box("Post", Surface(kRackPost), {sx * (hw - 0.03f), kRackHeight / 2.0f, sz * (hd - 0.03f)},
                   {0.06f, kRackHeight, 0.06f}, glm::vec3(0.0f), rack);
    for (int sx = -1; sx <= 1; sx += 2)
        mb.Box("Side", Surface(kRackBody), {sx * (hw - 0.01f), kRackHeight / 2.0f, 0.0f},
               {0.02f, kRackHeight, 2 * hd - 0.06f}, glm::vec3(0.0f), rack);
    mb.Box("Back", Surface(Color::FromBytes(18, 20, 26)), {0.0f, kRackHeight / 2.0f, hd - 0.02f},
           {kRackWidth - 0.04f, kRackHeight, 0.02f}, glm::vec3(0.0f), rack);
    mb.Box("Top", Surface(kRackPost), {0.0f, kRackHeight + 0.02f, 0.0f}, {kRackWidth + 0.02f, 0.06f, 2 * hd + 0.02f},
           glm::vec3(0.0f), rack);
    mb.Box("Base", Surface(kRackBody), {0.0f, 0.06f, 0.0f}, {kRackWidth + 0.02f, 0.12f, 2 * hd + 0.02f},
           glm::vec3(0.0f), rack);
    mb.Box("Header", Surface(header, Color(header.r * 0.45f, header.g * 0.45f, header.b * 0.45f)),
           {0.0f, kRackHeight - 0.08f, -hd - 0.005f}, {kRackWidth - 0.1f, 0.09f, 0.02f}, glm::vec3(0.0f), rack);
    for (int i = 0; i < Room::SLOTS; ++i) {
        const float y = kSlotTop - kSlotPitch * static_cast<float>(i);
        mb.Box("Shelf", Surface(kShelf), {0.0f, y - 0.175f, 0.0f}, {kRackWidth - 0.08f, 0.02f, 2 * hd - 0.08f},
               glm::vec3(0.0f), rack);
        mb.Box("Led", Surface(Color::black(), kLed), {hw - 0.03f, y + 0.12f, -hd - 0.01f}, {0.025f, 0.025f, 0.01f},
               glm::vec3(0.0f), rack);
        GameObject* anchor = GameObject::Create("Slot" + std::to_string(i), rack);
        anchor->transform.localPosition = {0.0f, y, kAnchorZ[kind]};
        anchor->transform.localScale = glm::vec3(kSlotScale);
        anchors.push_back(anchor);
    }
    auto* collider = rack->AddComponent<engine::BoxCollider>();
    collider->center = {0.0f, kRackHeight / 2.0f, 0.0f};
    collider->size = {kRackWidth, kRackHeight, 2 * hd};
    rack->AddComponent<InspectionRack>()->equipmentType = kind;
    return rack;
}

// The batteries stand on top of the racks, two on each; the row is one tap target.
void BuildBatteries(GameObject* room, const AllUpgrades& catalogue, Room& out) {
    GameObject* row = GameObject::Create("Batteries", room);
    row->transform.localPosition = {-7.0f, kRackFloor + kRackHeight + 0.05f, kRackZ};
    for (int i = 0; i < Room::BATTERIES; ++i) {
        GameObject* anchor = GameObject::Create("Battery" + std::to_string(i), row);
        const float x = kRackX[i / 2] - (-7.0f) + (i % 2 == 0 ? -0.24f : 0.24f);
        anchor->transform.localPosition = {x, 0.8f * kBatteryScale, -0.1f};
        anchor->transform.localScale = glm::vec3(kBatteryScale);
        out.batteryAnchors.push_back(anchor);
        GameObject* model = catalogue.batteryPrefab ? engine::Instantiate(catalogue.batteryPrefab.Get(), anchor)
                                                    : GameObject::Create("Battery", anchor);
        // The shop shows one per owned battery.
        model->SetActive(i == 0);
        out.batteryModels.push_back(model);
    }
    auto* collider = row->AddComponent<engine::BoxCollider>();
    collider->center = {0.0f, 0.15f, -0.1f};
    collider->size = {3.2f, 0.32f, 0.4f};
    row->AddComponent<InspectionRack>()->equipmentType = 3;
    out.rackColliders[3] = row;
}

void BuildCrafter(GameObject* room, Room& out) {
    GameObject* crafter = GameObject::Create("Crafter", room);
    ModelBuilder mb(crafter);
    out.crafter = crafter;
    const Color steel = Color::FromBytes(84, 90, 104);
    const Color amber = Color::FromBytes(255, 150, 50);
    mb.Box("Stripe", Surface(Color::FromBytes(240, 190, 40)), {-11.6f, 0.03f, -1.1f}, {3.2f, 0.06f, 3.6f});
    mb.Box("Platform", Surface(Color::FromBytes(58, 62, 74)), {-11.6f, 0.05f, -1.1f}, {3.0f, 0.1f, 3.4f});
    // The fabricator's body behind the stations: displays, and a pipe to each station.
    mb.Box("Body", Surface(kRackBody), {-13.0f, 1.3f, -1.1f}, {0.8f, 2.6f, 3.4f});
    mb.Box("Hood", Surface(steel), {-12.85f, 2.68f, -1.1f}, {1.1f, 0.16f, 3.6f});
    for (int s = 0; s < 3; ++s)
        mb.Box("Display", Surface(Color::black(), Color::FromBytes(40, 200 - 30 * s, 160 + 30 * s)),
               {-12.59f, 1.9f, -2.2f + 1.1f * s}, {0.02f, 0.5f, 0.9f});
    mb.Box("Vent", Surface(Color::black(), amber), {-12.59f, 0.5f, -1.1f}, {0.02f, 0.08f, 3.0f});
    for (int i = 0; i < Room::STATIONS; ++i) {
        // The station's origin is where its model stands, on top of its column;
        // it is turned a little past its camera for a three-quarter view.
        const float height = kStations[i].y;
        GameObject* station = mb.Group("Station" + std::to_string(i), kStations[i], {0.0f, kStationYaw, 0.0f});
        // The column's top stays just under the plate's, or the two fight over the same depth.
        mb.Cylinder("Column", Surface(steel), {0.0f, -height / 2.0f - 0.01f, 0.0f}, 0.26f, height, glm::vec3(0.0f),
                    station);
        mb.Cylinder("Glow", Surface(Color::black(), amber), {0.0f, -0.18f, 0.0f}, 0.27f, 0.05f, glm::vec3(0.0f),
                    station);
        mb.Cylinder("Plate", Surface(Color::FromBytes(150, 156, 170)), {0.0f, -0.015f, 0.0f}, 0.34f, 0.03f,
                    glm::vec3(0.0f), station);
        const glm::vec3 toBody =
            glm::vec3(-12.6f, 0.6f, kStations[i].z) - glm::vec3(kStations[i].x, 0.6f, kStations[i].z);
        mb.Box("Pipe", Surface(Color::FromBytes(120, 126, 138)),
               glm::vec3(kStations[i].x, 0.6f, kStations[i].z) + toBody * 0.5f, {std::abs(toBody.x), 0.08f, 0.08f});
        auto* collider = station->AddComponent<engine::BoxCollider>();
        collider->center = {0.0f, -height / 2.0f + 0.15f, 0.0f};
        collider->size = {0.8f, height + 0.3f, 0.8f};
        station->AddComponent<CraftingRack>()->craftingIndex = i;
        out.stationColliders.push_back(station);
        out.arms.push_back(BuildCrafterArms(station));
        out.craftingAnchors.push_back(GameObject::Create("Anchor" + std::to_string(i), station));
    }
}

// Sparks fly from the card rack's top corners while the energy multiplier is up.
void BuildSparks(GameObject* room, Room& out) {
    GameObject* group = GameObject::Create("Sparks", room);
    out.sparkers = group->AddComponent<Sparkers>();
    for (int side = -1; side <= 1; side += 2) {
        GameObject* o = GameObject::Create("Sparker", group);
        o->transform.localPosition = {kRackX[0] + side * 0.45f, kRackFloor + kRackHeight - 0.1f, kRackZ - 0.42f};
        o->transform.SetLocalEulerAngles({-50.0f, 180.0f + side * 30.0f, 0.0f});
        auto* sparks = o->AddComponent<engine::ParticleSystem>();
        sparks->emissionRate = 0.0f;
        sparks->startLifetime = 0.8f;
        sparks->startSpeed = 1.8f;
        sparks->startSize = 0.05f;
        sparks->startColor = Color(1.0f, 0.78f, 0.3f, 1.0f);
        sparks->gravityModifier = 0.4f;
        sparks->angle = 30.0f;
        out.sparkers->sparkers.emplace_back(sparks);
    }
}

void BuildCamera(Room& out) {
    // UIManager writes the rig's pose every frame; it starts at the home pose.
    out.cameraRig = GameObject::Create("CameraRig");
    out.cameraRig->transform.localPosition = {-7.0f, 2.05f, -9.3f};
    out.panAnchor = GameObject::Create("PanAnchor", out.cameraRig);
    GameObject* cam = GameObject::Create("Main Camera", out.panAnchor);
    out.camera = cam->AddComponent<engine::Camera>();
    out.camera->fieldOfView = 68.0f;
    out.camera->nearClipPlane = 0.1f;
    out.camera->farClipPlane = 60.0f;
    out.camera->clearColor = Color::FromBytes(14, 16, 24);

    // The inspector's depth of field, off (focal length 0) until it opens; the
    // turntable is where the inspected item stands, in front of the home camera.
    out.volume = GameObject::Create("PostProcess")->AddComponent<engine::PostProcessVolume>();
    out.volume->depthOfField.focusDistance = 1.6f;
    out.volume->depthOfField.aperture = 2.8f;
    out.volume->depthOfField.focalLength = 0.0f;
}

}  // namespace

Room BuildRoom(const AllUpgrades& catalogue) {
    Room out;
    out.root = GameObject::Create("Room");
    BuildShell(out.root);
    const Color headers[3] = {Color::FromBytes(70, 160, 255), Color::FromBytes(255, 170, 50),
                              Color::FromBytes(90, 230, 230)};
    out.rackColliders[0] = BuildRack(out.root, 0, headers[0], out.gpuAnchors);
    out.rackColliders[1] = BuildRack(out.root, 1, headers[1], out.powerSupplyAnchors);
    out.rackColliders[2] = BuildRack(out.root, 2, headers[2], out.coolingAnchors);
    BuildBatteries(out.root, catalogue, out);
    BuildCrafter(out.root, out);
    BuildSparks(out.root, out);

    // A soft key light from behind the camera and a cool glow on the rack fronts.
    GameObject* key = GameObject::Create("KeyLight", out.root);
    key->transform.SetLocalEulerAngles({35.0f, 15.0f, 0.0f});
    auto* keyLight = key->AddComponent<engine::Light>();
    keyLight->type = engine::LightType::Directional;
    keyLight->color = Color::FromBytes(255, 236, 214);
    keyLight->intensity = 0.45f;
    Lamp(out.root, "RackGlow", {-7.0f, kRackFloor + 1.3f, kRackZ - 1.2f}, Color::FromBytes(110, 170, 255), 0.45f,
         2.6f);
    // Lights the inspected item from above the camera's right shoulder.
    Lamp(out.root, "InspectLight", {-6.3f, 2.9f, -8.7f}, Color::FromBytes(255, 240, 225), 0.8f, 3.0f);

    out.turntable = GameObject::Create("Turntable", out.root);
    out.turntable->transform.localPosition = {-7.0f, 2.0f, -7.7f};
    out.turntable->transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    BuildCamera(out);
    return out;
}
