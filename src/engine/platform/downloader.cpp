/*
 * Runs downloads on one thread with libcurl's multi interface. Add queues a download under the
 * mutex and wakes the thread; Run turns it into a Transfer, drives all transfers together and
 * drops those that are over. Dropping one is what publishes its outcome, as the Transfer's
 * destructor sets `finished`. Other threads use the multi handle only to wake it while Run is
 * active, which libcurl allows.
 */
#include "engine/platform/downloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <utility>

namespace anvil {
namespace {

constexpr long MAX_REDIRECTS = 5;
/// How long an abandoned download may linger.
constexpr int POLL_MILLISECONDS = 1000;

/// One running download. However it ends, its request is told.
class Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<Download> started)
        : multi(multi), easy(curl_easy_init()), download(std::move(started)) {
        curl_easy_setopt(easy, CURLOPT_URL, download->address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Makes an HTTP status of 400 or more a failure, so that an error page is not taken for
        // the document.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "AnvilFront");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(download->limits.time.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise dropping a transfer waits for its name lookup, and quitting the game with it.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
        // libcurl keeps this pointer, so a Transfer must never move. Hence the deleted copies and
        // the std::list in Run.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (IsLoopback(download->address)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        if (result != CURLE_OK) {
            download->body.clear();
            download->error = tooLarge ? "the document is too large" : curl_easy_strerror(result);
        }
        // This comes last, because the game thread may read the body and the error as soon as it
        // is set.
        download->finished = true;
    }

    void Take(const CURLMsg& message) {
        if (message.msg != CURLMSG_DONE || message.easy_handle != easy) return;
        result = message.data.result;
        done = true;
    }

    bool IsOver() const { return done || download->abandoned; }

private:
    /// A proxy named by the environment could not reach a server on this machine.
    static bool IsLoopback(const std::string& address) {
        return address.starts_with("http://127.0.0.1:") || address.starts_with("http://localhost:");
    }

    static std::size_t OnBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        Download& download = *transfer.download;
        // `count` is in bytes, as libcurl's unit size is always 1. With a limit of 100 and 90
        // bytes held, 10 more are accepted and 11 are refused. The refusal ends the transfer with
        // a write error, which the destructor replaces with a clearer message.
        transfer.tooLarge = download.body.size() + count > download.limits.bytes;
        if (transfer.tooLarge) return CURL_WRITEFUNC_ERROR;
        download.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy;
    std::shared_ptr<Download> download;
    // Stands until libcurl reports a result, so a transfer dropped early counts as failed.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    bool done = false;
    bool tooLarge = false;
};

}  // namespace

Downloader::Downloader() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // The thread starts last, since Run uses the multi handle at once.
    thread = std::thread(&Downloader::Run, this);
}

Downloader::~Downloader() {
    stopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
}

void Downloader::Add(std::shared_ptr<Download> download) {
    const std::lock_guard lock(mutex);
    added.push_back(std::move(download));
    curl_multi_wakeup(multi);
}

void Downloader::Run() {
    std::list<Transfer> transfers;
    for (;;) {
        // Read before the queue is emptied, so that downloads queued before the stop still become
        // transfers. Returning then destroys them, which marks them as finished with an error.
        const bool isLastRound = stopping;
        {
            const std::lock_guard lock(mutex);
            for (auto& download : std::exchange(added, {})) transfers.emplace_back(multi, std::move(download));
        }
        if (isLastRound) return;

        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            for (Transfer& transfer : transfers) transfer.Take(*message);
        }
        // Only after the message loop, because removing a handle from the multi invalidates the
        // messages that belong to it.
        transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
        // Sleeps until there is network activity, a wakeup or the time limit. A wakeup sent just
        // before this call is not lost: it makes the poll return at once.
        curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
}

}  // namespace anvil
