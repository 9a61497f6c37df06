/*
 * Runs GET requests through libcurl on one worker thread and brings the outcomes back to the main
 * thread. Fetch queues a request with a finish callback, the worker performs it, the callback
 * drops the outcome into the inbox, and Deliver moves it onto the request at the start of a frame.
 * Simulated faults skip the transport but use the same inbox, so callers see one order of events.
 * The queue, the inbox and each request's progress have locks of their own; done and outcome have
 * none, because only the main thread touches them.
 */
#include "platform/web/WebClient.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace platform {

// Gives 0 while the length is unknown. With 512 of 2048 bytes in, it gives 0.25; the cap keeps it
// at 1 if more arrives than was announced.
float WebRequest::Progress() const {
    if (done) return 1;
    std::lock_guard guard(progressLock);
    if (expected == 0) return 0;
    return std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected));
}

void WebRequest::ReportProgress(size_t bytes, size_t total) {
    // Both numbers change under one lock, so a reader never pairs new bytes with an old total.
    std::lock_guard guard(progressLock);
    received = bytes;
    expected = total;
}

namespace {

constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

// Sharing the request keeps it alive through the transfer even if the caller lets go of it.
struct Transfer {
    std::shared_ptr<WebRequest> request;
    WebTransport::Finish finish;
};

// State of one transfer, shared by both curl callbacks. It lives on the stack of Perform, which is
// long enough because curl calls them only inside curl_easy_perform.
struct Receiver {
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
    WebRequest* request = nullptr;
};

size_t OnBytes(char* data, size_t size, size_t count, void* user) {
    auto& receiver = *static_cast<Receiver*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never exceeds the limit: with a limit of 100 and 90
    // bytes held, a chunk of 10 is taken and one of 11 ends the transfer.
    if (receiver.body.size() + bytes > receiver.limit) {
        receiver.tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    receiver.body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& receiver = *static_cast<Receiver*>(user);
    // Curl calls this repeatedly during a transfer, even when no data moves, and a non-zero return
    // aborts it. That is how shutdown interrupts a slow request.
    if (receiver.stopping->load()) return 1;
    // A declared length beyond the limit is refused before its body arrives.
    if (total > 0 && static_cast<size_t>(total) > receiver.limit) {
        receiver.tooLarge = true;
        return 1;
    }
    receiver.request->ReportProgress(static_cast<size_t>(now), static_cast<size_t>(total));
    return 0;
}

class CurlTransport final : public WebTransport {
public:
    CurlTransport() {
        // Curl's global set-up is for the whole process, so all transports share one call.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        // The thread starts once every member Run uses has been built.
        worker = std::thread([this] { Run(); });
    }
    ~CurlTransport() override {
        {
            std::lock_guard guard(lock);
            // Set under the lock although it is atomic: otherwise the worker could test the
            // condition, miss the notification and sleep on, and the join would never return. It
            // is atomic because OnProgress reads it without the lock.
            stopping = true;
        }
        wake.notify_all();
        worker.join();
    }

    void Start(std::shared_ptr<WebRequest> request, Finish finish) override {
        {
            std::lock_guard guard(lock);
            queue.push_back({std::move(request), std::move(finish)});
        }
        wake.notify_one();
    }

private:
    void Run() {
        for (;;) {
            Transfer transfer;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return stopping || !queue.empty(); });
                if (stopping) return;  // what is queued is dropped with the service
                transfer = std::move(queue.front());
                queue.pop_front();
            }
            // Runs with the lock released, so Start does not block the main thread for the length
            // of a transfer.
            transfer.finish(Perform(*transfer.request));
        }
    }

    WebOutcome Perform(WebRequest& request) {
        WebOutcome outcome;
        CURL* curl = curl_easy_init();
        if (!curl) {
            outcome.error = "The web client could not start a transfer";
            return outcome;
        }
        Receiver receiver;
        receiver.limit = request.Limits().maxBytes;
        receiver.stopping = &stopping;
        receiver.request = &request;
        // Starts empty, because curl does not fill it for every error; the generic text for the
        // code then takes its place.
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, request.Url().c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.Limits().timeoutMs);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.Limits().connectTimeoutMs);
        // Keeps curl from using signals for its time-outs, which do not suit a program with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Covers answers that declare their size; OnBytes catches those that do not.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.Limits().maxBytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBytes);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &receiver);
        // Curl leaves the progress callback uncalled unless this is switched off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        const CURLcode code = curl_easy_perform(curl);
        // Read before the cleanup frees the handle. It stays 0 when no response came.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.status);
        curl_easy_cleanup(curl);

        // Comes first because a stop by either callback reaches curl as a write error or an abort,
        // whose text would hide the real cause. A status such as 404 still counts as a success for
        // curl, so it needs its own test further down.
        if (receiver.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            outcome.error = "The answer is larger than " + std::to_string(receiver.limit) + " bytes";
        } else if (code != CURLE_OK) {
            outcome.error = errorText[0] ? errorText : curl_easy_strerror(code);
        } else if (outcome.status >= 400) {
            outcome.error = "HTTP " + std::to_string(outcome.status);
        } else {
            outcome.ok = true;
            outcome.body = std::move(receiver.body);
        }
        return outcome;
    }

    std::mutex lock;
    std::condition_variable wake;
    std::deque<Transfer> queue;
    std::atomic<bool> stopping = false;
    std::thread worker;
};

}  // namespace

