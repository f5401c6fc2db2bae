/*
 * Builds a fixed room and a canvas of GUI elements in code, and keeps pointers to the parts that
 * tests look at or change. TestScene::Builder returns the function that does it, room first and
 * canvas second, because the event system looks up the room by name. On the canvas, Element places
 * a rectangle and Paint or Label puts an image or text on it, with positions in units of a 1080 by
 * 2340 reference screen. The rounded and disc sprites are drawn once and shared by all their
 * users. The returned function works on the TestScene it came from, which must stay alive and in
 * place until it has run.
 */
#pragma once
// A scene for the window host's tests and benchmark (not the game's content):
// a lit room with racks, a spinning fan, sparks and a marker box of a known
// colour, and over it a canvas with the 14 languages' words from the
// translation table, a scroll list of cloned rows, buttons, an input field
// and a dropdown. Header-only so the benchmark can build the same scene.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Texture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/Dropdown.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "text/CSVLoader.h"

namespace qhtest {
using namespace engine;

// Turns its object about its own forward axis: the rack fan.
class Spinner : public Behaviour<Spinner> {
public:
    // BuildRoom gives each rack's fan a speed of its own, so this default applies only to spinners
    // made elsewhere.
    float degreesPerSecond = 240.0f;
    // Scaling by the frame time makes the speed independent of the frame rate: 240 degrees per
    // second at 1/60 second is 4 degrees a frame.
    void Update() override { transform().Rotate({0.0f, 0.0f, 1.0f}, degreesPerSecond * Time::deltaTime); }
};

// The order is relied upon: the canvas labels and the dropdown options follow it, and tests pick
// labels by number, such as 0 for English and 12 for Arabic.
inline const std::array<const char*, 14>& Languages() {
    static const std::array<const char*, 14> names = {"English", "Chinese",    "Spanish",    "Russian",   "Polish",
                                                      "French",  "Japanese",   "Portuguese", "Ukrainian", "Korean",
                                                      "German",  "Vietnamese", "Arabic",     "Hindi"};
    return names;
}

// The cell of `key` in a language's column of the packaged table.
inline std::string Translated(const std::string& key, const std::string& language) {
    CSVLoader loader;
    // An unreadable table, a missing key and an empty cell all fall back to the key itself, so a
    // label never ends up blank for want of a translation. The table is loaded anew on every call.
    if (!loader.LoadCSV("Translations")) return key;
    const auto column = loader.GetDictionaryValuies(language);
    auto it = column.find(key);
    return it == column.end() || it->second.empty() ? key : it->second;
}

// A white rounded rectangle for 9-slice buttons and rows.
inline std::shared_ptr<Sprite> RoundedSprite() {
    // A function-local static is filled on the first call, and later calls return the same sprite,
    // so all rounded images share one texture.
    static std::shared_ptr<Sprite> sprite = [] {
        constexpr int n = 64;
        constexpr float radius = 20.0f;
        auto tex = std::make_shared<Texture2D>(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Clamping the pixel's centre to the square from 20 to 44 finds the nearest point
                // of the inner core. Along the straight sides only one axis differs, while in the
                // corners both do, which is what rounds them.
                const float cx = std::clamp(x + 0.5f, radius, n - radius),
                            cy = std::clamp(y + 0.5f, radius, n - radius);
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                // The half pixel makes a soft edge one pixel wide. Pixel (0, 32) is 19.5 from the
                // core and gets alpha 1, pixel (6, 5) is 19.81 away and gets about 0.69, and the
                // corner (0, 0) is 27.58 away and gets 0.
                const float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
                std::uint8_t* p = &tex->pixels[4 * (y * n + x)];
                // White even where it is transparent, so the image's colour alone sets the tint
                // and filtering draws no dark fringe into the edge.
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
            }
        tex->Apply();
        // The border of 24 is wider than the radius of 20, so the curves lie entirely in the
        // corner slices and only the plain middle of 16 texels is stretched.
        return Sprite::Create(tex, glm::vec4(24.0f));
    }();
    return sprite;
}

// A white disc, for the round energy gauge.
inline std::shared_ptr<Sprite> DiscSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        constexpr int n = 128;
        auto tex = std::make_shared<Texture2D>(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f);
                // No half pixel is added here, since the disc touches the texture's border: pixel
                // (0, 64) is 63.5 from the centre and gets alpha 0.5. A larger disc would be cut
                // flat at its four sides.
                const float a = std::clamp(n / 2.0f - d, 0.0f, 1.0f);
                std::uint8_t* p = &tex->pixels[4 * (y * n + x)];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
            }
        tex->Apply();
        return Sprite::Create(tex);
    }();
    return sprite;
}

