/*
 * Appends a logger's collected lines to its file on disposal, and derives logger names from type
 * names. The global logger is created at first use with the service center's settings. It opens
 * its tap on the engine log in `_Init` and closes it in `_Dispose`.
 */
#include "foundation/services/logger.h"

#include "engine/platform/files.h"
#include "engine/scene/type_name.h"
#include "foundation/services/service_center.h"

namespace anvil::Tessary::Framework {

std::string PathUtility::DataFolder() {
    return Files::PersistentDataPath() + "/";
}

void Logger<void>::_Dispose() {
    constexpr std::size_t RULE_LENGTH = 64;
    // Without lines the file is not touched, so no lone rule is appended.
    if (!_IsFileEnabled() || fileMessages.empty()) return;
    std::string text = std::string(RULE_LENGTH, '=') + '\n';
    for (const std::string& line : fileMessages) text += line + '\n';
    const std::string path = PathUtility::ComposeDataPath(name + ".log");
    if (!Files::Append(path, text)) Log::Error("cannot write {}", path);
}

std::string Logger<void>::NamespaceOf(const std::type_info& type) {
    constexpr std::string_view OUTER = "anvil::";
    std::string scope = QualifiedTypeName(type);
    if (scope.starts_with(OUTER)) scope.erase(0, OUTER.size());
    // Cuts the type's own name: "anvil::Tessary::Framework::IService" has become
    // "Tessary::Framework::IService" and ends as "Tessary.Framework". A type directly in the outer
    // namespace has no separator left and gives an empty name.
    const std::size_t last = scope.rfind("::");
    scope.resize(last == scope.npos ? 0 : last);
    for (std::size_t at = scope.find("::"); at != scope.npos; at = scope.find("::")) scope.replace(at, 2, ".");
    return scope;
}

GlobalLogger& GlobalLogger::_GetInstance() {
    if (!instance) {
        const ServiceCenter& center = ServiceCenter::Center();
        instance.reset(new GlobalLogger("Tessary.Global", center.LogType, center.LogLevel, true));
    }
    return *instance;
}

void GlobalLogger::_Init() {
    tap.emplace([](anvil::LogLevel, std::string_view) {});
}

void GlobalLogger::_Dispose() {
    // The tap closes first, so an error logged by the file write no longer reaches it.
    tap.reset();
    Logger<>::_Dispose();
}

}  // namespace anvil::Tessary::Framework
