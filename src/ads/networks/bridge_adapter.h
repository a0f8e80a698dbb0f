#pragma once

#include <optional>
#include <vector>

#include "ads/ad_adapter.h"
#include "engine/platform/java_bridge.h"

namespace anvil {

/// Everything that sets one slot behind a Java bridge apart from the others. In its lines `{name}` stands for the
/// adapter's name; an error line is followed by the failure's message. A line that is none is not written.
struct BridgeSlot {
    struct Bind {
        enum class Manner {
            /// Binds only when there is an activity, switches the bridge's diagnostics on in development builds, and
            /// takes a failure of the bridge for a warning. A failure to read the activity reaches the caller.
            NeedsActivity,
            /// Binds with whatever activity there is, always sets the diagnostics, and logs every failure as an error.
            Regardless,
        };

        const char* bridgeClass;
        Manner manner;
        /// Follows the activity and the application id.
        const char* lastArgument;
        const char* missingLine;
        const char* errorLine;
    };

    enum class LoadArgument { PlacementId, Mode, UserId };

    struct Load {
        const char* call;
        std::vector<LoadArgument> arguments;
        /// Without one, a failure reaches the caller.
        const char* errorLine = nullptr;
        const char* line = nullptr;
    };

    struct Show {
        enum class Manner {
            /// The bridge answers whether it shows. A failure reaches the caller.
            Asked,
            AskedAndLogged,
            /// Starts a new view and takes the call for a show. A failure is logged.
            Told,
            /// The same, but loads instead while no ad is ready.
            ToldWhenReady,
        };

        const char* call;
        Manner manner;
        const char* line = nullptr;
    };

    struct Ready {
        const char* call;
        const char* errorLine = "{name}[HasCachedAll] error: ";
        bool answersHasCachedAll = true;
    };

    /// The ids until the configuration sets others; a slot without a placement id takes neither.
    std::string appId;
    std::optional<std::string> placementId;
    Bind bind;
    Load load;
    Show show;
    Ready ready;
    const char* closeCall = nullptr;
    std::span<const AdReport> reports;

    /// The user id of the adapters that keep one of their own.
    static constexpr const char* USER_ID = "rnfw864";

    static BridgeSlot Of(EADSDKType type);
};

/// The body of every adapter whose network is reached by static Java calls and answers by messages.
class BridgeAdapter : public AdAdapter {
public:
    void SetAPPKEY(const std::string& appKey) override;
    void SetPOSID(const std::string& posID) override;
    void InitSDK() override;
    void ADLoad(const std::string& userId) override;
    bool ADShow() override;
    void ADClose() override;
    bool HasCached() override;
    bool HasCachedAll() override { return slot.ready.answersHasCachedAll && HasCached(); }

protected:
    explicit BridgeAdapter(EADSDKType type) : AdAdapter(type), slot(BridgeSlot::Of(type)) {}
    std::span<const AdReport> Reports() const override { return slot.reports; }

private:
    void Bind(JavaObject activity);
    bool StartView();
    JavaValue Call(const char* method, const std::vector<JavaValue>& arguments = {}) const;
    bool Ask(const char* method) const;
    std::string Line(const char* pattern) const;

    BridgeSlot slot;
    /// The bridge class was found.
    bool bound = false;
};

}  // namespace anvil
