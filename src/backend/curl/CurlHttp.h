#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Http.h"

namespace engine {

// GET requests with libcurl, each on a worker thread of its own; the result
// is handed to the main thread through the request's Pending. Only http and
// https are spoken, redirects are not followed, and `timeoutSeconds` bounds
// both the connection and the whole exchange. A reply body longer than
// `maxReplyBytes` aborts the transfer and fails the request, so a hostile or
// broken server cannot fill the memory. Destroying the client cancels what
// is still under way and waits for its workers.
class CurlHttp final : public HttpClient {
public:
    // The game reads the feedback reply only for one word.
    static constexpr std::size_t kDefaultMaxReplyBytes = 64 * 1024;

    explicit CurlHttp(std::size_t maxReplyBytes = kDefaultMaxReplyBytes);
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

    std::size_t maxReplyBytes_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace engine
