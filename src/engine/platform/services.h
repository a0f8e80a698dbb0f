#pragma once

#include <string>

/// The platform services' share of the engine's start, frame and stop.
namespace anvil::PlatformServices {

/// Creates the data folder and reads the stored settings from it. Throws std::runtime_error when
/// the folder cannot be made. Without this call the settings live in memory only.
void OpenDataFolder(const std::string& folder);

/// The first step of a frame: finished downloads, keyring answers and messages from Java.
void Deliver();

/// Ends the services' threads and saves the stored settings.
void Stop();

}  // namespace anvil::PlatformServices
