/*
 * Starts the analytics and crash SDKs from scene components and passes gameplay records on to
 * analytics. Each record goes through Sdk(), which answers only while ins refers to a host whose
 * hasRun is set, so callers need no check of their own. OnCreate sets both, and OnFirstFrame then
 * sends the first scene event. The crash reporter is independent of this and is guarded by its own
 * static flag.
 */
#include "ads/sdk_hosts.h"

#include "ads/reporter.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/telemetry.h"

namespace anvil {
namespace {

constexpr const char* CHANNEL = "App_Android";
constexpr int FIRST_CD_KEY_LEVEL = 100;
constexpr int FURTHER_CD_KEY_LEVEL = 101;

}  // namespace

void Reporter::Event(const std::string& id) {
    UmengSDKHost::Event(id);
}

void UmengSDKHost::OnCreate() {
    ins = this;
    Run();
}

void UmengSDKHost::OnFirstFrame() {
    ins = this;
    Reporter::Event("scene_Splash");
}

void UmengSDKHost::Run() {
    // The flag belongs to this host, not to the process: calling Run again on one host does
    // nothing, while a second host would call Start again.
    if (hasRun) return;
    hasRun = true;
    Analytics::Current().Start(OperatorSettings::Current().serviceIds.analyticsKey, CHANNEL);
    Analytics::Current().SetLogEnabled(false);
}

Analytics* UmengSDKHost::Sdk() {
    return ins && ins->hasRun ? &Analytics::Current() : nullptr;
}

void UmengSDKHost::Event(const std::string& id, const std::string& label) {
    if (!Sdk()) return;
    if (label.empty())
        Sdk()->Event(id);
    else
        Sdk()->LabelledEvent(id, label);
}

void UmengSDKHost::SetUserLevel(int level) {
    if (Sdk()) Sdk()->SetUserLevel(level);
    UseItem("测试道具", 1, 1.0);
}

void UmengSDKHost::StartLevel(const std::string& name) {
    // An unnamed level is dropped here, as it is when a level is finished or failed.
    if (Sdk() && !name.empty()) Sdk()->StartLevel(name);
}

void UmengSDKHost::FinishLevel(const std::string& name) {
    if (Sdk() && !name.empty()) Sdk()->FinishLevel(name);
}

void UmengSDKHost::FailLevel(const std::string& name) {
    if (Sdk() && !name.empty()) Sdk()->FailLevel(name);
}

void UmengSDKHost::UseItem(const std::string& item, int count, double price) {
    if (Sdk()) Sdk()->UseItem(item, count, price);
}

void UmengSDKHost::RecordCdKeyFirst() {
    if (Sdk()) Sdk()->SetUserLevel(FIRST_CD_KEY_LEVEL);
}

void UmengSDKHost::RecordCdKeyMulti() {
    if (Sdk()) Sdk()->SetUserLevel(FURTHER_CD_KEY_LEVEL);
}

const std::string& BuglyDebuger::BuglyAppIDForAndroid() {
    return OperatorSettings::Current().serviceIds.crashReportsAndroid;
}

const std::string& BuglyDebuger::BuglyAppIDForiOS() {
    return OperatorSettings::Current().serviceIds.crashReportsIos;
}

void BuglyDebuger::InitSDK() {
    // The flag is shared by all instances, so the first frame of a further component returns here.
    // After ResetStatics the next call initialises again.
    if (hasInit) return;
    hasInit = true;
    CrashReporter& reporter = CrashReporter::Current();
    reporter.SetDebugMode(false);
    reporter.Initialize(BuglyAppIDForAndroid());
    reporter.EnableExceptionHandler();
}

}  // namespace anvil
