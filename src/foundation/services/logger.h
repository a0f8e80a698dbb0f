#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/platform/log.h"

namespace anvil::Tessary::Framework {

enum class LogType { DISABLE = 0, CONSOLE = 1, FILE = 2, MIXED = 3 };
enum class LogLevel { EXCEPTION, ERROR, WARNING, VERBOSE };

struct PathUtility {
    /// The application's persistent data folder, with a trailing slash.
    static std::string DataFolder();
    static std::string ComposeDataPath(const std::string& fileRelativePath) { return DataFolder() + fileRelativePath; }
};

template <class T = void>
class Logger;

/// Collects a service's lines, and appends them to a file of its name when it is disposed.
template <>
class Logger<void> {
public:
    Logger(std::string name, LogType type, LogLevel level, bool enabled)
        : name(std::move(name)), type(type), level(level), enabled(enabled) {}
    virtual ~Logger() = default;

    virtual void _Init() {}
    virtual void _Dispose();
    bool _IsFileEnabled() const { return enabled && (type == LogType::FILE || type == LogType::MIXED); }

    std::string name;
    LogType type;
    LogLevel level;
    bool enabled;
    std::vector<std::string> fileMessages;

protected:
    /// With dots, and without the game's own: "Tessary.Framework".
    static std::string NamespaceOf(const std::type_info& type);
};

/// The one logger of a service interface, named after that interface's namespace.
template <class T>
class Logger : public Logger<> {
public:
    static inline Logger* instance = nullptr;

    Logger(LogType type, LogLevel level, bool enabled) : Logger<>(NamespaceOf(typeid(T)), type, level, enabled) {
        if (instance) throw std::logic_error("Same type logger can't be created twice!");
        instance = this;
    }
    ~Logger() override { instance = nullptr; }
};

/// The logger of the framework itself. While initialised it listens to the engine log.
class GlobalLogger : public Logger<> {
public:
    /// The first call needs a `ServiceCenter`, whose log settings it takes.
    static GlobalLogger& _GetInstance();

    void _Init() override;
    void _Dispose() override;

private:
    using Logger<>::Logger;

    static inline std::unique_ptr<GlobalLogger> instance;
    std::optional<Log::Tap> tap;
};

}  // namespace anvil::Tessary::Framework
