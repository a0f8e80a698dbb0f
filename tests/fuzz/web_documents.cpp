// Every JSON document that a server sends, through its mapper and into the widget that shows it.
#include <stdexcept>

#include "engine/core.h"
#include "engine/engine.h"
#include "engine/platform/web_address.h"
#include "engine/widgets/text.h"
#include "net/gateway/match_push.h"
#include "net/gateway/server_list.h"
#include "net/web/config_dyncmic_client.h"
#include "net/web/menu_documents.h"

namespace anvil {
namespace {

void UseConfiguration(const std::string& document) {
    ConfigDyncmicClient::Install(ConfigDyncmicClient::FromJson(document));
    IsWebAddress(ConfigDyncmicClient::ins().url);
}

void UseServerList(const std::string& document) {
    for (const auto& server : ServerList::FromJson(document).value_or(ServerList()).Servers()) server->Dispose();
}

void UseNotice(const std::string& document) {
    // Never destroyed: at the program's exit, the engine's own statics may have gone first.
    static Engine& engine = *new Engine(Engine::Options{});
    const std::string notice = NotifyServerData::FromJson(document).notice;

    SceneObject& line = SceneObject::Create("Notice");
    auto& ticker = line.Add<NotifyServer>();
    ticker.SetEnabled(false);
    ticker.txt_notice = line.Add<Text>();
    ticker.str = ticker.loop = notice;
    ticker.StartRoutine(ticker.PlayLoop());
    for (int step = 0; step < 4; ++step) engine.RunFrame(Time::MAX_DELTA);
    DestroyNow(&line);
}

void UseReleaseNote(const std::string& document) {
    ReleaseNoteData::FromJson(document);
}

void UseMatch(const std::string& document) {
    MathOK::FromJson(document);
}

}  // namespace
}  // namespace anvil

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace anvil;
    const std::string document(data, data + size);
    for (const auto use : {UseConfiguration, UseServerList, UseNotice, UseReleaseNote, UseMatch}) {
        try {
            use(document);
        } catch (const std::runtime_error&) {
            // It does not map, which every caller expects.
        }
    }
    return 0;
}
