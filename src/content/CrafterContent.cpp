/*
 * Builds the crafting tab's widgets and a station's robot arms in code, and stores pointers to the
 * parts on CraftingManager and ArmAnimator. Parts are looked up by child index and joints by name,
 * so the order in which children are created and the names they get must stay in step with those
 * lookups. The slot buttons are clones of one hidden template, while the craft panel is built once
 * with its three parts hidden. The arms share one set of clips, whose track paths have to match
 * the joint hierarchy built for each arm.
 */
#include "content/CrafterContent.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/UiKit.h"
#include "crafting/ArmAnimator.h"
#include "crafting/CraftingButton.h"
#include "crafting/CraftingManager.h"
#include "platform/gui/Color.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Animator.h"
#include "platform/render/ModelBuilder.h"
#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Text;

namespace {

using panel_kit::Box;
using panel_kit::Caption;
using panel_kit::Card;
using panel_kit::Fill;

const Color kSlotFace = Color::FromBytes(58, 112, 176);
const Color kSlotBase = Color::FromBytes(30, 52, 86);
const Color kRunning{0.8f, 0.5f, 0.2f, 1.0f};
const Color kCollect = Color::FromBytes(72, 170, 80);

// A bar's fill: over the whole bar, scaled from its left edge.
GameObject* BarFill(GameObject* bar, Color color) {
    GameObject* fill = Fill("Fill", bar);
    RectTransform::Of(fill)->pivot = {0.0f, 0.5f};
    panel_kit::Panel(fill, color)->raycastTarget = false;
    return fill;
}

// A plain bar track of `size` whose fill is its child 0.
GameObject* Bar(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    GameObject* bar = Box(name, parent, position, size);
    panel_kit::Panel(bar, panel_kit::kCardInset);
    // The fill goes in before a caller can add anything else to the bar, because both builders
    // fetch it with GetChild(0).
    BarFill(bar, kRunning);
    return bar;
}

GameObject* BuildSlotButtonTemplate(GameObject* parent) {
    constexpr glm::vec2 kFace{170.0f, 150.0f};
    GameObject* root = Box("SlotButton", parent, {0.0f, 0.0f}, {180.0f, 200.0f});
    panel_kit::Panel(root, Color::clear());  // the whole button takes the touch, face or base
    auto* button = root->AddComponent<CraftingButton>();
    button->normalColor = kSlotFace;

    Card(Box("Base", root, {0.0f, -15.0f}, kFace), kSlotBase);
    GameObject* face = Box("Face", root, {0.0f, CraftingButton::RAISED_HEIGHT}, kFace);
    button->colorImage = Card(face, kSlotFace);
    Caption(Box("Number", face, {0.0f, 15.0f}, {120.0f, 90.0f}), "", 64, Color::white(), engine::FontStyle::Bold,
            panel_kit::Words::AsGiven);
    // Created after the number so that it becomes child 1 of the face. It spans y -60 to -40,
    // below the number's box (-30 to 60) and inside the face, which ends at -75.
    GameObject* bar = Bar("Bar", face, {0.0f, -50.0f}, {136.0f, 20.0f});
    button->craftingBarBackground = bar;
    button->craftingBar = bar->GetChild(0);
    // Left inactive so that the template itself never shows and a clone can be given its index
    // before it is switched on.
    root->SetActive(false);
    return root;
}

}  // namespace

void BuildCraftingSlotButtons(GameObject* parent, CraftingManager* crafter) {
    const GameObject* slotTemplate = BuildSlotButtonTemplate(parent);
    for (int i = 0; i < CraftingManager::CRAFTING_SLOTS; ++i) {
        GameObject* slot = engine::Instantiate(slotTemplate, parent);
        slot->name = "Slot" + std::to_string(i);
        // The centre of slot i when the row is cut into equal parts: with five slots, 0.1, 0.3,
        // 0.5, 0.7 and 0.9 of the width. Both anchors get the same point, so the button follows
        // the row's width but keeps its own size.
        const float across = (static_cast<float>(i) + 0.5f) / CraftingManager::CRAFTING_SLOTS;
        RectTransform::Of(slot)->SetAnchors({across, 0.5f}, {across, 0.5f});
        slot->ChildAt("1/0")->GetComponent<Text>()->text = std::to_string(i + 1);
        auto* button = slot->GetComponent<CraftingButton>();
        // The index counts from 0 while the number on the face counts from 1. It is set before
        // SetActive, so the button is never active with the template's index.
        button->craftingIndex = i;
        slot->SetActive(true);
        // Without a crafter the buttons are still built, just not registered. Appending matches
        // craftingButtons[i] to slot i only if the list was empty before the loop.
        if (crafter) crafter->craftingButtons.emplace_back(button);
    }
}

