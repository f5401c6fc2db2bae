/*
 * Keeps the scene's ownership tree: an object owns its children and components, and roots are
 * handed to the World. Moving an object passes its unique_ptr from one list to another, so plain
 * pointers to it stay valid. Edits that can change whether an object is effectively active compare
 * the state before and after, and tell a live World to wake or sleep the subtree. Cloning takes
 * two passes, first reserving handles for the whole tree and then copying it.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <charconv>

#include "platform/scene/World.h"

namespace engine {

GameObject::GameObject(std::string n) {
    name = std::move(n);
    transform.owner_ = this;
}

GameObject::~GameObject() {
    ClearHandle();
    // Components go before children, each after the Refs to it were cleared.
    components_.clear();
    children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = o.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(o));
    } else {
        World::Get().AddRoot(RuntimeKey{}, std::move(o));
    }
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    // The effective state decides, not the flag: switching on a child of an inactive parent gives
    // false before and after, so nothing is woken.
    const bool was = activeInHierarchy();
    active_ = active;
    const bool now = activeInHierarchy();
    World& w = World::Get();
    if (!w.live() || w.building() || destroying_) return;
    if (!was && now) w.WakeTree(RuntimeKey{}, this);
    else if (was && !now) w.SleepTree(RuntimeKey{}, this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        SetAsLastSibling();
        return;
    }
    // The walk starts at newParent itself, so an object can't become its own parent either.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Pose and activity are read while the old parent chain still applies, because Detach cuts it.
    // Scale is not among the values restored below.
    const glm::vec3 pos = transform.position();
    const glm::quat rot = transform.rotation();
    const bool was = activeInHierarchy();
    // From here until it joins a new list, `self` is the sole owner; leaving the function in
    // between would destroy the object.
    std::unique_ptr<GameObject> self = Detach();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        World::Get().AddRoot(RuntimeKey{}, std::move(self));
    }
    if (worldPositionStays) {
        transform.SetPosition(pos);
        transform.SetRotation(rot);
    }
    World& w = World::Get();
    const bool now = activeInHierarchy();
    if (w.live() && !w.building()) {
        if (!was && now) w.WakeTree(RuntimeKey{}, this);
        else if (was && !now) w.SleepTree(RuntimeKey{}, this);
    }
}

// Hands ownership to the caller and leaves the object without a parent. The search result is used
// unchecked, which relies on parent_ and the parent's children_ always being changed together.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) return World::Get().TakeRoot(RuntimeKey{}, this);
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    sib.erase(it);
    parent_ = nullptr;
    return self;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : World::Get().roots();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    // Roots stay where they are, since their list belongs to the World.
    if (!parent_) return;
    auto& sib = parent_->children_;
    const int cur = GetSiblingIndex();
    // The index is the final position, counted after removal. With children A, B, C, moving A to 1
    // << 30 clamps to 2; erasing A leaves B, C, and inserting at 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    auto self = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An empty path gives this object itself, and a trailing slash is accepted: "2/" is the same as
// "2".
GameObject* GameObject::ChildAt(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        int index = -1;
        auto [p, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
        // The whole step must be a number: "2x" stops at the x, and the empty step in "1//0"
        // doesn't parse, so both give null.
        if (ec != std::errc{} || p != step.data() + step.size()) return nullptr;
        o = o->GetChild(index);
        if (!o) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

// There is no backtracking: if the first child named A has no child B, "A/B" gives null even when
// a later A has one. Inactive children are matched too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : o->children_)
            if (c->name == step) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        o = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    World& w = World::Get();
    // Owner and list entry are set before waking, so code run by Wake can already reach the object
    // and its other components.
    if (w.live() && !w.building() && activeInHierarchy()) w.Wake(RuntimeKey{}, raw);
}

// Must cover the whole tree before any copying starts. A component copied early may hold a Ref to
// a child copied later, and that Ref needs a handle to be redirected to.
void GameObject::ReserveHandles(CloneContext& ctx) const {
    ctx.Reserve(SelfHandle());
    for (auto& c : components_) ctx.Reserve(c->SelfHandle());
    for (auto& ch : children_) ch->ReserveHandles(ctx);
}

// Parent, children and components are left for CloneTree to fill in, and the destroying and
// persistent flags start false.
GameObject::GameObject(const GameObject& src, CloneTag)
    : Object(src), transform(src.transform), active_(src.active_) {
    transform.owner_ = this;
}

std::unique_ptr<GameObject> GameObject::CloneTree() const {
    // Runs inside a CloneContext: the copies adopt the handles reserved for them
    // and every Ref copied along is redirected into the new tree.
    auto g = std::unique_ptr<GameObject>(new GameObject(*this, CloneTag{}));
    // Copies are linked directly rather than through Attach, so none is woken while the tree is
    // half built. Their order is kept because the typed Instantiate finds its result by index.
    for (auto& c : components_) {
        std::unique_ptr<Component> copy = c->CloneComponent();
        copy->owner_ = g.get();
        g->components_.push_back(std::move(copy));
    }
    for (auto& ch : children_) {
        auto copy = ch->CloneTree();
        copy->parent_ = g.get();
        g->children_.push_back(std::move(copy));
    }
    return g;
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    std::unique_ptr<GameObject> copy;
    {
        // The context ends with this block, before the copy is woken, so Refs copied by code run
        // on waking are not redirected.
        CloneContext ctx;
        original->ReserveHandles(ctx);
        copy = original->CloneTree();
    }
    GameObject* raw = copy.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        World::Get().AddRoot(RuntimeKey{}, std::move(copy));
    }
    World& w = World::Get();
    if (w.live() && !w.building() && raw->activeInHierarchy()) w.WakeTree(RuntimeKey{}, raw);
    return raw;
}

void Destroy(GameObject* object, float delay) {
    if (object) World::Get().ScheduleDestroy(RuntimeKey{}, object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) World::Get().ScheduleDestroy(RuntimeKey{}, component, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Climbs to the root, so calling this on a child marks the whole tree it sits in.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    root->persistent_ = true;
}

}  // namespace engine