std::unique_ptr<WebTransport> MakeCurlTransport() { return std::make_unique<CurlTransport>(); }

Web::Web() : transport(MakeCurlTransport()) {
    hook = engine::World::Current().AddHook(engine::Phase::BeginFrame, [this] { Deliver(); });
}

Web::~Web() {
    transport.reset();  // joins the worker before the inbox goes
    // The service may be torn down when no world is current any more.
    if (auto* world = engine::World::CurrentOrNull()) world->RemoveHook(hook);
}

// The old transport is destroyed here; for the curl one that means waiting until its worker has
// joined.
void Web::SetTransport(std::unique_ptr<WebTransport> value) { transport = std::move(value); }

std::shared_ptr<WebRequest> Web::Fetch(std::string url, WebLimits limits) {
    auto request = std::make_shared<WebRequest>(std::move(url), limits);
    request->sentAt = engine::World::Current().GetTime().RealTimeSinceStart();
    inFlight.push_back(request);
    // Offline wins when both faults are set. It reports status 0, as no server answered, while
    // failAll reports 500.
    if (faults.offline) {
        Arrive(request, WebOutcome{false, 0, {}, OFFLINE_ERROR});
    } else if (faults.failAll) {
        Arrive(request, WebOutcome{false, 500, {}, FAILED_ERROR});
    } else {
        // The callback holds the inbox weakly, so an outcome that comes in after the service is
        // gone is dropped.
        std::weak_ptr<Inbox> weak = inbox;
        auto finish = [weak, request](WebOutcome outcome) {
            if (auto alive = weak.lock()) {
                std::lock_guard guard(alive->lock);
                alive->arrivals.push_back({request, std::move(outcome)});
            }
        };
        transport->Start(request, std::move(finish));
    }
    return request;
}

void Web::Arrive(std::shared_ptr<WebRequest> request, WebOutcome outcome) {
    std::lock_guard guard(inbox->lock);
    inbox->arrivals.push_back({std::move(request), std::move(outcome)});
}

void Web::Deliver() {
    {
        // The lock covers only the move into held, so a transport thread never waits while
        // requests are updated.
        std::lock_guard guard(inbox->lock);
        for (auto& arrival : inbox->arrivals) held.push_back(std::move(arrival));
        inbox->arrivals.clear();
    }
    const double now = engine::World::Current().GetTime().RealTimeSinceStart();
    std::vector<Arrival> keep;
    for (auto& arrival : held) {
        // With a delay of 2, a request sent at 10.0 is kept until the clock reads 12.0; with no
        // delay it passes at once. The delay is read each frame, so changing it also affects
        // answers already held.
        if (now < arrival.request->sentAt + faults.delaySeconds) {
            keep.push_back(std::move(arrival));
            continue;
        }
        arrival.request->outcome = std::move(arrival.outcome);
        arrival.request->done = true;
        // Only the service lets go here; the caller's pointer keeps the finished request readable.
        std::erase(inFlight, arrival.request);
    }
    held = std::move(keep);
}

Web& Web::Get() { return engine::World::Current().Service<Web>(); }

}  // namespace platform
