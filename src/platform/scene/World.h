#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace engine {

// Admission to World's runtime block: only the scene's own classes and free
// functions can make one, so game code cannot reach past the runtime contract.
class RuntimeKey {
    RuntimeKey() = default;
    friend class World;
    friend class GameObject;
    friend class Component;
    friend GameObject* Instantiate(const GameObject* original, GameObject* parent);
    friend void Destroy(GameObject* object, float delay);
    friend void Destroy(Component* component, float delay);
};

// The one scene and its frame loop. The host builds the scene through the
// builder, then calls Tick once per frame. Everything here runs on the main
// thread; other threads hand work in through PostToMainThread.
class World {
public:
    using Builder = std::function<void()>;

    static World& Get();

    // Builds the scene: runs `builder` (which creates objects and components
    // without waking them), then the creation pass: Awake and OnEnable for
    // every component of every active object, before anything starts.
    void Load(Builder builder);
    // One frame: timing, queued main-thread work, Start, Update, invokes,
    // routines, then destructions and a requested scene reload.
    void Tick(float unscaledDeltaTime);
    // Tears everything down, persistent objects included (between tests).
    void Reset();

    // At the end of the frame: destroy every non-persistent object and build again.
    void RequestReload() { reloadRequested_ = true; }
    void SetFocus(bool focused);
    // The host went to the background (minimized, hidden) or came back; no
    // frames are ticked in between. Components hear it in OnApplicationPause.
    void SetPaused(bool paused);
    // The end of the app, once, before the host stops; components hear it in
    // OnApplicationQuit.
    void NotifyQuit();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;
    // "Root/Child/..." by names; the first match at each step.
    GameObject* Find(std::string_view path) const;

    // True while the builder runs: objects made then wake in the creation pass.
    bool building() const { return building_; }
    bool live() const { return live_; }

    void PostToMainThread(std::function<void()> fn);

    // The runtime's own block: GameObject, Component and the scene's free
    // functions call it with a RuntimeKey, which nothing else can make.
    void AddRoot(RuntimeKey, std::unique_ptr<GameObject> o);
    std::unique_ptr<GameObject> TakeRoot(RuntimeKey, GameObject* o);
    void WakeTree(RuntimeKey, GameObject* o);   // Awake/OnEnable for what became active
    void SleepTree(RuntimeKey, GameObject* o);  // OnDisable for what became inactive
    void Wake(RuntimeKey, Component* c);
    void EnableComponent(RuntimeKey, Component* c);
    void DisableComponent(RuntimeKey, Component* c);
    void ScheduleDestroy(RuntimeKey, GameObject* o, float delay);
    void ScheduleDestroy(RuntimeKey, Component* c, float delay);
    void AddInvoke(RuntimeKey, Component* c, const std::string& name, float delay, std::function<void()> fn);
    void CancelInvokes(RuntimeKey, Component* c, const std::string* name);
    bool IsInvoking(RuntimeKey, const Component* c, const std::string& name) const;
    void AddRoutine(RuntimeKey, Component* c, Routine routine);
    void StopRoutines(RuntimeKey, Component* c);

private:
    World() = default;
    // Calls `tell` on every awake, active and enabled component.
    void TellAwake(const std::function<void(Component&)>& tell);
    void DestroyNow(GameObject* o);
    void DestroyNow(Component* c);
    void RunDestroyCallbacks(GameObject* o);
    void DrainMainThreadQueue();
    void RunRoutines();
    void RunInvokes();
    void ProcessDestroys();

    struct Invocation {
        Ref<Component> target;
        std::string name;
        float due;
        std::function<void()> fn;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        std::shared_ptr<RoutineState> state;
    };
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        float due;
    };

    Builder builder_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> awake_;  // every woken component, in wake order
    std::vector<Invocation> invokes_;
    std::vector<RunningRoutine> routines_;
    std::vector<PendingDestroy> destroys_;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    bool building_ = false;
    bool live_ = false;
    bool reloadRequested_ = false;
};

}  // namespace engine
