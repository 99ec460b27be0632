/*
 * Runs the HTTP client against a local server and checks status, body and error text for good
 * answers, faults and limits, and that a request can be dropped. Nothing completes by itself:
 * EndTick has to be called until the client is no longer busy.
 */
#include <gtest/gtest.h>

#include "services/http/http_client.h"
#include "support/local_server.h"

using namespace std::chrono_literals;

namespace {

TEST(Http, AnswersFaultsAndLimits) {
    LocalServer server;
    server.Answer("/news", 200, "Play ball");
    server.Answer("/moved", 302, "", "Location: /news\r\n");
    server.Answer("/escape", 302, "", "Location: file:///etc/passwd\r\n");
    server.Answer("/broken", 500, "oops");
    server.Answer("/huge", 200, std::string(2000, 'x'));
    // Promises 50 bytes and sends 4, so the answer counts as failed and its partial body is not
    // passed on.
    server.AnswerRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nPlay");
    server.NeverAnswer("/silent");
    const struct {
        std::string address;
        int status;
        std::string body;
        std::chrono::milliseconds time = 60s;
    } cases[] = {
        {server.Address("/news"), 200, "Play ball"},
        {server.Address("/moved"), 200, "Play ball"},
        {server.Address("/broken?key=secret"), 500, "oops"},
        {server.Address("/escape"), 0, ""},
        {server.Address("/huge"), 0, ""},
        {server.Address("/cut"), 0, ""},
        {server.Address("/silent?key=secret"), 0, "", 100ms},
        {"file:///etc/passwd", 0, ""},
        {"", 0, ""},
    };
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // The second limit is on the body: 1000 bytes, which the 2000 of /huge exceed.
        const auto request = client.Get(c.address, {c.time, 1000});
        EXPECT_FALSE(request->done);
        for (; client.IsBusy(); std::this_thread::sleep_for(1ms)) client.EndTick();
        EXPECT_TRUE(request->done);
        EXPECT_EQ(request->status, c.status);
        EXPECT_EQ(request->body, c.body);
        EXPECT_EQ(request->Succeeded(), c.status == 200);
        // Error texts may end up in a log, so they must not repeat the address's query.
        EXPECT_EQ(request->error.find("secret"), std::string::npos);
    }
}

TEST(Http, DroppingARequestCancelsIt) {
    LocalServer server;
    server.NeverAnswer("/silent");
    HttpClient client;
    auto request = client.Get(server.Address("/silent"), {60s});
    while (server.Requests().empty() && client.IsBusy()) client.EndTick();
    ASSERT_TRUE(client.IsBusy());
    // Letting go of the handle is the whole cancellation; the next EndTick carries it out.
    request.reset();
    client.EndTick();
    EXPECT_FALSE(client.IsBusy());
}

}  // namespace
