/*
 * Starts downloads and shows their results to the game at one point of the frame. Begin fills a
 * Download record shared by the request and the undelivered list; a web address goes to the
 * downloader, and anything else is settled on the spot. The getters show nothing until
 * DeliverFinished has copied finished into delivered.
 */
#include "engine/platform/web_request.h"

#include <utility>
#include <vector>

#include "engine/platform/downloader.h"
#include "engine/platform/files.h"
#include "engine/platform/web_address.h"

namespace anvil {
namespace {

const std::string NOTHING;

// Holds its own reference, so a download stays listed until it finishes even when its request is
// gone.
std::vector<std::shared_ptr<Download>> undelivered;
/// Made on first need: a game played from the bundled documents never starts the thread.
std::unique_ptr<Downloader> downloader;

std::shared_ptr<Download> Begin(const std::string& address, DownloadLimits limits, bool allowFiles) {
    auto download = std::make_shared<Download>();
    download->address = address;
    download->limits = limits;
    // Listed before the address is examined, so that files and refused addresses are delivered in
    // the same way as downloads.
    undelivered.push_back(download);

    if (IsWebAddress(address)) {
        if (!downloader) downloader = std::make_unique<Downloader>();
        downloader->Add(download);
        return download;
    }

    // A file is read at once, so that it always arrives in the next frame and runs are repeatable.
    const auto path = allowFiles ? PathOfFileAddress(address) : std::nullopt;
    if (auto bytes = path ? Files::Read(*path, limits.bytes) : std::nullopt) {
        download->body = std::move(*bytes);
    } else {
        download->error = path ? "the file is missing, unreadable or too large" : "not an http or https address";
    }
    download->finished = true;
    return download;
}

}  // namespace

WebRequest WebRequest::Get(const std::string& address, DownloadLimits limits) {
    return WebRequest(Begin(address, limits, true));
}

WebRequest WebRequest::GetUntrusted(const std::string& address, DownloadLimits limits) {
    return WebRequest(Begin(address, limits, false));
}

WebRequest::WebRequest(std::shared_ptr<Download> download) : download(std::move(download)) {}

WebRequest::~WebRequest() {
    // A request that was moved from holds null and has nothing to abandon.
    if (download) download->abandoned = true;
}

bool WebRequest::IsDone() const {
    return download->delivered;
}

bool WebRequest::Succeeded() const {
    return IsDone() && download->error.empty();
}

const std::string& WebRequest::Text() const {
    return IsDone() ? download->body : NOTHING;
}

const std::string& WebRequest::Error() const {
    return IsDone() ? download->error : NOTHING;
}

void WebRequest::DeliverFinished() {
    // Two passes, the second going by delivered: a download that finishes between them stays
    // listed for the next call instead of being dropped without ever turning done.
    for (const auto& download : undelivered) download->delivered = download->finished;
    std::erase_if(undelivered, [](const auto& download) { return download->delivered; });
}

void WebRequest::StopAll() {
    // The downloader goes first, so that whatever is finished by the time it has gone is still
    // delivered.
    downloader.reset();
    DeliverFinished();
}

}  // namespace anvil
