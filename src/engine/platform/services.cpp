/*
 * Passes the engine's start, frame and stop on to the single platform services.
 */
#include "engine/platform/services.h"

#include "engine/platform/credential_store.h"
#include "engine/platform/files.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/web_request.h"

namespace anvil::PlatformServices {

void OpenDataFolder(const std::string& folder) {
    Files::SetDataFolder(folder);
    StoredSettings::Open(Files::DataFolder() + "/stored_settings.json");
}

void Deliver() {
    WebRequest::DeliverFinished();
    CredentialStore::DeliverFinished();
    JavaBridge::DeliverMessages();
}

void Stop() {
    WebRequest::StopAll();
    CredentialStore::FinishAll();
    // Closed last: `Close` saves, so what is stored up to here reaches the file, and anything
    // later stays in memory.
    StoredSettings::Close();
}

}  // namespace anvil::PlatformServices
