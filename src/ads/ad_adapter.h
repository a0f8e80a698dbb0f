#pragma once

#include <span>
#include <string_view>

#include "ads/ad_manager.h"
#include "foundation/singleton.h"

namespace anvil {

/// The texts that go with the mediator's events.
namespace AdText {
inline constexpr const char* SHOW = "ADVIDEO_SHOW";
inline constexpr const char* CLOSE = "ADVIDEO_CLOSE";
inline constexpr const char* COMPLETE = "ADVideoComplete";
inline constexpr const char* LOAD_OK = "ADVIDEO_LOAD_SUCCESS";
inline constexpr const char* LOAD_FAIL = "ADVideoLoadFail";
}  // namespace AdText

/// One thing that a network can report, and what the adapter makes of it.
struct AdReport {
    enum class Effect {
        None,
        Show,
        Complete,
        /// Handled as the table's `Complete` row, after its own debug line.
        Skip,
        Close,
        /// A close that also queues a completed view with the listener.
        CloseAndReward,
        LoadOk,
        LoadFail,
        /// The report's text is logged as an error: always, or only with the debug lines.
        Error,
        DebugError,
    };

    std::string_view name;
    Effect effect = Effect::None;
    /// In both texts `{name}` stands for the report's name and `{text}` for the text that came with it.
    const char* eventText = "";
    /// None for a report that is not logged.
    const char* debugLine = "from android/ios, {name}";
};

/// What every adapter does alike: the default answers, and turning the network's reports into the mediator's events.
class AdAdapter : public IADManager {
public:
    /// Writes the debug lines.
    bool m_IsDebug = false;
    /// The current view has completed.
    bool m_IsCompleted = false;
    /// Passes load failures on to the mediator, which then loads again.
    bool m_WhenLoadFailIsReload = false;

    EADSDKType SDKType() const override { return type; }
    EADStyle ADStyle() const override;
    /// Refused, unless the network takes its ids from the configuration.
    void SetAPPKEY(const std::string& appKey) override;
    void SetPOSID(const std::string& posID) override;
    void InitSDK() override {}
    void ADLoad(const std::string& /*userId*/) override {}
    bool ADShow() override;
    void ADClose() override {}
    bool HasCached() override { return HasCachedAll(); }
    virtual bool HasCachedAll() { return false; }

    /// Answers whether the adapter knows a report of that name.
    virtual bool Receive(std::string_view report, const std::string& text = {});

protected:
    explicit AdAdapter(EADSDKType type) : type(type) {}
    ~AdAdapter() = default;

    virtual std::span<const AdReport> Reports() const = 0;
    const std::string& ClassName() const;
    void DebugLog(std::string_view line) const;

private:
    void Apply(const AdReport& report, const std::string& text);

    EADSDKType type;
};

/// Makes the adapter class `T` out of its network's `Body`: a single instance on an object that is kept across scene
/// loads and bears the class's name, which is where the network sends its messages.
template <class T, EADSDKType SLOT, class Body>
class CADManager : public SingletonBehavior<T>, public Body {
public:
    static constexpr EADSDKType TYPE = SLOT;

    CADManager() : Body(SLOT) {}

    void RegisterInstance() override {
        SingletonBehavior<T>::RegisterInstance();
        this->Object().name = this->ClassName();
    }
    bool OnMessage(std::string_view name, const std::string& argument) override {
        return this->Receive(name, argument);
    }
};

}  // namespace anvil
