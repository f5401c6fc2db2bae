/*
 * Owns the scene's root objects and drives their components through waking, updating, sleeping and
 * destruction. Callbacks may add, switch off or destroy things while a list is being walked, so
 * the lists keep `Ref`s that are tested before use, and removal is put off to fixed points in
 * `Tick`. Delayed work is measured against `Time::time`, so it slows and stops with `timeScale`.
 * The mutex guards the posted-work queue alone; the other state relies on being used from one
 * thread.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace engine {

namespace detail {
// Holds the routine being resumed. `AddRoutine` and `RunRoutines` set it around each resume and
// put the former value back.
std::shared_ptr<RoutineState>& CurrentRoutine() {
    static std::shared_ptr<RoutineState> current;
    return current;
}
float GameTime() { return Time::time; }
long FrameCount() { return Time::frameCount; }
void PostToMainThread(std::function<void()> fn) { World::Get().PostToMainThread(std::move(fn)); }
}  // namespace detail

World& World::Get() {
    static World w;
    return w;
}

void World::AddRoot(RuntimeKey, std::unique_ptr<GameObject> o) {
    o->parent_ = nullptr;
    roots_.push_back(std::move(o));
}

// Hands ownership to the caller and keeps the order of the remaining roots; the result is null
// when `o` is not a root.
std::unique_ptr<GameObject> World::TakeRoot(RuntimeKey, GameObject* o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == o; });
    if (it == roots_.end()) return nullptr;
    auto self = std::move(*it);
    roots_.erase(it);
    return self;
}

GameObject* World::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name == name && !r->destroying_) return r.get();
    return nullptr;
}

GameObject* World::Find(std::string_view path) const {
    size_t slash = path.find('/');
    // For "A/B/C" this looks up the root "A" and leaves "B/C" to that root's own search. Without a
    // slash, `npos` makes `substr` take the whole path.
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

namespace {
// Lists parents before children and skips the whole subtree of an object that is switched off.
// Ancestors of `o` are not looked at, so callers test `activeInHierarchy` themselves.
void CollectComponents(GameObject* o, std::vector<Ref<Component>>& out) {
    if (!o->activeSelf()) return;
    for (auto& c : o->components()) out.emplace_back(c.get());
    for (int i = 0; i < o->childCount(); ++i) CollectComponents(o->GetChild(i), out);
}
}  // namespace

void World::Load(Builder builder) {
    builder_ = std::move(builder);
    building_ = true;
    if (builder_) builder_();
    building_ = false;
    live_ = true;
    // The creation pass: everything active wakes before anything starts.
    std::vector<Ref<Component>> all;
    for (size_t i = 0; i < roots_.size(); ++i) CollectComponents(roots_[i].get(), all);
    for (auto& r : all) {
        // An earlier Awake may have woken, destroyed or switched off this component since the list
        // was made. On a reload, persistent components are already awake and are passed over here.
        Component* c = r.Get();
        if (c && !c->awoken_ && !c->destroying_ && c->owner_->activeInHierarchy()) Wake({}, c);
    }
}

void World::Wake(RuntimeKey, Component* c) {
    if (c->awoken_) return;
    // Set before the callback, so a nested call cannot run Awake twice.
    c->awoken_ = true;
    awake_.emplace_back(c);
    Ref<Component> alive(c);
    c->Awake();
    // Awake may have disabled the component or its object, in which case OnEnable waits for a
    // later activation.
    if (alive && c->enabled_ && c->owner_->activeInHierarchy()) EnableComponent({}, c);
}

void World::EnableComponent(RuntimeKey, Component* c) {
    if (c->enableCalled_ || c->destroying_) return;
    // This flag pairs the callbacks: OnEnable does not repeat without an OnDisable between, and
    // OnDisable is skipped if OnEnable never ran.
    c->enableCalled_ = true;
    c->OnEnable();
}

void World::DisableComponent(RuntimeKey, Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

void World::WakeTree(RuntimeKey, GameObject* o) {
    // The list is complete before any callback runs, since callbacks may reshape the tree.
    std::vector<Ref<Component>> list;
    CollectComponents(o, list);
    for (auto& r : list) {
        Component* c = r.Get();
        if (!c || c->destroying_ || !c->owner_->activeInHierarchy()) continue;
        if (!c->awoken_) Wake({}, c);
        else if (c->enabled_) EnableComponent({}, c);
    }
}

void World::SleepTree(RuntimeKey, GameObject* o) {
    std::vector<Ref<Component>> list;
    // `o` itself may just have been switched off: its own components sleep
    // too, with whatever below it was on.
    for (auto& c : o->components()) list.emplace_back(c.get());
    for (int i = 0; i < o->childCount(); ++i) CollectComponents(o->GetChild(i), list);
    for (auto& r : list) {
        if (Component* c = r.Get()) {
            // Routines stop even for a component that is itself disabled, whereas OnDisable
            // reaches only those that had OnEnable.
            StopRoutines({}, c);
            DisableComponent({}, c);
        }
    }
}

void World::Tick(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    Time::unscaledDeltaTime = dt;
    // The cap applies before the scale: a 0.5 second frame at `timeScale` 2 advances game time by
    // about 0.667, while `unscaledTime` grows by the full 0.5.
    Time::deltaTime = std::min(dt, Time::kMaxDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;
    ++Time::frameCount;

    // Runs after the clock is set, so posted work sees this frame's time.
    DrainMainThreadQueue();

    // Start runs before a component's first Update, also for ones woken during this pass.
    for (size_t i = 0; i < awake_.size(); ++i) {
        Component* c = awake_[i].Get();
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    // Components woken by an Update land beyond `count` and get their Start in the next frame
    // first.
    const size_t count = awake_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = awake_[i].Get();
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }

    RunInvokes();
    RunRoutines();
    // Destruction comes last, so an object destroyed without delay during Update still exists for
    // this frame's invokes and routines.
    ProcessDestroys();

    awake_.erase(std::remove_if(awake_.begin(), awake_.end(), [](auto& r) { return !r; }), awake_.end());

    if (reloadRequested_) {
        // Cleared first, so a request made during the teardown or rebuild survives and takes
        // effect in the next frame.
        reloadRequested_ = false;
        // Destroying a root changes `roots_`, so the doomed ones are gathered before the first
        // goes.
        std::vector<GameObject*> doomed;
        for (auto& r : roots_)
            if (!r->persistent_) doomed.push_back(r.get());
        for (GameObject* o : doomed) DestroyNow(o);
        destroys_.clear();
        // Invokes aimed at persistent objects carry over to the rebuilt scene.
        invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return !i.target; }),
                       invokes_.end());
        Load(builder_);
    }
}

void World::SetFocus(bool focused) {
    Application::isFocused = focused;
    TellAwake([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SetPaused(bool paused) {
    Application::isPaused = paused;
    TellAwake([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::TellAwake(const std::function<void(Component&)>& tell) {
    const size_t count = awake_.size();  // not those a handler wakes
    for (size_t i = 0; i < count; ++i) {
        Component* c = awake_[i].Get();
        if (c && c->isActiveAndEnabled()) tell(*c);
    }
}

void World::NotifyQuit() {
    TellAwake([](Component& c) { c.OnApplicationQuit(); });
}

void World::PostToMainThread(std::function<void()> fn) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void World::DrainMainThreadQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(queueMutex_);
        // Swapping keeps the lock short and lets a running function post again without deadlock;
        // what it posts runs in the next frame.
        work.swap(queue_);
    }
    for (auto& fn : work) fn();
}

void World::AddInvoke(RuntimeKey, Component* c, const std::string& name, float delay, std::function<void()> fn) {
    // A negative delay counts as zero. Added at time 10 with delay 1.5, the call is due at 11.5
    // and runs in the first frame whose time reaches that.
    invokes_.push_back({Ref<Component>(c), name, Time::time + std::max(0.0f, delay), std::move(fn)});
}

void World::CancelInvokes(RuntimeKey, Component* c, const std::string* name) {
    // Entries are only emptied here, and `RunInvokes` removes them later; a null `name` cancels
    // all of the component's invokes.
    for (auto& i : invokes_)
        if (i.target.Get() == c && (!name || i.name == *name)) i.fn = nullptr;
}

bool World::IsInvoking(RuntimeKey, const Component* c, const std::string& name) const {
    for (auto& i : invokes_)
        if (i.target.Get() == c && i.fn && i.name == name) return true;
    return false;
}

void World::RunInvokes() {
    const size_t count = invokes_.size();
    // Due functions are moved out before any of them runs, so they can add invokes without
    // disturbing this walk. They run in the order they were added, not by due time.
    std::vector<std::function<void()>> due;
    for (size_t i = 0; i < count; ++i) {
        auto& inv = invokes_[i];
        if (inv.fn && inv.target && inv.due <= Time::time) {
            due.push_back(std::move(inv.fn));
            inv.fn = nullptr;
        }
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return !i.fn || !i.target; }),
                   invokes_.end());
    for (auto& fn : due) fn();
}

void World::AddRoutine(RuntimeKey, Component* c, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return;
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    // Listed before the first resume, so a stop requested from inside that first step finds it.
    routines_.push_back({Ref<Component>(c), state});
    auto previous = detail::CurrentRoutine();
    detail::CurrentRoutine() = state;
    // The routine runs at once up to its first suspension. If it finishes there, its frame stays
    // until the sweep in `RunRoutines`.
    handle.resume();
    detail::CurrentRoutine() = previous;
    if (handle.done()) state->done = true;
}

// Only marks the routines, because one of them may be the caller, and a coroutine frame must not
// be destroyed while it runs.
void World::StopRoutines(RuntimeKey, Component* c) {
    for (auto& r : routines_)
        if (r.owner.Get() == c) r.state->done = true;
}

void World::RunRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since resuming may start routines and reallocate `routines_`.
        auto state = routines_[i].state;
        Component* owner = routines_[i].owner.Get();
        if (state->done) continue;
        // An inactive object ends its routines, but a merely disabled component does not.
        if (!owner || !owner->owner_->activeInHierarchy()) {
            state->done = true;
            continue;
        }
        if (!state->ready || !state->ready()) continue;
        // Cleared before resuming, so the next suspension has to supply its own condition; without
        // one the routine stays parked until stopped.
        state->ready = nullptr;
        auto previous = detail::CurrentRoutine();
        detail::CurrentRoutine() = state;
        state->handle.resume();
        detail::CurrentRoutine() = previous;
        if (state->handle.done()) state->done = true;
    }
    // Frames are freed only after the loop above, when none of these routines is in the middle of
    // a resume.
    for (auto& r : routines_)
        if (r.state->done && r.state->handle) {
            r.state->handle.destroy();
            r.state->handle = nullptr;
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r.state->done; }),
                    routines_.end());
}

void World::ScheduleDestroy(RuntimeKey, GameObject* o, float delay) {
    destroys_.push_back({Ref<GameObject>(o), nullptr, Time::time + std::max(0.0f, delay)});
}

void World::ScheduleDestroy(RuntimeKey, Component* c, float delay) {
    destroys_.push_back({nullptr, Ref<Component>(c), Time::time + std::max(0.0f, delay)});
}

void World::ProcessDestroys() {
    // Due entries are copied out first, so destructions scheduled by OnDestroy wait for the next
    // frame. If a parent and its child are both due, the child may go with the parent, and its own
    // entry then resolves to null.
    std::vector<PendingDestroy> due;
    for (auto& d : destroys_)
        if (d.due <= Time::time) due.push_back(d);
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                   [](auto& d) { return d.due <= Time::time || (!d.object && !d.component); }),
                    destroys_.end());
    for (auto& d : due) {
        if (GameObject* o = d.object.Get()) DestroyNow(o);
        else if (Component* c = d.component.Get()) DestroyNow(c);
    }
}

// Goes through the whole tree, parents first, before anything is freed, so callbacks can still
// reach the other objects in it. Components that never woke get no OnDestroy.
void World::RunDestroyCallbacks(GameObject* o) {
    o->destroying_ = true;
    for (auto& c : o->components_) {
        if (c->destroying_) continue;
        StopRoutines({}, c.get());
        DisableComponent({}, c.get());
        c->destroying_ = true;
        if (c->awoken_) c->OnDestroy();
    }
    for (size_t i = 0; i < o->children_.size(); ++i) RunDestroyCallbacks(o->children_[i].get());
}

void World::DestroyNow(GameObject* o) {
    if (o->destroying_) return;
    RunDestroyCallbacks(o);
    // Detaching passes ownership here, and the reset then frees the object with its subtree.
    std::unique_ptr<GameObject> self = o->Detach();
    self.reset();
}

void World::DestroyNow(Component* c) {
    if (c->destroying_) return;
    StopRoutines({}, c);
    DisableComponent({}, c);
    c->destroying_ = true;
    if (c->awoken_) c->OnDestroy();
    auto& list = c->owner_->components_;
    // Searched only after the callbacks, which may have changed the list; erasing the entry frees
    // `c`.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::Reset() {
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    // Routines whose owners are gone: free their frames.
    for (auto& r : routines_)
        if (r.state->handle) r.state->handle.destroy();
    // The lists are emptied after the teardown, so anything the destroy callbacks scheduled is
    // dropped as well.
    routines_.clear();
    awake_.clear();
    invokes_.clear();
    destroys_.clear();
    {
        // Other threads may still be posting while the scene is torn down.
        std::lock_guard lock(queueMutex_);
        queue_.clear();
    }
    builder_ = nullptr;
    building_ = false;
    live_ = false;
    reloadRequested_ = false;
    Time::deltaTime = Time::unscaledDeltaTime = Time::time = Time::unscaledTime = 0.0f;
    Time::timeScale = 1.0f;
    Time::frameCount = 0;
    Application::targetFrameRate = -1;
    Application::isFocused = true;
    Application::isPaused = false;
    Application::quitRequested = false;
}

}  // namespace engine