// A GUI element at (x, y) with size (w, h) from its parent's bottom-left corner.
inline GameObject* Element(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // Coinciding anchors add no stretch, so sizeDelta is the element's whole size, and with the
    // pivot at zero its own origin is its bottom-left corner. Callers that want stretching or
    // another pivot change these afterwards.
    rt->anchorMin = rt->anchorMax = glm::vec2(0.0f);
    rt->pivot = glm::vec2(0.0f);
    rt->sizeDelta = {w, h};
    o->transform.localPosition = {x, y, 0.0f};
    return o;
}

// Returns the image so that the caller can go on to change it, as the gauge does with its sprite
// and fill.
inline Image* Paint(GameObject* o, Color color, bool rounded = false) {
    auto* img = o->AddComponent<Image>();
    img->color = color;
    if (rounded) {
        img->sprite = RoundedSprite();
        img->type = Image::Type::Sliced;
    }
    return img;
}

inline Text* Label(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                   const std::string& text, int size, Color color, TextAnchor anchor) {
    GameObject* o = Element(parent, name, x, y, w, h);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = anchor;
    // Text is left out of pointer hits, so a press on a button's words reaches the button's image
    // beneath them.
    t->raycastTarget = false;
    return t;
}

// A black colour with an emission makes a part that glows by itself, as the rack lights and the
// marker do.
inline Material Surface(Color color, Color emission = Color::black()) {
    Material m;
    m.color = color;
    m.emissionColor = emission;
    return m;
}

struct TestScene {
    // Tests compare captured pixels with these colours, so the scene and the tests must both take
    // them from here.
    static constexpr Color kPanel = Color::FromBytes(28, 33, 43);
    static constexpr Color kBottom = Color::FromBytes(20, 23, 30);
    static constexpr Color kMarker{1.0f, 0.0f, 1.0f, 1.0f};

    // The pointers below are null until the builder has run. They only refer to the objects, which
    // this struct neither owns nor deletes.
    Camera* camera = nullptr;
    PostProcessVolume* volume = nullptr;
    GameObject* marker = nullptr;
    // Goes to the marker's box as its edge lengths. A test finds the corners by sending points at
    // plus and minus 0.5 through the marker's transform.
    glm::vec3 markerSize{0.5f};
    GameObject* fan = nullptr;
    ParticleSystem* sparks = nullptr;
    Image* languagePanel = nullptr;
    std::vector<Text*> languageLabels;  // in the order of Languages()
    Image* bottomPanel = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    InputField* input = nullptr;
    Dropdown* dropdown = nullptr;
    Button* upgradeButton = nullptr;
    Button* researchButton = nullptr;
    GameObject* canvas = nullptr;

