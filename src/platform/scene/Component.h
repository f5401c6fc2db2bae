#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour or data on a game object. Subclasses derive from
// Behaviour<Self> (or Behaviour<Self, Base>), which supplies the copy used by
// Instantiate; a component's fields are copied as they are, Refs remapped.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    // Switching a component on or off runs OnEnable / OnDisable when its object is active.
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs `fn` after `delay` seconds of game time, under `name` for CancelInvoke.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Starts a routine; it runs until its first suspension at once.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    // Lifecycle, called by the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // The app went to the background (minimized, hidden) or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The app is about to end: the window closed or the process was told to stop.
    virtual void OnApplicationQuit() {}

    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool destroying_ = false;
};

template <class Self, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace engine
