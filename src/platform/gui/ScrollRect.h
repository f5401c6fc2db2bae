#pragma once
#include <glm/glm.hpp>

#include "platform/gui/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace engine {

class RectTransform;

// A scroll view: `content` (a child of `viewport`) moves inside `viewport`,
// which clips it (Awake marks viewport->clipChildren). A drag moves the
// content with the pointer; released, it glides on (inertia) and, with
// Elastic, springs back inside the edges it was pulled past.
//
// The drag handlers are virtual: a derived view (Behaviour<Derived,
// ScrollRect>) may filter the events or change their position, then pass
// them on to these. Drags follow e.position, so a changed position is used.
class ScrollRect : public Behaviour<ScrollRect>,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when empty
    bool horizontal = false;
    bool vertical = true;  // switching it off stops vertical drags and glides at once
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    glm::vec2 velocity{0.0f};         // content units per second
    Event<glm::vec2> onValueChanged;  // the normalised position, after a change

    // 0 shows the bottom of the content, 1 its top; content no taller than
    // the viewport reads 1 while pulled up past the view's bottom, else 0.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    // Stops a glide at once.
    void StopMovement() { velocity = glm::vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // A finger down on the view stops its glide.
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    RectTransform* ViewRect() const;

private:
    struct Bounds {
        glm::vec2 viewMin, viewSize, contentMin, contentSize;  // in the content's parent units
    };
    bool GetBounds(Bounds& b) const;
    glm::vec2 CalculateOffset(const Bounds& b, glm::vec2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void SetContentPosition(glm::vec2 p);

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 prevPosition_{0.0f};
};

}  // namespace engine
