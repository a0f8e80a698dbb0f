/*
 * Drives one ad slot through the static methods of a Java class, with the slot's row deciding
 * which methods are called, in what manner and with which arguments. InitSDK comes first: it looks
 * the class up and sets `bound`, and while that is false, loading, showing, closing and the
 * readiness query send the bridge nothing. Ask and Line serve the other methods by turning answers
 * into booleans and patterns into log lines.
 */
#include "ads/networks/bridge_adapter.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

namespace anvil {
namespace {

using BindManner = BridgeSlot::Bind::Manner;
using ShowManner = BridgeSlot::Show::Manner;

/// The bridges expect this number with a video's load; what it selects is theirs.
constexpr int LOAD_MODE = 2;

}  // namespace

void BridgeAdapter::SetAPPKEY(const std::string& appKey) {
    if (!slot.placementId) AdAdapter::SetAPPKEY(appKey);
    slot.appId = appKey;
}

void BridgeAdapter::SetPOSID(const std::string& posID) {
    if (!slot.placementId) AdAdapter::SetPOSID(posID);
    slot.placementId = posID;
}

void BridgeAdapter::InitSDK() {
    m_IsDebug = Engine::IsDevelopmentBuild();
    const bool needsActivity = slot.bind.manner == BindManner::NeedsActivity;
    const JavaObject activity = needsActivity ? JavaBridge::Current().CurrentActivity() : JavaObject();
    // Leaves `bound` as it was, so a later InitSDK can still bind once an activity exists.
    if (needsActivity && !activity) return;
    try {
        Bind(needsActivity ? activity : JavaBridge::Current().CurrentActivity());
    } catch (const JavaError& error) {
        Log::Write(needsActivity ? LogLevel::Warning : LogLevel::Error, Line(slot.bind.errorLine) + error.what());
    }
}

void BridgeAdapter::Bind(JavaObject activity) {
    // Tells only that the class exists: it stays true when enableDebug or bind throws afterwards.
    bound = JavaBridge::Current().HasClass(slot.bind.bridgeClass);
    if (!bound) {
        Log::Error(Line(slot.bind.missingLine));
        return;
    }
    // A Regardless slot in a release build sends (false, false), while a NeedsActivity slot sends
    // nothing there.
    if (m_IsDebug || slot.bind.manner == BindManner::Regardless) Call("enableDebug", {m_IsDebug, m_IsDebug});
    std::vector<JavaValue> arguments = {activity, slot.appId};
    if (slot.bind.lastArgument) arguments.emplace_back(std::string(slot.bind.lastArgument));
    Call("bind", arguments);
}

void BridgeAdapter::ADLoad(const std::string& userId) {
    if (slot.load.line) Log::Info(Line(slot.load.line));
    if (!bound) return;
    std::vector<JavaValue> arguments;
    // The row's order is the Java parameter order: {PlacementId, Mode, UserId} becomes (placement
    // id, 2, user id). A row that lists PlacementId must have one, since value() throws on an
    // empty optional, outside the try below.
    for (const BridgeSlot::LoadArgument argument : slot.load.arguments) {
        if (argument == BridgeSlot::LoadArgument::Mode)
            arguments.emplace_back(LOAD_MODE);
        else
            arguments.emplace_back(argument == BridgeSlot::LoadArgument::UserId ? userId : slot.placementId.value());
    }
    try {
        Call(slot.load.call, arguments);
    } catch (const JavaError& error) {
        if (!slot.load.errorLine) throw;
        Log::Info(Line(slot.load.errorLine) + error.what());
    }
}

bool BridgeAdapter::ADShow() {
    if (slot.show.line) Log::Info(Line(slot.show.line));
    if (slot.show.manner == ShowManner::Told || slot.show.manner == ShowManner::ToldWhenReady) return StartView();
    if (!bound) return false;
    const bool shown = Ask(slot.show.call);
    if (slot.show.manner == ShowManner::AskedAndLogged) Log::Info(shown ? "True" : "False");
    return shown;
}

bool BridgeAdapter::StartView() {
    AdAdapter::ADShow();
    if (!bound) return false;
    // HasCached turns a bridge failure into false, so a failed query also ends in a load. The
    // caller has to show again later.
    if (slot.show.manner == ShowManner::ToldWhenReady && !HasCached()) {
        ADLoad(BridgeSlot::USER_ID);
        return false;
    }
    try {
        Call(slot.show.call);
        return true;
    } catch (const JavaError& error) {
        Log::Error("{} ADShow Error:{}", ClassName(), error.what());
        return false;
    }
}

void BridgeAdapter::ADClose() {
    if (!bound || !slot.closeCall) return;
    try {
        Call(slot.closeCall);
    } catch (const JavaError& error) {
        Log::Error("{} ADClose Error:{}", ClassName(), error.what());
    }
}

bool BridgeAdapter::HasCached() {
    try {
        return bound && Ask(slot.ready.call);
    } catch (const JavaError& error) {
        Log::Error(Line(slot.ready.errorLine) + error.what());
        return false;
    }
}

JavaValue BridgeAdapter::Call(const char* method, const std::vector<JavaValue>& arguments) const {
    return JavaBridge::Current().CallStatic(slot.bind.bridgeClass, method, arguments);
}

bool BridgeAdapter::Ask(const char* method) const {
    const JavaValue answer = Call(method);
    if (const bool* value = std::get_if<bool>(&answer)) return *value;
    // Thrown as a JavaError so that HasCached handles a wrong answer type like a failed call.
    throw JavaError(std::string(method) + " did not answer a boolean");
}

std::string BridgeAdapter::Line(const char* pattern) const {
    // The pattern is known only at run time, hence fmt::runtime; it must not be null, and a
    // placeholder other than `{name}` makes fmt throw.
    return fmt::format(fmt::runtime(pattern), fmt::arg("name", ClassName()));
}

}  // namespace anvil
