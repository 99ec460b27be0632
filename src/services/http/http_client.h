#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

/// One GET in flight or finished. Poll it once a tick; dropping the last pointer to it cancels it.
struct HttpRequest {
    /// True for an answer with a 2xx status.
    bool Succeeded() const { return done && error.empty(); }

    /// The other fields are filled in, all at once, at the end of the tick that sets this.
    bool done = false;
    /// 0 if no whole answer came: a network error, a limit, a refused or empty address.
    int status = 0;
    std::string body;
    /// Why it did not succeed. Never holds the address, whose query may be a secret.
    std::string error;
};

struct HttpLimits {
    std::chrono::milliseconds time{10'000};
    std::size_t bodyBytes = 1 << 20;
};

/// Whether the address is an http or https one, the only kinds that the game fetches or opens.
bool IsWebAddress(std::string_view address);

/// Fetches texts over http and https without ever holding up a frame.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// An empty address makes no request: it fails at the end of this tick.
    std::shared_ptr<const HttpRequest> Get(const std::string& address, HttpLimits limits = {});

    /// Moves the transfers on and finishes those that are complete.
    void EndTick();
    /// Whether a request is in flight. A virtual clock outruns any server, so tests wait on this.
    bool IsBusy() const;

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};