void BuildCraftPanel(GameObject* parent, CraftingManager* crafter) {
    // The click handlers outlive this call, so they capture this reference by value and test it on
    // each click; with a null crafter the buttons do nothing.
    const Ref<CraftingManager> owner(crafter);

    GameObject* progress = Bar("Progress", parent, {0.0f, 70.0f}, {900.0f, 80.0f});
    Text* timeText = Caption(Box("TimeLeft", progress, {0.0f, 0.0f}, {860.0f, 70.0f}), "", 44, Color::white(),
                             engine::FontStyle::Bold, panel_kit::Words::AsGiven);
    GameObject* rush = panel_kit::PillButton("Rush", progress, {0.0f, -130.0f}, {520.0f, 120.0f}, "Finish now",
                                             panel_kit::kGoldDeep, [owner] {
                                                 if (owner) owner->GemRushCraft();
                                             });
    // The caption on the left, then the price and a coin.
    RectTransform::Of(rush->GetChild(0))->sizeDelta = {300.0f, 100.0f};
    // The button reaches from x -260 to 260. The caption now covers -240 to 60 and the price box
    // 65 to 175, which leaves the right end for the coin.
    rush->GetChild(0)->transform.localPosition = {-90.0f, 0.0f, 0.0f};
    Text* price = Caption(Box("Price", rush, {120.0f, 0.0f}, {110.0f, 90.0f}), "", 52, Color::white(),
                          engine::FontStyle::Bold, panel_kit::Words::AsGiven, engine::TextAnchor::MiddleRight);
    panel_kit::Coin(rush, {212.0f, 0.0f}, 56.0f);

    GameObject* collect =
        panel_kit::PillButton("Collect", parent, {0.0f, 20.0f}, {520.0f, 140.0f}, "Collect", kCollect, [owner] {
            if (owner) owner->CollectCraft();
        });
    // Shares its position with the collect button, so the two must not be shown together.
    // UIManager::instance is read at click time and need not exist while the panel is built.
    GameObject* find = panel_kit::PillButton("Find", parent, {0.0f, 20.0f}, {520.0f, 140.0f}, "Buy equipment",
                                             panel_kit::kAction, [] {
                                                 if (UIManager::instance)
                                                     UIManager::instance->SwitchTab(UIManager::BottomTab::Upgrade);
                                             });

    // Hidden before the null check, so the parts start hidden even when there is no crafter to
    // wire them to.
    for (GameObject* part : {progress, collect, find}) part->SetActive(false);
    if (!crafter) return;
    crafter->craftingBarBackground = progress;
    crafter->craftingBar = progress->GetChild(0);
    crafter->craftingTimeText = timeText;
    crafter->gemRushText = price;
    crafter->collectCraftButton = collect;
    crafter->findCraftButton = find;
}

namespace {

// Arm proportions in station units. Models stand on a station at a tenth of
// their own size: about 1.6 of these units tall and up to 5 wide (along x).
constexpr float kUnit = 0.1f;
constexpr glm::vec2 kCorner{3.0f * kUnit, 2.0f * kUnit};  // clear of the widest card
constexpr float kUpper = 1.6f * kUnit;
constexpr float kFore = 1.3f * kUnit;
constexpr float kStroke = 1.2f;  // seconds for one working stroke

glm::quat Pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f)); }
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

// `path` is made of object names below the arm that carries the Animator, so renaming a joint
// group in BuildArm means changing the tracks too.
engine::TransformTrack Joint(const std::string& path, std::vector<engine::Keyframe<glm::quat>> keys) {
    engine::TransformTrack track;
    track.path = path;
    track.rotation = std::move(keys);
    return track;
}

// A working stroke: the shoulder swings in over the model and back while
// turning a little, the elbow bends and reaches. `phase` 0 starts drawn
// back, 0.5 starts reaching in.
std::shared_ptr<engine::AnimationClip> Stroke(const std::string& name, float phase) {
    const float half = kStroke * 0.5f;
    // The right-hand factor applies first: the arm leans by the pitch, then turns about the
    // vertical. Shoulder and elbow pitches add up to 75 degrees drawn back and 73 reaching, so the
    // forearm keeps nearly the same slant while its end moves from about 0.14 to 0.22 out from the
    // foot, short of the centre at 0.36.
    const glm::quat shoulderBack = Yaw(-12.0f) * Pitch(5.0f), shoulderIn = Yaw(12.0f) * Pitch(38.0f);
    const glm::quat elbowBent = Pitch(70.0f), elbowReach = Pitch(35.0f);
    const bool reachFirst = phase >= 0.5f;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->loop = true;
    auto keys = [&](glm::quat a, glm::quat b) {
        // `phase` only picks which pose comes first; 0.3 gives the same clip as 0. The keys fall
        // at 0, 0.6 and 1.2 seconds, and the last repeats the first so that the loop closes
        // without a jump.
        if (reachFirst) std::swap(a, b);
        return std::vector<engine::Keyframe<glm::quat>>{{0.0f, a}, {half, b}, {kStroke, a}};
    };
    clip->tracks.push_back(Joint("Shoulder", keys(shoulderBack, shoulderIn)));
    clip->tracks.push_back(Joint("Shoulder/Elbow", keys(elbowBent, elbowReach)));
    return clip;
}

