#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "engine/scene/event.h"
#include "foundation/singleton.h"

namespace anvil {

struct AdSlot;

/// A registered adapter. Its scene object owns it.
struct ADMgrInfo {
    Ref<Component> _adMgr;

    IADManager& Adapter() const { return dynamic_cast<IADManager&>(*_adMgr); }
};

/// The ad mediator: builds the adapters that the client configuration names, passes requests on to them, and raises
/// what they report. One lives for the whole process, beside an `ADMgrListener`.
class ADMgr : public SingletonComponent<ADMgr> {
public:
    using AdEvent = Event<EADSDKType, const std::string&>;

    /// Sent with every load that the mediator starts itself.
    static constexpr const char* DEFAULT_USER = "UUID";

    AdEvent OnADLoadOk;
    AdEvent OnADLoadFail;
    AdEvent OnADShow;
    AdEvent OnADClose;
    /// The game grants its rewards on this one, by slot.
    AdEvent OnADComplete;
    AdEvent OnADClicked;
    AdEvent OnADSkiped;

    /// The slots in the order they were configured.
    std::vector<EADSDKType> mAllADType;
    static inline std::map<EADSDKType, ADMgrInfo> mAdMgrDic;
    static inline bool mHasInitSDK = false;
    /// Forgets the adapters, and lets the next mediator start the SDKs again.
    static void ResetStatics() {
        mAdMgrDic.clear();
        mHasInitSDK = false;
    }

    void OnFirstFrame() override;

    // Set-up. These throw at the first fault in a document; what was registered before it stays.

    /// Applies the first document that can be applied, and no later one.
    void InitSDK(const std::string& document);
    /// False for an empty text.
    bool InitSDKByJsonConfig(const std::string& document);
    /// A new adapter on an object of its own; none when it cannot be made.
    static Component* CreateADMgrObjectByType(const AdSlot& slot);
    /// Binds and registers one slot with its built-in ids.
    void InitSDKByType(EADSDKType type);
    /// Appends slot numbers, as in "401,701", to the order.
    bool ParseConfig(const std::string& text);

    // Requests. A slot that is not registered does nothing and answers false.

    void LoadAD(EADSDKType type, const std::string& userId);
    void ADForceClose(EADSDKType type);
    bool ShowADByADType(EADSDKType type);

    /// `EADStyle::None` accepts every style.
    bool HasCahced(EADSDKType type, EADStyle style) const;
    bool HasCachedByType(EADSDKType type) const { return HasCahced(type, EADStyle::None); }
    bool HasCachedByStyle(EADStyle style) const;
    bool HasCached(EADStyle style) const { return mHasInitSDK && HasCachedByStyle(style); }
    const ADMgrInfo* TryGetOneAD(EADSDKType type, EADStyle style) const;
    EADStyle GetADStyle(EADSDKType type) const;
    bool IsConfigAD() const { return !mAdMgrDic.empty(); }

    /// Loads the slot, or every slot for `None`, unless it has an ad ready.
    void ADLoad(EADSDKType type);
    void LoadADBySDKType(EADSDKType type);
    void LoadADMultiply();
    /// Shows the first ready ad of that style, and tries once more a second later.
    void ADShowBase(EADStyle style);

    void TriggerADLoadOk(EADSDKType type, const std::string& message) const { OnADLoadOk.Raise(type, message); }
    void TriggerADLoadFail(EADSDKType type, const std::string& message) const { OnADLoadFail.Raise(type, message); }
    void TriggerADShow(EADSDKType type, const std::string& message) const { OnADShow.Raise(type, message); }
    void TriggerADClose(EADSDKType type, const std::string& message) const { OnADClose.Raise(type, message); }
    void TriggerADComplete(EADSDKType type, const std::string& message) const { OnADComplete.Raise(type, message); }
    void TriggerADClicked(EADSDKType type, const std::string& message) const { OnADClicked.Raise(type, message); }
    void TriggerADSkiped(EADSDKType type, const std::string& message) const { OnADSkiped.Raise(type, message); }

private:
    static IADManager* Registered(EADSDKType type);
    void ShowFirstReady(EADStyle style);
};

}  // namespace anvil
