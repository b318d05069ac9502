// HTTP GET off the main loop with libcurl. Each request runs on one of the client's worker
// threads with connect and total timeouts; its result is posted to the MainThreadQueue, so the
// callback runs inside the app's per-frame Poll.
//
// - Only http and https, also for redirects (at most 5); no shell, no other protocols.
// - Answers larger than maxResponseBytes fail, as do HTTP statuses of 400 and above.
// - Error texts name the failure (curl's message or "HTTP 404"), never the address: addresses
//   may carry an access key, so this client never logs or reports them.
// - Destroying the client aborts transfers in flight; callbacks not yet posted are dropped.
//   The queue must outlive the client.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/codecs/image_decode_limits.h"
#include "platform/core/image.h"
#include "platform/services/background_worker.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/web_address.h"

namespace qb {

struct HttpRequest {
    std::string address{};    // http:// or https:// base, from the game's settings
    QueryParameters query{};  // appended percent-encoded (see web_address.h)
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 20000;
    size_t maxResponseBytes = size_t{32} << 20;  // 32 MiB
};

struct HttpTextResponse {
    bool ok = false;    // transfer finished with a status below 400
    long status = 0;    // HTTP status, 0 when no answer arrived
    std::string text;   // the body (also for error statuses)
    std::string error;  // empty when ok
};

struct HttpImageResponse {
    bool ok = false;  // the download succeeded (the picture may still be unreadable)
    long status = 0;
    std::optional<Image> image;  // decoded PNG or JPEG; empty when ok but not a readable picture
    std::string error;           // download failure; empty when ok
};

class HttpClient {
  public:
    using TextCallback = std::function<void(HttpTextResponse)>;
    using ImageCallback = std::function<void(HttpImageResponse)>;

    explicit HttpClient(MainThreadQueue& completions, int workerCount = 2);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void GetText(HttpRequest request, TextCallback onDone);
    // The picture is decoded on the worker thread, within `limits`.
    void GetImage(HttpRequest request, ImageCallback onDone, ImageDecodeLimits limits);

  private:
    MainThreadQueue& completions_;  // borrowed; outlives the client
    std::atomic<bool> cancelled_{false};
    BackgroundWorker worker_;  // last: its threads stop before the members above go away
};

}  // namespace qb