    void BuildRoom() {
        GameObject* room = GameObject::Create("Room");
        ModelBuilder mb(room);
        const Material floor = Surface(Color::FromBytes(58, 64, 78)), wall = Surface(Color::FromBytes(84, 92, 110));
        const Material rack = Surface(Color::FromBytes(40, 44, 52)), trim = Surface(Color::FromBytes(150, 156, 168));
        const Material led = Surface(Color::black(), Color(0.2f, 1.0f, 0.45f, 1.0f));
        const Material amber = Surface(Color::black(), Color(1.0f, 0.62f, 0.1f, 1.0f));
        // Positions are box centres: a floor 0.1 thick centred at -0.05 has its top at y = 0,
        // where the racks, 2.2 high and centred at 1.1, stand.
        mb.Box("Floor", floor, {0.0f, -0.05f, 3.0f}, {10.0f, 0.1f, 12.0f});
        mb.Box("Back wall", wall, {0.0f, 2.5f, 7.0f}, {10.0f, 5.0f, 0.2f});
        mb.Box("Left wall", wall, {-4.6f, 2.5f, 3.0f}, {0.2f, 5.0f, 12.0f});
        mb.Box("Right wall", wall, {4.6f, 2.5f, 3.0f}, {0.2f, 5.0f, 12.0f});
        for (int i = 0; i < 3; ++i) {
            // Racks at x = -1.5, 0 and 1.5, each 1.1 wide, leave gaps of 0.4 between them.
            const float x = -1.5f + 1.5f * static_cast<float>(i);
            GameObject* r = mb.Group("Rack " + std::to_string(i), {x, 0.0f, 4.2f});
            mb.Box("Body", rack, {0.0f, 1.1f, 0.0f}, {1.1f, 2.2f, 1.0f}, glm::vec3(0.0f), r);
            mb.Box("Top", trim, {0.0f, 2.23f, 0.0f}, {1.16f, 0.06f, 1.06f}, glm::vec3(0.0f), r);
            // Even k is green and odd k amber. The lights are 0.02 deep and centred at z = -0.51,
            // so they sit on the rack's front face at -0.5 without sinking into it.
            for (int k = 0; k < 5; ++k)
                mb.Box("Led", k % 2 ? amber : led, {-0.36f + 0.18f * static_cast<float>(k), 1.95f, -0.51f},
                       {0.08f, 0.05f, 0.02f}, glm::vec3(0.0f), r);
            // A fan on the front of every rack; the middle one is the tested spinning part.
            GameObject* hub = mb.Group("Fan", {0.0f, 1.2f, -0.52f}, glm::vec3(0.0f), r);
            mb.Cylinder("Hub", trim, glm::vec3(0.0f), 0.08f, 0.04f, {90.0f, 0.0f, 0.0f}, hub);
            // Each blade is a bar 0.8 long centred on the hub, so it reaches out on both sides:
            // four bars at 0, 45, 90 and 135 degrees look like eight arms.
            for (int b = 0; b < 4; ++b)
                mb.Box("Blade", trim, glm::vec3(0.0f), {0.8f, 0.12f, 0.02f},
                       {0.0f, 0.0f, 45.0f * static_cast<float>(b)}, hub);
            // The three fans turn at 200, 240 and 280 degrees per second, from left to right.
            hub->AddComponent<Spinner>()->degreesPerSecond = 200.0f + 40.0f * static_cast<float>(i);
            if (i == 1) fan = hub;
        }
        // A 0.5 cube centred at y = 0.25 stands on the floor. At z = 1.4 it is well in front of
        // the racks, whose faces are at 3.7.
        marker =
            mb.Box("Marker", Surface(Color::black(), kMarker), {0.8f, 0.25f, 1.4f}, markerSize, {0.0f, 30.0f, 0.0f});

        GameObject* sparksObject = GameObject::Create("Sparks", room);
        // Out of the left rack's front, up and towards the camera.
        sparksObject->transform.localPosition = {-1.5f, 1.6f, 3.65f};
        // The turn of 180 degrees points the emitter from +z back to -z, where the camera is, and
        // the -55 tilts it upwards.
        sparksObject->transform.SetLocalEulerAngles({-55.0f, 180.0f, 0.0f});
        sparks = sparksObject->AddComponent<ParticleSystem>();
        // At 60 sparks a second, each living 0.9 seconds, about 54 are in the air once the stream
        // has settled.
        sparks->emissionRate = 60.0f;
        sparks->startLifetime = 0.9f;
        sparks->startSpeed = 1.6f;
        sparks->startSize = 0.07f;
        sparks->startColor = Color(1.0f, 0.75f, 0.3f, 1.0f);
        sparks->gravityModifier = 0.35f;
        sparks->angle = 30.0f;

        GameObject* sun = GameObject::Create("Sun", room);
        sun->transform.SetLocalEulerAngles({50.0f, 25.0f, 0.0f});
        auto* sunLight = sun->AddComponent<Light>();
        sunLight->type = LightType::Directional;
        sunLight->color = Color(1.0f, 0.96f, 0.9f);
        sunLight->intensity = 0.75f;
        struct Lamp {
            glm::vec3 at;
            Color color;
        };
        for (const Lamp& l : {Lamp{{-2.0f, 3.2f, 2.0f}, Color(0.45f, 0.65f, 1.0f)},
                              Lamp{{2.5f, 2.8f, 2.5f}, Color(1.0f, 0.7f, 0.45f)}}) {
            GameObject* lamp = GameObject::Create("Lamp", room);
            lamp->transform.localPosition = l.at;
            auto* light = lamp->AddComponent<Light>();
            light->color = l.color;
            light->intensity = 0.9f;
            light->range = 6.0f;
        }

        GameObject* cam = GameObject::Create("Main Camera");
        // Low and looking down past the room, which so fills the upper part of the screen, above the panels.
        cam->transform.localPosition = {0.0f, 0.45f, -4.4f};
        cam->transform.SetLocalEulerAngles({12.0f, 0.0f, 0.0f});
        camera = cam->AddComponent<Camera>();
        camera->fieldOfView = 62.0f;
        // Shows wherever the room leaves the view uncovered.
        camera->clearColor = Color::FromBytes(16, 18, 24);
        volume = GameObject::Create("Post")->AddComponent<PostProcessVolume>();
        volume->depthOfField.focusDistance = 5.0f;
        volume->depthOfField.aperture = 2.8f;
        // Starts at zero so that the scene is sharp; a test raises it to blur the room and sets it
        // back.
        volume->depthOfField.focalLength = 0.0f;
    }

