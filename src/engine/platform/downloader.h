#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/web_request.h"

namespace anvil {

/// What a WebRequest shares with the download thread. That thread owns `body` and `error` until it
/// sets `finished`.
struct Download {
    std::string address;
    DownloadLimits limits;
    std::string body;
    std::string error;
    std::atomic<bool> finished = false;
    std::atomic<bool> abandoned = false;
    /// The game thread has seen `finished`.
    bool delivered = false;
};

/// The one thread that carries out all http and https downloads, side by side.
class Downloader {
public:
    Downloader();
    /// Fails whatever is still running and waits for the thread.
    ~Downloader();

    void Add(std::shared_ptr<Download> download);

private:
    void Run();

    void* multi;
    std::mutex mutex;
    std::vector<std::shared_ptr<Download>> added;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace anvil
