#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Routine.h"

namespace engine {

struct HttpResult {
    // The server was reached and answered with a 2xx status.
    bool success = false;
    long status = 0;    // 0 when no reply came
    std::string body;   // the reply, also for an error status
    std::string error;  // why it did not succeed; empty on success

    // A reply with `status`: a success for 2xx, else an error naming the status.
    static HttpResult Reply(long status, std::string body);
    // No reply at all (no connection, timeout, bad address).
    static HttpResult Failure(std::string error);
};

// Sends GET requests. Get returns at once; the result completes later, from
// any thread, and the routine awaiting it resumes on the main thread.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // `timeoutSeconds` bounds the connection and the whole exchange alike.
    virtual Pending<HttpResult> Get(const std::string& url, float timeoutSeconds) = 0;
};

class Http {
public:
    static Pending<HttpResult> Get(const std::string& url, float timeoutSeconds);

    // Form-style escaping for a query value, byte by byte over UTF-8: a space
    // becomes "+"; control bytes, bytes above 0x7E and every character with a
    // meaning in a URL become "%" and two lowercase hex digits; letters,
    // digits and - _ . ~ * ( ) pass unchanged.
    static std::string EscapeURL(std::string_view text);

    // Null: no client, every request fails at once (the headless default;
    // the real host installs one).
    static void Install(std::unique_ptr<HttpClient> client);
};

}  // namespace engine
