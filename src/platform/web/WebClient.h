// Web requests for text and files. A world service, `platform::Web::Get()`: callers send a GET and hold
// the returned request, which a routine can await (`co_await engine::WaitFor(*request)`).
//
// Who calls what, and when:
//   Send (main thread) hands the request to the transport, which runs it on its own thread;
//   the transport reports the outcome from that thread into a locked list;
//   at the start of each frame (Phase::BeginFrame) the service moves outcomes onto their requests, so a
//   request turns done, and its body and error are read, on the main thread only.
//
// The curl transport allows http and https only (redirects too), checks certificates and host names,
// gives up after a time-out, and stops reading once the body passes its size limit. Tests can make
// every request fail, answer late or meet no network (SetFaults), or hand in a transport of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct WebLimits {
    static constexpr long DEFAULT_TIMEOUT_MS = 20000;
    static constexpr long DEFAULT_CONNECT_TIMEOUT_MS = 8000;
    static constexpr size_t DEFAULT_MAX_BYTES = size_t{4} << 20;

    long timeoutMs = DEFAULT_TIMEOUT_MS;
    long connectTimeoutMs = DEFAULT_CONNECT_TIMEOUT_MS;
    size_t maxBytes = DEFAULT_MAX_BYTES;
};

// What a finished transfer gives: ok with the body, or an error text. An http status of 400 or more is
// an error.
struct WebOutcome {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

class WebRequest {
public:
    WebRequest(std::string url, WebLimits limits) : url(std::move(url)), limits(limits) {}

    const std::string& Url() const { return url; }
    const WebLimits& Limits() const { return limits; }
    bool IsDone() const { return done; }
    // Done without an error.
    bool Ok() const { return done && outcome.ok; }
    long Status() const { return outcome.status; }
    const std::string& Body() const { return outcome.body; }
    const std::string& Error() const { return outcome.error; }
    // Bytes received so far over the expected length, 0 to 1; 1 once done.
    float Progress() const;

private:
    friend class Web;
    std::string url;
    WebLimits limits;
    bool done = false;
    WebOutcome outcome;
    double sentAt = 0;
    // Written by the transport's thread.
    mutable std::mutex progressLock;
    size_t received = 0;
    size_t expected = 0;

public:
    // For transports: progress as the bytes arrive (any thread).
    void ReportProgress(size_t bytes, size_t total);
};

// Runs transfers off the main thread. `finish` may be called from any thread, once per request.
class WebTransport {
public:
    using Finish = std::function<void(WebOutcome)>;
    virtual ~WebTransport() = default;
    virtual void Start(std::shared_ptr<WebRequest> request, Finish finish) = 0;
};

// libcurl on one worker thread, one transfer at a time.
std::unique_ptr<WebTransport> MakeCurlTransport();

class Web {
public:
    struct Faults {
        bool offline = false;     // every request fails at once with no network
        bool failAll = false;     // every request fails as a server error would
        double delaySeconds = 0;  // answers are held until this long after sending (world time)
    };
    static constexpr const char* OFFLINE_ERROR = "No network connection";
    static constexpr const char* FAILED_ERROR = "The request failed";

    Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;
    ~Web();

    // Sends a GET; the request turns done on a later frame, never inside this call.
    std::shared_ptr<WebRequest> Fetch(std::string url, WebLimits limits = {});

    void SetFaults(Faults value) { faults = value; }
    const Faults& GetFaults() const { return faults; }
    void SetTransport(std::unique_ptr<WebTransport> value);
    // Requests sent and not yet done.
    size_t Pending() const { return inFlight.size(); }

    static Web& Get();

private:
    struct Arrival {
        std::shared_ptr<WebRequest> request;
        WebOutcome outcome;
    };
    void Deliver();
    void Arrive(std::shared_ptr<WebRequest> request, WebOutcome outcome);

    std::unique_ptr<WebTransport> transport;
    Faults faults;
    uint64_t hook = 0;
    std::vector<std::shared_ptr<WebRequest>> inFlight;
    // Outcomes in from the transport, waiting for the main thread.
    struct Inbox {
        std::mutex lock;
        std::vector<Arrival> arrivals;
    };
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::vector<Arrival> held;  // arrived, waiting out a delay fault
};

}  // namespace platform
