#pragma once
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Object;

// What a reference points through. The object clears `target` when it is
// destroyed, so every Ref to it tests empty from then on.
struct Handle {
    Object* target = nullptr;
};

// Base of everything a Ref can point to: game objects and components.
// Copying an Object gives the copy a handle of its own (or, while a clone is
// being made, the handle reserved for it), never the source's.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    const std::shared_ptr<Handle>& SelfHandle() const { return handle_; }

protected:
    // Makes every Ref to this object test empty; called first thing by destructors.
    void ClearHandle() { handle_->target = nullptr; }

private:
    std::shared_ptr<Handle> handle_;
};

// While Instantiate copies an object tree, references into the tree are
// redirected to the copies. Every Ref copied in that time consults this map,
// which is how cloning needs no per-component code.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    // Reserves the handle the copy of `original` will own.
    void Reserve(const std::shared_ptr<Handle>& original);
    static CloneContext* Active();
    // The copy's handle for an original inside the tree, else the original itself.
    static std::shared_ptr<Handle> Remap(const std::shared_ptr<Handle>& h);

private:
    friend class Object;
    std::unordered_map<Handle*, std::shared_ptr<Handle>> map_;
    CloneContext* previous_;
};

// A non-owning reference to an Object. Tests empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                        // NOLINT
    Ref(T* p) : h_(p ? static_cast<const Object*>(p)->SelfHandle() : nullptr) {}  // NOLINT
    Ref(const Ref& o) : h_(CloneContext::Remap(o.h_)) {}
    Ref(Ref&& o) noexcept : h_(std::move(o.h_)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}  // NOLINT
    Ref& operator=(const Ref& o) {
        h_ = CloneContext::Remap(o.h_);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        h_ = std::move(o.h_);
        return *this;
    }
    Ref& operator=(T* p) { return *this = Ref(p); }

    T* Get() const { return h_ && h_->target ? static_cast<T*>(h_->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT
    // Exact-match forms, so that comparing with a plain pointer or nullptr never
    // has to choose between the conversion to T* and the one from T*.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, T* p) { return a.Get() == p; }
    friend bool operator==(const Ref& a, const T* p) { return a.Get() == p; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<Handle> h_;
};

}  // namespace engine
