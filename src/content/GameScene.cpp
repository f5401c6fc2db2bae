#include "content/GameScene.h"

#include <stdexcept>
#include <string>

#include "content/CrafterContent.h"
#include "content/EquipmentListContent.h"
#include "content/InspectorContent.h"
#include "content/Models.h"
#include "content/ResearchListContent.h"
#include "content/RoomContent.h"
#include "content/RoomInputContent.h"
#include "content/ScreensContent.h"
#include "content/SettingsContent.h"
#include "content/ShopContent.h"
#include "content/Sounds.h"
#include "content/StateScreensContent.h"
#include "content/TutorialContent.h"
#include "content/UiKit.h"
#include "crafting/ArmAnimator.h"
#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "services/AdmobInit.h"
#include "services/FeedbackManager.h"
#include "services/ReviewRequester.h"
#include "services/ScreenshotCapture.h"
#include "services/ShopManager.h"
#include "state/CheatDetection.h"
#include "state/PlayerData.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/CameraPanning.h"
#include "ui/CrafterFraming.h"
#include "ui/LanguageDetector.h"
#include "ui/Sparkers.h"
#include "ui/TopSafeArea.h"
#include "ui/UIManager.h"

using engine::GameObject;

namespace {

using Kind = CraftingManager::CraftingEquipment;

// A manager on an object of its own, named after it, under the managers' root.
template <class T>
T* Manager(GameObject* managers, const std::string& name) {
    return GameObject::Create(name, managers)->AddComponent<T>();
}

GameObject* Require(const std::string& path) {
    GameObject* o = engine::World::Get().Find(path);
    if (!o) throw std::logic_error("scene: no object at " + path);
    return o;
}

// The GPU purchase list's scroll view, which the tutorial locks while it points into it.
engine::ScrollRect* ScrollAbove(GameObject* o) {
    for (; o; o = o->transform.parent() ? o->transform.parent()->gameObject() : nullptr)
        if (auto* scroll = o->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

// Turns a sub-tab's list area into a vertical scroll view; returns its
// content, which stacks the entries from the top.
GameObject* ScrollList(GameObject* list) {
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    GameObject* viewport = panel_kit::Fill("Viewport", list);
    viewport->AddComponent<engine::Image>()->color = engine::Color::clear();  // drags between entries scroll too
    GameObject* content = GameObject::Create("Content", viewport);
    auto* rect = content->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->padding = {0.0f, 0.0f, 10.0f, 10.0f};
    layout->childControlHeight = false;  // every entry keeps its own height
    layout->childForceExpandHeight = false;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    scroll->viewport = engine::RectTransform::Of(viewport);
    return content;
}

// The band over every tab: the balance, the income per second and the three
// usage bars (card throttle, power and cooling load). A tap on it explains
// the bars in the usage popup. It hangs from an area whose top clears part
// of a notch.
void BuildTopBar(GameObject* screens, MoneyManager* money, EquipmentManager* rig) {
    using namespace panel_kit;
    GameObject* area = Fill("TopSafeArea", screens);
    area->AddComponent<TopSafeArea>();
    GameObject* bar = Box("TopBar", area, {24.0f, -24.0f}, {820.0f, 230.0f}, {0.0f, 1.0f}, {0.0f, 1.0f});
    Card(bar, kPanel);
    bar->AddComponent<engine::Button>()->onClick.AddPersistentListener([] {
        if (UIManager::instance) UIManager::instance->OpenUsageUI();
    });
    GameObject* coin = Box("Cash", bar, {70.0f, -62.0f}, {76.0f, 76.0f}, {0.0f, 1.0f});
    auto* disc = coin->AddComponent<engine::Image>();
    disc->sprite = DiscSprite();
    disc->color = kMoney;
    disc->raycastTarget = false;
    money->moneyText = Caption(Box("Balance", bar, {130.0f, -62.0f}, {660.0f, 90.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}),
                               "0", 68, engine::Color::white(), engine::FontStyle::Bold, Words::AsGiven,
                               engine::TextAnchor::MiddleLeft);
    money->moneyRateText = Caption(Box("Rate", bar, {130.0f, -122.0f}, {660.0f, 50.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}),
                                   "0/s", 38, kMoney, engine::FontStyle::Normal, Words::AsGiven,
                                   engine::TextAnchor::MiddleLeft);

    const char* captions[] = {"GPU", "POWER", "COOLING"};
    engine::Ref<engine::Image>* fills[] = {&rig->gpuUsageBar, &rig->powerUsageBar, &rig->coolingUsageBar};
    for (int k = 0; k < 3; ++k) {
        const float x = 30.0f + 265.0f * static_cast<float>(k);
        Caption(Box(captions[k], bar, {x, -170.0f}, {245.0f, 36.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}), captions[k], 26,
                kPaleText, engine::FontStyle::Bold, Words::Translated, engine::TextAnchor::MiddleLeft);
        GameObject* track = Box("Usage", bar, {x, -204.0f}, {245.0f, 20.0f}, {0.0f, 1.0f}, {0.0f, 0.5f});
        Card(track, kCardInset)->raycastTarget = false;
        GameObject* fill = Fill("Fill", track);
        engine::RectTransform::Of(fill)->pivot = {0.0f, 0.5f};  // the bar shrinks toward its left end
        auto* image = fill->AddComponent<engine::Image>();
        image->raycastTarget = false;
        fill->transform.localScale = {0.0f, 1.0f, 1.0f};
        *fills[k] = image;
    }
}

void BuildEquipmentLists(EquipmentManager* rig, Babysitter* babysitter) {
    struct KindParts {
        Kind kind;
        const char* list;
        engine::Ref<GameObject>* cards;
        engine::Ref<GameObject>* screen;
        engine::Ref<GameObject>* entries;
    };
    const KindParts kinds[] = {
        {Kind::GPU, "Canvas/Screens/Upgrade/GPU/List", &rig->gpuScrollParent, &rig->gpuUpgradeScreen,
         &rig->gpuUpgradeScrollParent},
        {Kind::PowerSupply, "Canvas/Screens/Upgrade/PowerSupply/List", &rig->powerSupplyScrollParent,
         &rig->powerSupplyUpgradeScreen, &rig->powerSupplyUpgradeScrollParent},
        {Kind::Cooler, "Canvas/Screens/Upgrade/Cooling/List", &rig->coolingScrollParent, &rig->coolingUpgradeScreen,
         &rig->coolingUpgradeScrollParent},
    };
    GameObject* screens = Require("Canvas/Screens/Upgrade/Screens");
    for (const KindParts& k : kinds) {
        GameObject* list = ScrollList(Require(k.list));
        BuildSlotCardTemplate(list, k.kind);
        *k.cards = list;
        UpgradeScreenParts parts = BuildUpgradeScreen(screens, k.kind);
        *k.screen = parts.screen;
        *k.entries = parts.entryParent;
        if (k.kind == Kind::GPU) babysitter->buyGPUScroll = ScrollAbove(parts.entryParent);
    }
}

// Everything a tap opens over the screens: the popups, the upgrade screens,
// the inspector's controls and the welcome-back screen. The tabs are not among
// them: a hint that points at a tab stays on every tab.
TutorialPanels TappedOpenPanels(EquipmentManager* rig, GameObject* welcomeBack) {
    TutorialPanels panels;
    GameObject* popups = Require("Canvas/Popups");
    for (int i = 0; i < popups->childCount(); ++i) panels.covering.push_back(popups->GetChild(i));
    for (GameObject* panel : {rig->gpuUpgradeScreen.Get(), rig->powerSupplyUpgradeScreen.Get(),
                              rig->coolingUpgradeScreen.Get(), rig->inspectUI.Get(), welcomeBack})
        panels.covering.push_back(panel);
    panels.gpuUpgradeScreen = rig->gpuUpgradeScreen;
    return panels;
}

}  // namespace

void BuildGameScene() {
    // The store and the ad service keep their first instance across reloads.
    GameObject::Create("PersistentDict")->AddComponent<PersistentDict>()->savedAfter = &PlayerData::SavedAfter;
    GameObject::Create("AdmobInit")->AddComponent<AdmobInit>();

    std::shared_ptr<AllUpgrades> catalogue = AllUpgrades::Load();
    GameObject* templates = GameObject::Create("Templates");
    templates->SetActive(false);
    Models::AttachTemplates(*catalogue, templates);

    GameObject* managers = GameObject::Create("Managers");
    // The language is chosen first: the research list translates its tier
    // headers once, while it is created.
    auto* languages = Manager<LanguageDetector>(managers, "LanguageDetector");
    auto* player = Manager<PlayerData>(managers, "PlayerData");
    auto* guard = Manager<CheatDetection>(managers, "CheatDetection");
    auto* money = Manager<MoneyManager>(managers, "MoneyManager");
    auto* rig = Manager<EquipmentManager>(managers, "EquipmentManager");
    auto* research = Manager<UpgradesManager>(managers, "UpgradesManager");
    auto* crafter = Manager<CraftingManager>(managers, "CraftingManager");
    auto* ui = Manager<UIManager>(managers, "UIManager");
    auto* babysitter = Manager<Babysitter>(managers, "Babysitter");
    Manager<CameraPanning>(managers, "CameraPanning");
    auto* shop = Manager<ShopManager>(managers, "ShopManager");
    Manager<ReviewRequester>(managers, "ReviewRequester");
    auto* feedback = Manager<FeedbackManager>(managers, "FeedbackManager");
    auto* screenshots = Manager<ScreenshotCapture>(managers, "ScreenshotCapture");
    Sounds::AddSoundManager(managers);
    rig->equipmentCatalog = catalogue;
    research->equipmentCatalog = catalogue;

    Room room = BuildRoom(*catalogue);
    for (GameObject* a : room.gpuAnchors) rig->gpuAnchors.emplace_back(a);
    for (GameObject* a : room.powerSupplyAnchors) rig->powerSupplyAnchors.emplace_back(a);
    for (GameObject* a : room.coolingAnchors) rig->coolingAnchors.emplace_back(a);
    for (GameObject* a : room.batteryAnchors) rig->batteryAnchors.emplace_back(a);
    for (GameObject* b : room.batteryModels) shop->batteryObjects.emplace_back(b);
    rig->inspectAnchor = room.turntable;
    rig->inspectVolume = room.volume;
    crafter->premiumCrafter = room.crafter;
    for (GameObject* a : room.craftingAnchors) crafter->premiumCraftingAnchors.emplace_back(a);
    for (ArmAnimator* a : room.arms) crafter->premiumArmAnimators.emplace_back(a);
    ui->cameraAnchor = room.cameraRig;
    room.camera->gameObject()->AddComponent<CrafterFraming>();
    ui->sparks = room.sparkers;
    for (int k = 0; k < 3; ++k) ui->shakers.emplace_back(room.rackColliders[k]);
    screenshots->screenshotCamera = room.camera;

    // The popup templates first: the energy button takes them when the screens are built.
    BuildAmountPopups(templates, ui);
    GameObject* canvas = BuildScreens(ui);
    auto* events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // The Crafting tab, the Upgrade tab's lists and the shop.
    BuildCraftingSlotButtons(Require("Canvas/Screens/Crafting/SlotButtons"), crafter);
    BuildCraftPanel(Require("Canvas/Screens/Crafting/Panel"), crafter);
    BuildEquipmentLists(rig, babysitter);
    GameObject* researchList = ScrollList(Require("Canvas/Screens/Upgrade/Research/List"));
    BuildResearchList(researchList);
    research->upgradeUIListParent = researchList;
    BuildShopContent(Require("Canvas/Screens/Shop/Normal/Scroll/Viewport/Content"), shop);
    const InspectorControls inspector = BuildInspectorControls(Require("Canvas/Screens/Home"));
    rig->inspectUI = inspector.inspectUI;
    rig->stopInspectButton = inspector.stopInspectButton;
    BuildTopBar(Require("Canvas/Screens"), money, rig);

    // The room's touch input and the screens over everything else.
    BuildRoomInput(canvas, events, room.panAnchor, room.root, templates);
    GameObject* settings = BuildSettingsContent(Require("Canvas/Popups"), languages, feedback, player);
    // The round settings button clears the notch as the top bar does.
    GameObject* homeTop = panel_kit::Fill("TopSafeArea", Require("Canvas/Screens/Home"));
    homeTop->AddComponent<TopSafeArea>();
    BuildSettingsButton(homeTop, settings);
    GameObject* welcomeBack = BuildWelcomeBackScreen(canvas, player);
    BuildTutorial(canvas, babysitter, TappedOpenPanels(rig, welcomeBack));
    // The clock-rollback screen covers everything, the tutorial included.
    BuildRollbackScreen(canvas, guard);
    BuildSaveNotice(canvas);
    // The desktop's stand-in ad covers even that while it plays.
    BuildAdPlayingPanel(canvas);
    // The loading cover hides all of it while the screens warm up.
    Require("Canvas/Loading")->SetSiblingIndex(canvas->childCount() - 1);
}
