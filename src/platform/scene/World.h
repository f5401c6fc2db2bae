#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace engine {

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
    // The host tells the scene of going to the background and back, and of
    // the end of the app (once, before the host stops).
    void SetPause(bool paused);
    void NotifyQuit();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;
    // "Root/Child/..." by names; the first match at each step.
    GameObject* Find(std::string_view path) const;

    // True while the builder runs: objects made then wake in the creation pass.
    bool building() const { return building_; }
    bool live() const { return live_; }

    void PostToMainThread(std::function<void()> fn);

    // --- used by GameObject and Component ---
    void AddRoot(std::unique_ptr<GameObject> o);
    std::unique_ptr<GameObject> TakeRoot(GameObject* o);
    void WakeTree(GameObject* o);  // Awake/OnEnable for what became active
    void SleepTree(GameObject* o);  // OnDisable for what became inactive
    void Wake(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void ScheduleDestroy(GameObject* o, float delay);
    void ScheduleDestroy(Component* c, float delay);
    void AddInvoke(Component* c, const std::string& name, float delay, std::function<void()> fn);
    void CancelInvokes(Component* c, const std::string* name);
    bool IsInvoking(const Component* c, const std::string& name) const;
    void AddRoutine(Component* c, Routine routine);
    void StopRoutines(Component* c);

private:
    World() = default;
    void DestroyNow(GameObject* o);
    void DestroyNow(Component* c);
    void RunDestroyCallbacks(GameObject* o);
    void DrainMainThreadQueue();
    // Calls `fn` on every awake, active and enabled component.
    void Broadcast(const std::function<void(Component&)>& fn);
    void RunRoutines();
    void RunInvokes();
    void ProcessDestroys(bool frameEnd);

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
