/*
 * Passes GET requests to one shared client and builds the results they complete with. Current is
 * never null: it starts as a client that fails each request, and installing null puts that client
 * back, so Get needs no check.
 */
#include "platform/Http.h"

#include <string_view>

namespace engine {

HttpResult HttpResult::Reply(long status, std::string body) {
    HttpResult r;
    r.status = status;
    r.success = status >= 200 && status < 300;
    if (!r.success) r.error = "HTTP status " + std::to_string(status);
    r.body = std::move(body);
    return r;
}

HttpResult HttpResult::Failure(std::string error) {
    HttpResult r;
    // An empty reason is replaced, so a failure is not left without a text.
    r.error = error.empty() ? "request failed" : std::move(error);
    return r;
}

namespace {

class NoHttpClient final : public HttpClient {
public:
    Pending<HttpResult> Get(const std::string&, float) override {
        Pending<HttpResult> p;
        // Completed before it is returned, so a caller does not wait for the timeout.
        p.Complete(HttpResult::Failure("no HTTP client"));
        return p;
    }
};

std::unique_ptr<HttpClient>& Current() {
    static std::unique_ptr<HttpClient> c = std::make_unique<NoHttpClient>();
    return c;
}

}  // namespace

Pending<HttpResult> Http::Get(const std::string& url, float timeoutSeconds) {
    return Current()->Get(url, timeoutSeconds);
}

void Http::Install(std::unique_ptr<HttpClient> client) {
    Current() = client ? std::move(client) : std::make_unique<NoHttpClient>();
}

std::string Http::EscapeURL(std::string_view text) {
    static constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Unsigned, because a negative char would give a negative index into kHex.
        const auto b = static_cast<unsigned char>(ch);
        if (b == ' ') {
            out += '+';
        } else if (b < 0x20 || b > 0x7E || kReserved.find(ch) != std::string_view::npos) {
            // "&" is 0x26 and becomes "%26"; a two-byte character such as C3 A9 becomes "%c3%a9".
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace engine
