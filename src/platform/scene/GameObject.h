#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace engine {

// A node of the scene: a transform, ordered children and components.
// Game objects are owned by their parent (roots by the World); code holds
// them through Ref<GameObject> or plain pointers valid for the frame.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    // Makes an empty object under `parent` (or a root), appended as the last child.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    Transform transform;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves this object to the end of `parent`'s children (nullptr: a root).
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // "a/b/c" of child indices ("2/0"): child 0 of child 2. Null when any step is missing.
    GameObject* ChildAt(std::string_view indexPath) const;
    // "A/B" of child names, the first match at each step.
    GameObject* Find(std::string_view namePath) const;
    // Names from the root down, joined with '/'.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool IsDestroying() const { return destroying_; }
    bool IsPersistent() const { return persistent_; }

private:
    friend class World;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject* object);
    friend GameObject* Instantiate(const GameObject* original, GameObject* parent);
    void Attach(std::unique_ptr<Component> c);
    std::unique_ptr<GameObject> Detach();
    std::unique_ptr<GameObject> CloneTree() const;
    struct CloneTag {};
    GameObject(const GameObject& src, CloneTag);
    void ReserveHandles(CloneContext& ctx) const;

    bool active_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

// Copies `original` with every child and component and appends the copy to
// `parent`'s children (nullptr: a root). References inside the copied tree
// point to the copies; references outside it stay. A live, active copy wakes at once.
GameObject* Instantiate(const GameObject* original, GameObject* parent);
// The same, returning the copy's counterpart of the component `original`.
template <class T>
T* Instantiate(const T* original, GameObject* parent) {
    const GameObject* src = original->gameObject();
    GameObject* copy = Instantiate(src, parent);
    const auto& a = src->components();
    const auto& b = copy->components();
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].get() == original) return static_cast<T*>(b[i].get());
    return nullptr;
}

// Destroys at the end of this frame, or after `delay` seconds of game time.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// Keeps a root object (and its subtree) across LoadScene.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
