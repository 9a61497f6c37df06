// A small HTTP server on 127.0.0.1 for tests of web requests: it answers GETs by path from a table of
// canned answers, counts what it was asked, and can answer late or declare a length it never sends.
// It is bounded: it serves at most MAX_REQUESTS requests and lives at most LIFETIME, reads a request
// for at most READ_TIMEOUT, and closes every connection after one answer.
#pragma once

#include "testing/TestWorld.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackServer {
public:
    static constexpr int MAX_REQUESTS = 200;
    static constexpr std::chrono::seconds LIFETIME{60};
    static constexpr std::chrono::milliseconds READ_TIMEOUT{2000};

    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        // A Content-Length larger than the body, for answers cut short.
        size_t declaredLength = 0;
        // Without a Content-Length the body runs to the close of the connection.
        bool sendLength = true;
    };

    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    void Set(const std::string& path, Answer answer);
    void Set(const std::string& path, std::string body) { Set(path, Answer{200, std::move(body)}); }
    void Remove(const std::string& path);

    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    uint16_t Port() const { return port; }
    // How often a path was asked for.
    int Hits(const std::string& path) const;
    int TotalHits() const;

private:
    void Run();
    void Serve(int connection);

    int listener = -1;
    uint16_t port = 0;
    std::atomic<bool> stopping = false;
    mutable std::mutex lock;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> hits;
    int served = 0;
    std::thread thread;
};

// Runs frames until `done` holds, sleeping a little between them so that answers can arrive; false when
// `limit` of real time passes first.
bool FramesUntil(TestWorld& test, const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

}  // namespace testing_support
