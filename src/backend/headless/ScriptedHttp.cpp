/*
 * Records each request and completes its Pending with the scripted answer, inside Get or later in
 * CompleteHeld.
 */
#include "backend/headless/ScriptedHttp.h"

#include <memory>

namespace engine {

ScriptedHttp& ScriptedHttp::Install() {
    auto client = std::make_unique<ScriptedHttp>();
    ScriptedHttp& ref = *client;
    Http::Install(std::move(client));
    return ref;
}

Pending<HttpResult> ScriptedHttp::Get(const std::string& url, float timeoutSeconds) {
    urls.push_back(url);
    timeouts.push_back(timeoutSeconds);
    Pending<HttpResult> p;
    if (hold) held_.push_back(p);
    else p.Complete(answer);
    return p;
}

void ScriptedHttp::CompleteHeld() {
    // The answer is read now, so a test may choose it after the requests were made.
    for (auto& p : held_) p.Complete(answer);
    held_.clear();
}

}  // namespace engine
