/*
 * Gives each object a shared handle for Refs to point through. While a CloneContext is active on
 * the thread, copied objects adopt the handles reserved for them and copied Refs are mapped to
 * those same handles.
 */
#include "platform/scene/Object.h"

namespace engine {
namespace {
thread_local CloneContext* g_active = nullptr;
}

Object::Object() : handle_(std::make_shared<Handle>()) { handle_->target = this; }

Object::Object(const Object& other) : name(other.name) {
    if (auto* ctx = CloneContext::Active()) {
        auto it = ctx->map_.find(other.handle_.get());
        if (it != ctx->map_.end()) handle_ = it->second;
    }
    if (!handle_) handle_ = std::make_shared<Handle>();
    handle_->target = this;
}

Object::~Object() { handle_->target = nullptr; }

// Contexts nest: each one restores its predecessor, so they must end in reverse order of creation.
CloneContext::CloneContext() : previous_(g_active) { g_active = this; }
CloneContext::~CloneContext() { g_active = previous_; }

void CloneContext::Reserve(const std::shared_ptr<Handle>& original) {
    map_.emplace(original.get(), std::make_shared<Handle>());
}

CloneContext* CloneContext::Active() { return g_active; }

std::shared_ptr<Handle> CloneContext::Remap(const std::shared_ptr<Handle>& h) {
    // Outside a clone, a Ref keeps the handle it was copied from.
    if (!g_active || !h) return h;
    auto it = g_active->map_.find(h.get());
    return it == g_active->map_.end() ? h : it->second;
}

}  // namespace engine
