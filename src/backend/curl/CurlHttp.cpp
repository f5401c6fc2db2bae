/*
 * Carries out each GET as one blocking curl transfer on its own thread. Get turns the timeout into
 * milliseconds, starts a worker that runs Perform, and returns a Pending which that worker
 * completes. During the transfer curl calls back into AppendBody, which enforces the size cap, and
 * CheckCancel, which polls the cancel flag shared by the client's workers. The worker list is
 * guarded by the mutex: finished threads are joined on the next Get, the rest in the destructor.
 */
#include "backend/curl/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The reply as it arrives, up to the client's cap.
struct Reply {
    std::string body;
    std::size_t cap = 0;
    bool tooLarge = false;
};

// Answering less than was handed over makes curl abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* reply = static_cast<Reply*>(user);
    const std::size_t n = size * count;
    // The body never grows past the cap, so the subtraction cannot wrap. With a cap of 65536 and
    // 65000 bytes held, 536 more are accepted and 537 abort the transfer.
    if (n > reply->cap - reply->body.size()) {
        reply->tooLarge = true;
        return 0;
    }
    reply->body.append(data, n);
    return n;
}

std::string TooLargeMessage(std::size_t cap) { return "the reply is larger than " + std::to_string(cap) + " bytes"; }

// Called by curl during the transfer; a nonzero answer aborts it.
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

HttpResult Perform(const std::string& url, long timeoutMs, std::size_t cap, std::atomic<bool>* cancel) {
    CURL* curl = curl_easy_init();
    if (!curl) return HttpResult::Failure("could not start a request");
    Reply reply;
    reply.cap = cap;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Transfers run on worker threads, where curl must not use signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    // The local machine is never reached through a proxy.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    // A reply that announces its size is refused before its body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    // Progress reports are off by default, and without them curl would never call CheckCancel.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

    const CURLcode code = curl_easy_perform(curl);
    HttpResult result;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result = HttpResult::Reply(status, std::move(reply.body));
    } else if (reply.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // An abort by AppendBody reaches here as a plain write error, so the flag is what selects
        // this clearer message.
        result = HttpResult::Failure(TooLargeMessage(cap));
    } else {
        // The buffer stays empty when curl has no details, and the generic text for the code is
        // used then.
        result = HttpResult::Failure(error[0] ? error : curl_easy_strerror(code));
    }
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace

CurlHttp::CurlHttp(std::size_t maxReplyBytes)
    : maxReplyBytes_(maxReplyBytes), cancel_(std::make_shared<std::atomic<bool>>(false)) {
    // Global set-up is done once per process, before any client can start a transfer.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttp::~CurlHttp() {
    // Set before joining, so running transfers abort at their next progress call instead of
    // lasting until their timeouts.
    cancel_->store(true);
    std::lock_guard lock(mutex_);
    for (auto& w : workers_) w.thread.join();
}

void CurlHttp::JoinFinished() {
    // Moves running workers to the front and finished ones to the back. Each must be joined before
    // the erase, because destroying a joinable std::thread terminates the program.
    auto done = std::partition(workers_.begin(), workers_.end(), [](const Worker& w) { return !w.finished->load(); });
    for (auto it = done; it != workers_.end(); ++it) it->thread.join();
    workers_.erase(done, workers_.end());
}

Pending<HttpResult> CurlHttp::Get(const std::string& url, float timeoutSeconds) {
    Pending<HttpResult> pending;
    // At least a millisecond: curl reads 0 as "no timeout".
    const float seconds = std::isfinite(timeoutSeconds) ? std::clamp(timeoutSeconds, 0.001f, 3600.0f) : 3600.0f;
    // 2.5 s becomes 2500 ms, 0 or a negative value becomes 1 ms, and NaN or infinity becomes an
    // hour.
    const long timeoutMs = std::max(1L, std::lround(seconds * 1000.0f));
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex_);
    JoinFinished();
    auto work = [pending, url, timeoutMs, cap = maxReplyBytes_, cancel = cancel_, finished]() mutable {
        pending.Complete(Perform(url, timeoutMs, cap, cancel.get()));
        // The worker's last step, so JoinFinished waits only for threads that are about to exit.
        finished->store(true);
    };
    workers_.push_back({std::thread(std::move(work)), finished});
    return pending;
}

}  // namespace engine
