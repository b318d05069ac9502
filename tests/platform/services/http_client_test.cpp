// The HTTP client against a local server: answers arrive only through the queue, query values
// are encoded, errors carry a text, pictures are decoded, and destruction aborts transfers.
#include "platform/services/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/codecs/png_codec.h"
#include "platform/services/local_http_server.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

// Polls until `done` is set; the worker threads need real time to finish.
void PollUntil(MainThreadQueue& queue, const bool& done) {
    // At most 1000 sleeps of 5 ms, about 5 s, so a lost completion fails the test instead of
    // hanging it. `done` is a reference because the callback that sets it runs inside Poll; the
    // second check saves a sleep once it has.
    for (int i = 0; i < 1000 && !done; ++i) {
        queue.Poll();
        if (!done) std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(done) << "no completion arrived";
}

class HttpClientTest : public ::testing::Test {
  protected:
    HttpRequest To(const std::string& path) { return {.address = server.Base() + path}; }

    // Members are destroyed in reverse order: the client goes first, while the queue it was given
    // and the server it talks to still exist.
    test::LocalHttpServer server;
    MainThreadQueue queue;
    HttpClient client{queue};
};

TEST_F(HttpClientTest, TextArrivesOnThePollingThreadWithEncodedQuery) {
    server.Route("/settings.json", {200, R"({"isWeeklyArtsActive":true})"});
    HttpRequest request = To("/settings.json");
    // Left raw, the "&" and "=" in the first value would split it into a second parameter, and "#"
    // would cut the rest off as a fragment.
    request.query = {{"api_key", "k&y=1"}, {"image", "../a b?.png#x"}};

    bool done = false;
    HttpTextResponse response;
    const auto pollingThread = std::this_thread::get_id();
    client.GetText(request, [&](HttpTextResponse r) {
        EXPECT_EQ(std::this_thread::get_id(), pollingThread);
        response = std::move(r);
        done = true;
    });
    // However fast the server answers, this cannot race: the callback waits in the queue until
    // PollUntil runs it on this thread.
    EXPECT_FALSE(done);  // never completes inside the call
    PollUntil(queue, done);

    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.text, R"({"isWeeklyArtsActive":true})");
    ASSERT_EQ(server.Targets().size(), 1u);
    EXPECT_EQ(server.Targets()[0], "/settings.json?api_key=k%26y%3D1&image=..%2Fa%20b%3F.png%23x");
}

TEST_F(HttpClientTest, ErrorStatusesAndFailuresCarryAText) {
    server.Route("/gone", {404, "<html>not here</html>"});
    struct Case {
        HttpRequest request;
        long status;
    };
    // Status 0 stands for no HTTP answer at all, as with the refused connection and the two
    // non-HTTP schemes; the 404 keeps its real status and still counts as a failure.
    const std::vector<Case> cases{
        {To("/gone"), 404},
        {{.address = "http://127.0.0.1:1/", .connectTimeoutMs = 2000}, 0},  // connection refused
        {{.address = "file:///settings.json"}, 0},
        {{.address = "ftp://127.0.0.1/"}, 0},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a result from the previous request cannot satisfy the checks.
        bool done = false;
        HttpTextResponse response;
        client.GetText(c.request, [&](HttpTextResponse r) {
            response = std::move(r);
            done = true;
        });
        PollUntil(queue, done);
        EXPECT_FALSE(response.ok) << c.request.address;
        EXPECT_FALSE(response.error.empty()) << c.request.address;
        EXPECT_EQ(response.status, c.status) << c.request.address;
        EXPECT_EQ(response.error.find("127.0.0.1:1/"), std::string::npos) << "no address in errors";
    }
}

TEST_F(HttpClientTest, OversizedAnswerFails) {
    server.Route("/big", {200, std::string(5000, 'x')});
    HttpRequest request = To("/big");
    // One byte less than the 5000-byte body, the smallest excess that must be refused.
    request.maxResponseBytes = 4999;
    bool done = false;
    HttpTextResponse response;
    client.GetText(request, [&](HttpTextResponse r) {
        response = std::move(r);
        done = true;
    });
    PollUntil(queue, done);
    EXPECT_FALSE(response.ok);
    EXPECT_NE(response.error.find("larger"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, PicturesAreDecodedOrReportedUnreadable) {
    Image picture(3, 2, {10, 20, 30, 255});
    picture.Set(0, 0, {255, 0, 0, 255});
    const std::vector<uint8_t> png = EncodePng(picture);
    server.Route("/fetch-image", {200, std::string(png.begin(), png.end())});
    server.Route("/not-a-picture", {200, "<html>error page</html>"});

    bool done = false;
    // Two requests run at once and may finish in either order. Only the second sets `done`, so the
    // first needs its own wait below.
    HttpImageResponse good, unreadable;
    client.GetImage(
        To("/fetch-image"), [&](HttpImageResponse r) { good = std::move(r); },
        kLargestPictureLimits);
    client.GetImage(
        To("/not-a-picture"),
        [&](HttpImageResponse r) {
            unreadable = std::move(r);
            done = true;
        },
        kLargestPictureLimits);
    PollUntil(queue, done);
    // Up to 200 rounds of 5 ms, about 1 s. If the download failed, `ok` stays false, the loop runs
    // out and the ASSERT prints the error.
    for (int i = 0; i < 200 && !good.ok; ++i, std::this_thread::sleep_for(5ms)) queue.Poll();

    ASSERT_TRUE(good.ok) << good.error;
    ASSERT_TRUE(good.image);
    EXPECT_EQ(good.image->pixels, picture.pixels);
    EXPECT_TRUE(unreadable.ok);      // downloaded fine...
    EXPECT_FALSE(unreadable.image);  // ...but no picture in it
}

TEST(HttpClientLifetime, DestructionAbortsTransfersWithoutCallbacks) {
    test::LocalHttpServer server;
    server.Route("/hang", {.neverAnswer = true});
    MainThreadQueue queue;
    bool called = false;
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope destroys the client while the queue and server live on, so the queue can
        // still be polled afterwards.
        HttpClient client(queue);
        client.GetText({.address = server.Base() + "/hang", .totalTimeoutMs = 60000},
                       [&](HttpTextResponse) { called = true; });
        // Waits until the server has seen the request, up to about 1 s, so that destruction meets
        // a transfer in flight and not one yet to start.
        for (int i = 0; i < 200 && server.Targets().empty(); ++i) std::this_thread::sleep_for(5ms);
    }
    // Not a speed target: without the abort, destruction would wait the full 60 s timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    // A completion left in the queue by the destroyed client would run here and set `called`.
    queue.Poll();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace qb
