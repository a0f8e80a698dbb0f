#pragma once

#include <string>

#include "engine/platform/replaceable.h"

namespace anvil {

/// The analytics SDK. The desktop's writes each record to the log and sends nothing.
class Analytics : public Replaceable<Analytics> {
public:
    virtual void Start(const std::string& appKey, const std::string& channel);
    /// Switches the SDK's own diagnostics, not the records.
    virtual void SetLogEnabled(bool /*enabled*/) {}

    virtual void Event(const std::string& id);
    virtual void LabelledEvent(const std::string& id, const std::string& label);
    virtual void SetUserLevel(int level);
    virtual void StartLevel(const std::string& name);
    virtual void FinishLevel(const std::string& name);
    virtual void FailLevel(const std::string& name);
    virtual void UseItem(const std::string& item, int count, double price);
};

/// The crash-reporting SDK. The desktop's writes a crash's backtrace to standard error, where the
/// log goes, and lets the process die of its signal.
class CrashReporter : public Replaceable<CrashReporter> {
public:
    virtual void SetDebugMode(bool /*enabled*/) {}
    virtual void Initialize(const std::string& /*appId*/) {}
    virtual void EnableExceptionHandler();
};

}  // namespace anvil