// The arms' states, shared by every arm of every station.
std::shared_ptr<const engine::AnimatorController> ArmController() {
    // Built on the first call and kept for the rest of the program. It is shared as const, since a
    // change would reach every arm.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto idle = std::make_shared<engine::AnimationClip>();
        idle->name = "Idle";
        idle->loop = true;
        // A single key holds the joint still: the shoulder leans away from the model and the elbow
        // folds past a right angle.
        idle->tracks.push_back(Joint("Shoulder", {{0.0f, Pitch(-15.0f)}}));
        idle->tracks.push_back(Joint("Shoulder/Elbow", {{0.0f, Pitch(95.0f)}}));
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {{"Idle", idle, false},
                     {"Arm1", Stroke("Arm1", 0.0f), false},
                     {"Arm2", Stroke("Arm2", 0.5f), false}};
        c->transitions = {{"Idle", "Idle"}, {"Arm1", "Arm1"}, {"Arm2", "Arm2"}};
        c->defaultState = "Idle";
        return c;
    }();
    return controller;
}

// One arm at `corner` of the station, facing its centre: a foot, the
// shoulder joint with the upper arm, the elbow joint with the forearm and a
// glowing tool tip. Its local +Z points at the model, so a positive pitch
// leans the arm in.
engine::Animator* BuildArm(GameObject* arms, const std::string& name, glm::vec2 corner) {
    const Color steel = Color::FromBytes(150, 158, 172), joint = Color::FromBytes(232, 160, 40);
    engine::Material steelSurface, jointSurface, tipSurface;
    steelSurface.color = steel;
    jointSurface.color = joint;
    tipSurface.color = Color::FromBytes(120, 220, 255);
    tipSurface.emissionColor = Color::FromBytes(80, 170, 230);

    engine::ModelBuilder mb(arms);
    // The y of `corner` is the station's z. For the corner (-0.3, -0.2) this is atan2(0.3, 0.2),
    // about 56 degrees, which turns +Z to (0.83, 0.55), straight at the centre.
    const float facing = glm::degrees(std::atan2(-corner.x, -corner.y));
    GameObject* arm = mb.Group(name, {corner.x, 0.0f, corner.y}, {0.0f, facing, 0.0f});
    mb.Cylinder("Foot", steelSurface, {0.0f, 0.1f * kUnit, 0.0f}, 0.35f * kUnit, 0.2f * kUnit, glm::vec3(0.0f), arm);
    GameObject* shoulder = mb.Group("Shoulder", {0.0f, 0.25f * kUnit, 0.0f}, glm::vec3(0.0f), arm);
    // Turned 90 degrees about z so that the cylinder lies along x, the axis the joint pitches
    // about.
    mb.Cylinder("Joint", jointSurface, glm::vec3(0.0f), 0.2f * kUnit, 0.3f * kUnit, {0.0f, 0.0f, 90.0f}, shoulder);
    // Centred half its length up, so its lower end sits on the joint and the box swings about that
    // end. The forearm is placed the same way, and the elbow sits at the upper arm's far end to be
    // carried along.
    mb.Box("Upper", steelSurface, {0.0f, kUpper * 0.5f, 0.0f}, {0.2f * kUnit, kUpper, 0.2f * kUnit}, glm::vec3(0.0f),
           shoulder);
    GameObject* elbow = mb.Group("Elbow", {0.0f, kUpper, 0.0f}, glm::vec3(0.0f), shoulder);
    mb.Cylinder("Joint", jointSurface, glm::vec3(0.0f), 0.16f * kUnit, 0.26f * kUnit, {0.0f, 0.0f, 90.0f}, elbow);
    mb.Box("Fore", steelSurface, {0.0f, kFore * 0.5f, 0.0f}, {0.15f * kUnit, kFore, 0.15f * kUnit}, glm::vec3(0.0f),
           elbow);
    mb.Cylinder("Tip", tipSurface, {0.0f, kFore, 0.0f}, 0.06f * kUnit, 0.18f * kUnit, glm::vec3(0.0f), elbow);

    // The Animator belongs on the arm itself, the parent of "Shoulder", because the track paths
    // start there.
    auto* animator = arm->AddComponent<engine::Animator>();
    animator->controller = ArmController();
    return animator;
}

}  // namespace

ArmAnimator* BuildCrafterArms(GameObject* station) {
    GameObject* arms = GameObject::Create("Arms", station);
    auto* set = arms->AddComponent<ArmAnimator>();
    // The arms are numbered around the rectangle, so arm1 and arm3 stand diagonally opposite, as
    // do arm2 and arm4.
    set->arm1 = BuildArm(arms, "Arm1", {-kCorner.x, -kCorner.y});
    set->arm2 = BuildArm(arms, "Arm2", {kCorner.x, -kCorner.y});
    set->arm3 = BuildArm(arms, "Arm3", {kCorner.x, kCorner.y});
    set->arm4 = BuildArm(arms, "Arm4", {-kCorner.x, kCorner.y});
    return set;
}
