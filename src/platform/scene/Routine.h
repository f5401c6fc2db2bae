#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

// A routine is a C++20 coroutine owned by a component: it runs on the main
// thread, resumes once a frame after `co_await NextFrame{}`, after
// `co_await WaitSeconds{t}` of game time, or when an awaited Pending<T>
// completes. It stops when its component is destroyed or its object deactivated.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }

private:
    std::coroutine_handle<promise_type> h_;
};

// The scheduler's record of a running routine; awaiters hold it weakly.
struct RoutineState {
    std::coroutine_handle<> handle;
    bool done = false;
    // What the routine waits for: resumed by the scheduler when it says so.
    std::function<bool()> ready;
};

namespace detail {
// The routine currently being resumed, set by the scheduler around each resume.
std::shared_ptr<RoutineState>& CurrentRoutine();
float GameTime();
long FrameCount();
void PostToMainThread(std::function<void()> fn);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    // Resumes in the frame after the one that suspended.
    void await_suspend(std::coroutine_handle<>) const {
        const long frame = detail::FrameCount();
        detail::CurrentRoutine()->ready = [frame] { return detail::FrameCount() > frame; };
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const {
        const float until = detail::GameTime() + seconds;
        detail::CurrentRoutine()->ready = [until] { return detail::GameTime() >= until; };
    }
    void await_resume() const noexcept {}
};

// The result of an operation that completes later, possibly on another
// thread: Complete() may be called from anywhere; the awaiting routine
// resumes on the main thread, in the frame loop.
template <class T>
class Pending {
public:
    Pending() : s_(std::make_shared<Shared>()) {}

    void Complete(T value) {
        detail::PostToMainThread([s = s_, v = std::move(value)]() mutable {
            if (s->value) return;
            s->value = std::move(v);
        });
    }
    bool IsDone() const { return s_->value.has_value(); }
    const T& Value() const { return *s_->value; }

    bool await_ready() const noexcept { return s_->value.has_value(); }
    void await_suspend(std::coroutine_handle<>) const {
        detail::CurrentRoutine()->ready = [s = s_] { return s->value.has_value(); };
    }
    T await_resume() const { return *s_->value; }

private:
    struct Shared {
        std::optional<T> value;
    };
    std::shared_ptr<Shared> s_;
};

}  // namespace engine
