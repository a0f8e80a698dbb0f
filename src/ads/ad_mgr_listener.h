#pragma once

#include <functional>
#include <queue>
#include <string>

#include "ads/ad_types.h"
#include "foundation/singleton.h"

namespace anvil {

/// The mediator's companion: logs every ad event, retries a show, and paces the closed views. It counts real time, so
/// that it goes on while the game is paused.
class ADMgrListener : public SingletonComponent<ADMgrListener> {
public:
    /// One entry for each completed view that has been closed.
    std::queue<EADSDKType> _requestQueue;

    /// Replaces the pending retry. It is called once, with false, a second later.
    void Register(std::function<void(bool)> callback);
    static void Clear() { m_ShowADCallback = nullptr; }
    static void ResetStatics() { Clear(); }
    void RequestReward(EADSDKType type);

    static void OnADShow(EADSDKType type, const std::string& message) { Write("OnADShow:", type, message); }
    static void OnADClose(EADSDKType type, const std::string& message) { Write("OnADClose:", type, message); }
    static void OnADComplete(EADSDKType type, const std::string& message) { Write("OnADComplete:", type, message); }
    static void OnADLoadFail(EADSDKType type, const std::string& message) { Write("OnADLoadFail:", type, message); }
    static void OnADLoadOk(EADSDKType type, const std::string& message) { Write("OnADLoadOk:", type, message); }
    static void OnADClicked(EADSDKType type, const std::string& message) { Write("OnADClicked:", type, message); }
    static void OnADSkiped(EADSDKType type, const std::string& message) { Write("OnADSkiped:", type, message); }

    /// The subscriptions end with the listener.
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static void Write(const char* event, EADSDKType type, const std::string& message);

    float m_RewardTime = 0;
    float m_ShowADTime = 0;
    static inline std::function<void(bool)> m_ShowADCallback;
};

}  // namespace anvil
