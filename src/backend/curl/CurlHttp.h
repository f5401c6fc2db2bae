#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Http.h"

namespace engine {

// GET requests with libcurl, each on a worker thread of its own; the result
// is handed to the main thread through the request's Pending. Only http and
// https are spoken, redirects are not followed, and `timeoutSeconds` bounds
// both the connection and the whole exchange. Destroying the client cancels
// what is still under way and waits for its workers.
class CurlHttp final : public HttpClient {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    Pending<HttpResult> Get(const std::string& url, float timeoutSeconds) override;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void JoinFinished();

    std::shared_ptr<std::atomic<bool>> cancel_;
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace engine
