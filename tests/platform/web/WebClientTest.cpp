/*
 * Runs the web client against a loopback server that is told what to answer on each path. A fetch
 * returns its request at once, and the request is completed only while the world runs frames, so
 * the tests mix real waiting, in which the answer arrives, with frames, in which it is delivered.
 * They cover success, limits on size and time, refused addresses, simulated faults and a restart
 * in mid-request.
 */
#include "platform/web/WebClient.h"
#include "testing/LoopbackServer.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace std::chrono_literals;
using platform::Web;
using platform::WebLimits;
using platform::WebRequest;
using testing_support::LoopbackServer;

namespace {

class WebClientTest : public ::testing::Test {
protected:
    // Runs frames until the request is done, whether well or badly. One that does not end in time
    // fails the expectation but is still returned, so the caller's own checks run as well.
    std::shared_ptr<WebRequest> FetchToEnd(const std::string& url, WebLimits limits = {}) {
        auto request = Web::Get().Fetch(url, limits);
        EXPECT_TRUE(testing_support::FramesUntil(test, [&] { return request->IsDone(); }));
        return request;
    }

    testing_support::TestWorld test;
    LoopbackServer server;
};

}  // namespace

TEST_F(WebClientTest, AnswerArrivesOnALaterFrameWithTheBody) {
    server.Set("/hello", "Hello, board");
    auto request = Web::Get().Fetch(server.Url("/hello"));
    // Even an answer that is already in waits for the next frame.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(Web::Get().Pending(), 1u);
    ASSERT_TRUE(testing_support::FramesUntil(test, [&] { return request->IsDone(); }));
    EXPECT_TRUE(request->Ok());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "Hello, board");
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(Web::Get().Pending(), 0u);
}

TEST_F(WebClientTest, FailuresAreErrorsWithNoBody) {
    const std::string big(5000, 'x');
    server.Set("/missing", LoopbackServer::Answer{404, "gone"});
    server.Set("/declared-big", LoopbackServer::Answer{200, big});
    // Both big answers hold 5000 bytes against a limit of 1000 and must end with the same message,
    // though the server is set to send them differently.
    server.Set("/streamed-big", LoopbackServer::Answer{200, big, 0ms, 0, false});
    // Answers after 600 ms, well past the 200 ms that the impatient limits allow.
    server.Set("/slow", LoopbackServer::Answer{200, "late", 600ms});
    server.Set("/cut", LoopbackServer::Answer{200, "part", 0ms, 100});
    WebLimits small;
    small.maxBytes = 1000;
    WebLimits impatient;
    impatient.timeoutMs = 200;
    struct Case {
        std::string url;
        WebLimits limits;
        std::string errorHas;
    };
    const Case cases[] = {
        {server.Url("/missing"), {}, "HTTP 404"},
        {server.Url("/declared-big"), small, "larger than 1000"},
        {server.Url("/streamed-big"), small, "larger than 1000"},
        {server.Url("/slow"), impatient, ""},
        {server.Url("/cut"), {}, ""},
        {"file:///etc/hostname", {}, ""},
        {"ftp://127.0.0.1/x", {}, ""},
        {"not an address", {}, ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.url);
        auto request = FetchToEnd(one.url, one.limits);
        EXPECT_FALSE(request->Ok());
        // Nothing that was received is handed on, not even the text sent with the 404.
        EXPECT_TRUE(request->Body().empty());
        EXPECT_FALSE(request->Error().empty());
        EXPECT_NE(request->Error().find(one.errorHas), std::string::npos) << request->Error();
    }
}

TEST_F(WebClientTest, FaultsMakeRequestsFailOrAnswerLate) {
    server.Set("/a", "A");
    Web& web = Web::Get();

    web.SetFaults({.offline = true});
    auto offline = FetchToEnd(server.Url("/a"));
    EXPECT_EQ(offline->Error(), Web::OFFLINE_ERROR);

    // The faults are passed as a whole set, so naming one puts the others back to their defaults:
    // offline no longer holds here.
    web.SetFaults({.failAll = true});
    auto failed = FetchToEnd(server.Url("/a"));
    EXPECT_EQ(failed->Error(), Web::FAILED_ERROR);
    // Neither of the two faults let a request through to the server.
    EXPECT_EQ(server.Hits("/a"), 0);

    web.SetFaults({.delaySeconds = 2});
    auto late = web.Fetch(server.Url("/a"));
    // The answer is in well before the world's clock reaches two seconds.
    for (int i = 0; i < 60; ++i) {
        test.Frame();
        // Gives the server at least 120 ms of real time over the loop, however fast the frames
        // run.
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(late->IsDone());
    // The delay is measured on the world's clock: the sixty frames stay short of two seconds and
    // this step goes past them.
    test.Advance(1.1s);
    EXPECT_TRUE(late->Ok());
    EXPECT_EQ(late->Body(), "A");
}

TEST_F(WebClientTest, RestartWithARequestInFlightIsSafe) {
    server.Set("/slow", LoopbackServer::Answer{200, "late", 300ms});
    auto request = Web::Get().Fetch(server.Url("/slow"));
    test.Restart();
    // The server answers after 300 ms, so the answer comes when the world that asked has already
    // been restarted.
    std::this_thread::sleep_for(400ms);
    test.Frames(3);
    // The old request stays unfinished: its answer is dropped and not delivered into the new run.
    EXPECT_FALSE(request->IsDone());
}
