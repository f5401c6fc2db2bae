#pragma once
#include <string>
#include <vector>

#include "platform/Http.h"

namespace engine {

// An HTTP client for tests: records every URL and answers with the scripted
// result, at once or when the test releases the held requests.
class ScriptedHttp final : public HttpClient {
public:
    // Installs a fresh scripted client and returns it.
    static ScriptedHttp& Install();

    Pending<HttpResult> Get(const std::string& url, float timeoutSeconds) override;
    // Answers every held request with `answer`.
    void CompleteHeld();

    HttpResult answer = HttpResult::Reply(200, "");
    bool hold = false;

    std::vector<std::string> urls;
    std::vector<float> timeouts;

private:
    std::vector<Pending<HttpResult>> held_;
};

}  // namespace engine
