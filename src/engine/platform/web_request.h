#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace anvil {

struct Download;

struct DownloadLimits {
    std::size_t bytes = 4 << 20;
    std::chrono::milliseconds time = std::chrono::seconds(15);
};

/// One HTTP GET. It runs off the game thread and turns done only at the start of a frame.
/// Destroying the request abandons the download. Game thread only.
///
///     WebRequest request = WebRequest::Get(address);
///     while (!request.IsDone()) co_await WaitNextFrame();
///     Use(request.Text());
class WebRequest {
public:
    /// For an address made by the game or its operator: http, https or file.
    static WebRequest Get(const std::string& address, DownloadLimits limits = {});
    /// For an address out of a downloaded document: anything but http and https fails.
    static WebRequest GetUntrusted(const std::string& address, DownloadLimits limits = {});

    WebRequest(WebRequest&&) noexcept = default;
    ~WebRequest();

    bool IsDone() const;
    bool Succeeded() const;
    /// The body's bytes; empty until done, and after any failure or error status.
    const std::string& Text() const;
    /// Why it failed; empty until done, and after a success.
    const std::string& Error() const;

    /// The engine's: marks the finished downloads done, at the start of each frame.
    static void DeliverFinished();
    /// The engine's: abandons all downloads and ends their thread.
    static void StopAll();

private:
    explicit WebRequest(std::shared_ptr<Download> download);

    std::shared_ptr<Download> download;
};

}  // namespace anvil
