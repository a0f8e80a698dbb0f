#pragma once

#include <string>

#include "ads/ad_types.h"

namespace anvil {

/// What the mediator asks of the adapter of one ad slot.
class IADManager {
public:
    /// The network's application id and the slot's placement id. An adapter with fixed ids throws.
    virtual void SetAPPKEY(const std::string& appKey) = 0;
    virtual void SetPOSID(const std::string& posID) = 0;
    virtual EADStyle ADStyle() const = 0;
    virtual EADSDKType SDKType() const = 0;
    /// Binds the network. An adapter that stays unbound loads and shows nothing.
    virtual void InitSDK() = 0;
    virtual void ADLoad(const std::string& userId) = 0;
    /// Answers whether the show has started.
    virtual bool ADShow() = 0;
    virtual void ADClose() = 0;
    virtual bool HasCached() = 0;

protected:
    ~IADManager() = default;
};

}  // namespace anvil
