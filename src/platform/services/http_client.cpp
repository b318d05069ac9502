// One curl easy handle per request, made and cleaned up on the worker thread that runs it.
// Cancellation goes through the progress callback, which curl calls often during a transfer,
// so a destroyed client stops waiting within a fraction of a second instead of a timeout.
#include "platform/services/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

#include "platform/codecs/image_decoder.h"

namespace qb {
namespace {
// State that curl's callbacks reach through their context pointer. It lives on Fetch's stack,
// which outlasts the transfer; cancelled is borrowed from the client.
struct Transfer {
    std::string body{};
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;
};

// Outcome of one request, before it is shaped into a text or image response. A failed request can
// still carry a status and a body, such as the page sent with a 404.
struct Fetched {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

// Called for each piece of the body as it arrives. The size is checked before appending, so body
// never grows past maxBytes: with a limit of 1000 and 900 held, a piece of 200 is refused, while
// one of 100 still fits.
size_t OnBody(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A nonzero result makes curl abort the transfer.
int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->cancelled->load() ? 1 : 0;
}

// The global setup is shared by the whole process, so several clients, even on different threads,
// run it once between them.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Fetched Fetch(const HttpRequest& request, const std::atomic<bool>& cancelled) {
    Fetched result;
    if (!IsHttpAddress(request.address)) {
        result.error = "not an http or https address";
        return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    const std::string address = WithQuery(request.address, request.query);
    Transfer transfer{.maxBytes = request.maxResponseBytes, .cancelled = &cancelled};
    // Starts empty so that the error branch below can tell whether curl wrote a message.
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    // The check above sees only the first address. These two options hold curl to the same
    // schemes, also when a server redirects elsewhere.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.connectTimeoutMs));
    // Covers the whole request, connecting included.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // required with threads
    // Lets curl refuse early when the server announces the size; OnBody catches bodies whose size
    // is not known beforehand.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Quobble");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting is off by default, and OnProgress would then never be called, so
    // cancelling would have no effect.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(transfer.body);
    // Tested first, because a stop from OnBody reaches code only as a general write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "answer larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // The buffer's text is more specific, but curl does not fill it for every failure.
        result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    } else if (result.status >= 400) {
        // curl counts a 404 or 500 as a completed transfer, so HTTP failures are sorted out here.
        result.error = "HTTP " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    return result;
}
}  // namespace

HttpClient::HttpClient(MainThreadQueue& completions, int workerCount)
    : completions_(completions), worker_(workerCount) {
    // No request can be queued before the constructor returns, so the setup is done before a job
    // of this client uses curl.
    InitialiseCurlOnce();
}

HttpClient::~HttpClient() {
    // The destructor body runs before the members are destroyed, so a running transfer can see the
    // flag while the worker's destructor waits for it.
    cancelled_ = true;
}

void HttpClient::GetText(HttpRequest request, TextCallback onDone) {
    worker_.Run([this, request = std::move(request), onDone = std::move(onDone)]() mutable {
        Fetched fetched = Fetch(request, cancelled_);
        // A cancelled request ends without calling onDone.
        if (cancelled_) return;
        HttpTextResponse response{fetched.ok, fetched.status, std::move(fetched.body),
                                  std::move(fetched.error)};
        // The posted closure owns the callback and the response and does not touch the client, so
        // it can run after the client is gone.
        completions_.Post([onDone = std::move(onDone), response = std::move(response)]() mutable {
            onDone(std::move(response));
        });
    });
}

void HttpClient::GetImage(HttpRequest request, ImageCallback onDone, ImageDecodeLimits limits) {
    worker_.Run([this, request = std::move(request), onDone = std::move(onDone), limits]() mutable {
        Fetched fetched = Fetch(request, cancelled_);
        if (cancelled_) return;
        HttpImageResponse response{fetched.ok, fetched.status, std::nullopt,
                                   std::move(fetched.error)};
        // Decoding happens here on the worker thread, which keeps it off the main loop. It changes
        // neither ok nor error: those describe the transfer, and image holds the decoder's result.
        if (fetched.ok) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(fetched.body.data());
            response.image = DecodeImage(std::span(bytes, fetched.body.size()), limits);
        }
        completions_.Post([onDone = std::move(onDone), response = std::move(response)]() mutable {
            onDone(std::move(response));
        });
    });
}

}  // namespace qb
