#pragma once

#include "ads/ad_adapter.h"

namespace anvil {

struct SceneInfo;

/// Holds a slot of the GAD network without any connection to it: nothing is loaded or displayed, but reports are taken
/// like those of any other network.
class GadAdapter : public AdAdapter {
public:
    /// The slot's ad unit at the network.
    const std::string ADUINTID;
    /// A load has been reported.
    bool isLoaded = false;

    void InitSDK() override;
    bool ADShow() override { return isLoaded; }
    bool HasCachedAll() override { return isLoaded; }
    bool Receive(std::string_view report, const std::string& text = {}) override;

protected:
    explicit GadAdapter(EADSDKType type);
    std::span<const AdReport> Reports() const override;
};

class GADReward final : public CADManager<GADReward, EADSDKType::GADReward, GadAdapter> {};
class GADInterstitial final : public CADManager<GADInterstitial, EADSDKType::GADInterstitial, GadAdapter> {};

class GADBanner final : public CADManager<GADBanner, EADSDKType::GADBanner, GadAdapter> {
public:
    /// No banner stays open across a scene load.
    static inline bool isOpen = false;
    static void ResetStatics() { isOpen = false; }

    /// Once, when the application starts.
    static void OnRuntimeMethodLoad();
    static void SceneLoaded(const SceneInfo& /*scene*/) { isOpen = false; }
};

}  // namespace anvil
