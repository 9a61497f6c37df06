/*
 * Serves canned answers from one background thread, while the test's thread changes the table and
 * reads the counters under a shared mutex. The constructor opens the listening socket before it
 * starts the thread, and the destructor stops and joins the thread before closing the socket.
 * Connections are handled one at a time, so a delayed answer holds up the requests behind it.
 * Waiting is done in short steps that look at the stop flag.
 */
#include "testing/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

namespace {

// Bounds how long a waiting thread takes to notice the stop flag.
constexpr int POLL_MS = 50;
constexpr size_t MAX_REQUEST_BYTES = 16 * 1024;

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL keeps a client that has hung
// up from killing the test process with SIGPIPE; the rest is then dropped silently.
void SendAll(int connection, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) throw std::runtime_error("no socket for the loopback server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, so servers running side by side do not clash;
    // getsockname below reads back the choice.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        // The destructor does not run when a constructor throws, so the socket is closed here by
        // hand.
        throw std::runtime_error("the loopback server could not listen");
    }
    port = ntohs(address.sin_port);
    // Started last, because the thread reads the listener without the lock.
    thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    stopping = true;
    thread.join();
    ::close(listener);
}

void LoopbackServer::Set(const std::string& path, Answer answer) {
    std::lock_guard guard(lock);
    answers[path] = std::move(answer);
}

void LoopbackServer::Remove(const std::string& path) {
    std::lock_guard guard(lock);
    answers.erase(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

// Paths without an answer are counted too, so a request that got a 404 shows up here.
int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard guard(lock);
    auto found = hits.find(path);
    return found == hits.end() ? 0 : found->second;
}

int LoopbackServer::TotalHits() const {
    std::lock_guard guard(lock);
    return served;
}

void LoopbackServer::Run() {
    const auto end = std::chrono::steady_clock::now() + LIFETIME;
    while (!stopping && std::chrono::steady_clock::now() < end) {
        pollfd wait{listener, POLLIN, 0};
        // A timeout and an error both lead back to the loop's conditions.
        if (::poll(&wait, 1, POLL_MS) <= 0) continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        {
            // The inner block gives the lock back before Serve, which takes the same mutex;
            // holding it across the call would deadlock.
            std::lock_guard guard(lock);
            if (served >= MAX_REQUESTS) {
                ::close(connection);
                continue;
            }
        }
        Serve(connection);
        ::close(connection);
    }
}

void LoopbackServer::Serve(int connection) {
    std::string request;
    const auto until = std::chrono::steady_clock::now() + READ_TIMEOUT;
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MAX_REQUEST_BYTES) {
        // A request that stalls is dropped without an answer and without being counted.
        if (stopping || std::chrono::steady_clock::now() > until) return;
        pollfd wait{connection, POLLIN, 0};
        if (::poll(&wait, 1, POLL_MS) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ');
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4. A
    // query string stays part of the path and has to be in the table's key.
    const size_t stop = start == std::string::npos ? std::string::npos : request.find(' ', start + 1);
    if (stop == std::string::npos) return;
    const std::string path = request.substr(start + 1, stop - start - 1);

    Answer answer{404, "not found"};
    {
        // Counted before the delay, so a test can see the hit while the answer is still pending.
        // The answer is copied so that the wait below does not hold the lock.
        std::lock_guard guard(lock);
        ++served;
        ++hits[path];
        if (auto found = answers.find(path); found != answers.end()) answer = found->second;
    }
    // A late answer waits in small steps so that stopping the server is never held up.
    const auto answerAt = std::chrono::steady_clock::now() + answer.delay;
    while (!stopping && std::chrono::steady_clock::now() < answerAt)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A declared length of 100 with a body of 10 announces 100 and then closes, which the client
    // sees as a cut-off answer. A declared length below the body's size has no effect.
    const size_t length = std::max(answer.declaredLength, answer.body.size());
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
    if (answer.sendLength) head += "Content-Length: " + std::to_string(length) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    SendAll(connection, head + answer.body);
}

// The limit is real time, but each pass also moves the world's clock by a sixtieth of a second, so
// game time can run well ahead of the wait. The condition is checked before the limit.
bool FramesUntil(TestWorld& test, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        test.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