    void BuildCanvas() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1080.0f, 2340.0f};
        // With a match of 0 the scale follows the width alone: in a window 540 pixels wide, a
        // canvas unit is half a pixel.
        scaler->matchWidthOrHeight = 0.0f;
        GameObject* es = GameObject::Create("EventSystem");
        // BuildRoom must have run before this, and its root object must keep the name "Room", or
        // there is nothing to find.
        es->AddComponent<EventSystem>()->background = World::Get().FindRoot("Room");

        // Top bar: title, an energy ring and a bar.
        GameObject* bar = Element(canvas, "Top bar", 30.0f, 2180.0f, 1020.0f, 130.0f);
        Paint(bar, Color(0.05f, 0.06f, 0.08f, 0.72f), true);
        Label(bar, "Title", 40.0f, 0.0f, 600.0f, 130.0f, "QUERNHOLD", 56, Color::white(), TextAnchor::MiddleLeft)
            ->fontStyle = FontStyle::Bold;
        GameObject* ring = Element(bar, "Energy", 890.0f, 15.0f, 100.0f, 100.0f);
        Paint(ring, Color(1, 1, 1, 0.15f))->sprite = DiscSprite();
        // The fill covers the same 100 by 100 square as the pale disc behind it, so the missing 30
        // percent shows as a faint remainder of the ring.
        auto* fill = Paint(Element(ring, "Fill", 0.0f, 0.0f, 100.0f, 100.0f), Color(0.3f, 0.85f, 1.0f, 1.0f));
        fill->sprite = DiscSprite();
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Radial360;
        fill->fillOrigin = static_cast<int>(Image::Origin360::Top);
        fill->fillAmount = 0.7f;
        GameObject* track = Element(bar, "Bar", 560.0f, 50.0f, 300.0f, 30.0f);
        Paint(track, Color(1, 1, 1, 0.15f), true);
        auto* level = Paint(Element(track, "Fill", 0.0f, 0.0f, 300.0f, 30.0f), Color(1.0f, 0.75f, 0.2f, 1.0f));
        level->type = Image::Type::Filled;
        level->fillAmount = 0.45f;

        // The 14 languages: the "UPGRADE" word in bold, then "TIER" and a number.
        GameObject* panel = Element(canvas, "Languages", 40.0f, 600.0f, 1000.0f, 640.0f);
        languagePanel = Paint(panel, kPanel);
        const auto& langs = Languages();
        for (std::size_t i = 0; i < langs.size(); ++i) {
            // Two columns, filled row by row. The division is done in integers before the cast: i
            // = 12 gives column 0 and row 6, so the label lands at x = 25, y = 560 - 516 = 44.
            const float col = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
            // Bold and plain runs share one label, so rich text is exercised in every language's
            // script. The number runs from 1 to 14.
            const std::string words = "<b>" + Translated("UPGRADE", langs[i]) + "</b> " +
                                      Translated("TIER", langs[i]) + " " + std::to_string(i + 1);
            // The list holds C strings, and comparing one directly with a literal would compare
            // addresses, hence the std::string.
            const bool rtl = std::string(langs[i]) == "Arabic";
            Text* t = Label(panel, langs[i], 25.0f + col * 500.0f, 560.0f - row * 86.0f, 450.0f, 64.0f, words, 34,
                            Color::FromBytes(235, 238, 245), rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
            t->language = langs[i];
            // Appended in loop order, which keeps an index into this vector equal to the index
            // into Languages().
            languageLabels.push_back(t);
        }

        // The panel is 580 units high and the language panel starts at 600, so 20 units of the
        // room show between them.
        bottomPanel = Paint(Element(canvas, "Bottom", 0.0f, 0.0f, 1080.0f, 580.0f), kBottom);
        BuildScrollList(bottomPanel->gameObject());
        BuildControls(bottomPanel->gameObject());
    }

    void BuildScrollList(GameObject* parent) {
        GameObject* view = Element(parent, "Scroll View", 40.0f, 40.0f, 480.0f, 500.0f);
        Paint(view, Color::FromBytes(36, 41, 53));
        scroll = view->AddComponent<ScrollRect>();
        viewport = view->GetComponent<RectTransform>();
        GameObject* content = GameObject::Create("Content", view);
        auto* crt = content->AddComponent<RectTransform>();
        // Both anchors lie on the parent's top edge and span its width, so a sizeDelta of zero
        // gives the full width. With the pivot at the top as well, the content grows downwards as
        // rows are added.
        crt->anchorMin = {0.0f, 1.0f};
        crt->anchorMax = {1.0f, 1.0f};
        crt->pivot = {0.5f, 1.0f};
        crt->sizeDelta = {0.0f, 0.0f};
        auto* layout = content->AddComponent<VerticalLayoutGroup>();
        layout->padding = {12.0f, 12.0f, 12.0f, 12.0f};
        layout->spacing = 10.0f;
        // Rows keep their preferred height and are not stretched to share out any spare space.
        layout->childForceExpandHeight = false;
        // The height follows the rows: 30 of 72 units, 29 gaps of 10 and 24 of padding make 2474,
        // almost five times the 500 of the viewport, so there is always something to scroll and
        // clip.
        content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll->content = crt;
        scroll->viewport = viewport;

        GameObject* row = Element(content, "Row template", 0.0f, 0.0f, 400.0f, 72.0f);
        Paint(row, Color::FromBytes(70, 120, 200), true);
        row->AddComponent<LayoutElement>()->preferredHeight = 72.0f;
        Label(row, "Label", 24.0f, 0.0f, 400.0f, 72.0f, "Row", 32, Color::white(), TextAnchor::MiddleLeft);
        // Switched off before it is copied, so the template itself never shows as a row and its
        // copies start inactive.
        row->SetActive(false);
        for (int i = 0; i < 30; ++i) {
            GameObject* clone = Instantiate(row, content);
            clone->name = "Row " + std::to_string(i + 1);
            // The clone is still inactive here, so the search is told to include inactive objects;
            // otherwise the label would not be found.
            clone->GetComponentInChildren<Text>(true)->text =
                Translated("RESEARCH", "English") + " " + std::to_string(i + 1);
            // Odd indices turn green, so blue and green rows alternate, starting with a blue "Row
            // 1".
            if (i % 2) clone->GetComponent<Image>()->color = Color::FromBytes(52, 150, 120);
            // Comes last, when the row already has its name, text and colour.
            clone->SetActive(true);
        }
    }

    void BuildControls(GameObject* parent) {
        GameObject* field = Element(parent, "Input", 560.0f, 430.0f, 480.0f, 100.0f);
        Paint(field, Color::FromBytes(236, 239, 244), true);
        input = field->AddComponent<InputField>();
        Text* typed = Label(field, "Text", 24.0f, 0.0f, 432.0f, 100.0f, "", 34, Color::FromBytes(20, 24, 32),
                            TextAnchor::MiddleLeft);
        // What the user types is shown literally, so an entered "<b>" appears as characters and is
        // not taken as markup.
        typed->supportRichText = false;
        // A long entry runs on in a single line instead of wrapping inside the field.
        typed->horizontalOverflow = HorizontalWrapMode::Overflow;
        // Has the same rectangle and size as the typed text, so the hint stands exactly where the
        // entry will appear.
        Text* hint = Label(field, "Placeholder", 24.0f, 0.0f, 432.0f, 100.0f, "Idle time:", 34,
                           Color::FromBytes(130, 136, 150), TextAnchor::MiddleLeft);
        input->textComponent = typed;
        input->placeholder = hint;

        GameObject* drop = Element(parent, "Dropdown", 560.0f, 300.0f, 480.0f, 100.0f);
        Paint(drop, Color::FromBytes(60, 66, 82), true);
        dropdown = drop->AddComponent<Dropdown>();
        Text* caption =
            Label(drop, "Caption", 24.0f, 0.0f, 380.0f, 100.0f, "", 34, Color::white(), TextAnchor::MiddleLeft);
        Label(drop, "Arrow", 400.0f, 0.0f, 60.0f, 100.0f, "▼", 30, Color::FromBytes(190, 196, 210),
              TextAnchor::MiddleCenter);
        // The options follow Languages(), so an option's index is also the language's index.
        for (const char* l : Languages()) dropdown->options.push_back({l, nullptr});
        dropdown->captionText = caption;
        // The open list: its own canvas over everything, a backdrop that closes it.
        GameObject* list = Element(drop, "List", 0.0f, 0.0f, 0.0f, 0.0f);
        list->AddComponent<Canvas>()->sortingOrder = 10;
        // Made before the rows, so as the earlier sibling it lies beneath them, and presses on a
        // row do not land on it.
        GameObject* backdrop = Element(list, "Backdrop", 0.0f, 0.0f, 0.0f, 0.0f);
        auto* brt = backdrop->GetComponent<RectTransform>();
        // The anchors span the whole parent and the size of zero adds nothing, so the backdrop
        // fills the list's canvas at any window size.
        brt->anchorMin = {0.0f, 0.0f};
        brt->anchorMax = {1.0f, 1.0f};
        Paint(backdrop, Color(0, 0, 0, 0.35f));
        GameObject* rows = Element(list, "Rows", 560.0f, 600.0f, 480.0f, 0.0f);
        auto* rowsRt = rows->GetComponent<RectTransform>();
        rowsRt->pivot = {0.0f, 0.0f};
        auto* rowsLayout = rows->AddComponent<VerticalLayoutGroup>();
        rowsLayout->childForceExpandHeight = false;
        // The rows object starts with no height and takes it from its items: 14 of 60 units would
        // come to 840.
        rows->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        Paint(rows, Color::FromBytes(44, 49, 62));
        GameObject* item = Element(rows, "Item", 0.0f, 0.0f, 480.0f, 60.0f);
        item->AddComponent<LayoutElement>()->preferredHeight = 60.0f;
        // Fully transparent, yet still an image, so the button has an area to be pressed in; the
        // label takes no pointer hits.
        Paint(item, Color(1, 1, 1, 0.0f));
        item->AddComponent<Button>();
        Label(item, "Item label", 24.0f, 0.0f, 440.0f, 60.0f, "", 30, Color::white(), TextAnchor::MiddleLeft);
        item->SetActive(false);
        dropdown->itemTemplate = item;
        dropdown->list = list;
        list->SetActive(false);
        // Comes after the options and the caption are set, because the caption's text is derived
        // from both.
        dropdown->RefreshShownValue();

        // The two buttons are 230 wide with 20 between them, from 560 to 1040, in line with the
        // input field and the dropdown above.
        upgradeButton = MakeButton(parent, "Upgrade", 560.0f, 160.0f, Translated("UPGRADE", "English"),
                                   Color::FromBytes(240, 160, 40));
        researchButton = MakeButton(parent, "Research", 810.0f, 160.0f, Translated("RESEARCH", "English"),
                                    Color::FromBytes(80, 160, 240));
    }

    static Button* MakeButton(GameObject* parent, const std::string& name, float x, float y, const std::string& text,
                              Color color) {
        GameObject* o = Element(parent, name, x, y, 230.0f, 100.0f);
        Paint(o, color, true);
        auto* b = o->AddComponent<Button>();
        Label(o, "Label", 0.0f, 0.0f, 230.0f, 100.0f, text, 34, Color::white(), TextAnchor::MiddleCenter)->fontStyle =
            FontStyle::Bold;
        return b;
    }

    World::Builder Builder() {
        // Captures the TestScene's address, so the scene must not be moved or destroyed before the
        // function runs. Run it once per TestScene: languageLabels is appended to, and a second
        // run would put its new labels after the old ones.
        return [this] {
            BuildRoom();
            BuildCanvas();
        };
    }
};

}  // namespace qhtest
