#pragma once

/// The settings that are fixed when the client is built.
namespace anvil::DevConfig {

/// The number of the store that this build is downloaded from; part of the web documents' names.
constexpr int DownloadSources = 3;
/// The build number, which the client configuration's `version` is compared with.
constexpr int Version = 7;
constexpr const char* ClientVersion = "1.4.3";
/// Seconds between two keep-alive calls to the gateway, at least.
constexpr float TimeTickForRPC = 30;
/// Gateway envelopes longer than this are compressed.
constexpr int RpcTcpSocketCompressBufferLen = 1024;

}  // namespace anvil::DevConfig
