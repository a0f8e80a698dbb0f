#include "ads/ad_mgr_listener.h"

#include <utility>

#include "ads/ad_mgr.h"
#include "ads/ad_slots.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

constexpr float SHOW_RETRY_DELAY = 1;
constexpr float REWARD_PACE = 0.7f;

}  // namespace

void ADMgrListener::Register(std::function<void(bool)> callback) {
    m_ShowADTime = Time::Real();
    m_ShowADCallback = std::move(callback);
}

void ADMgrListener::RequestReward(EADSDKType type) {
    _requestQueue.push(type);
    if (_requestQueue.size() == 1) m_RewardTime = Time::Real();
}

void ADMgrListener::OnFirstFrame() {
    ADMgr* mediator = ADMgr::Instance();
    if (!mediator) return;
    mediator->OnADClicked.Subscribe(this, OnADClicked);
    mediator->OnADClose.Subscribe(this, OnADClose);
    mediator->OnADComplete.Subscribe(this, OnADComplete);
    mediator->OnADLoadFail.Subscribe(this, OnADLoadFail);
    mediator->OnADLoadOk.Subscribe(this, OnADLoadOk);
    mediator->OnADShow.Subscribe(this, OnADShow);
    mediator->OnADSkiped.Subscribe(this, OnADSkiped);
}

void ADMgrListener::OnFrame() {
    if (m_ShowADCallback && Time::Real() - m_ShowADTime > SHOW_RETRY_DELAY)
        std::exchange(m_ShowADCallback, nullptr)(false);
    if (!_requestQueue.empty() && Time::Real() - m_RewardTime > REWARD_PACE) {
        _requestQueue.pop();
        m_RewardTime = Time::Real();
    }
}

void ADMgrListener::Write(const char* event, EADSDKType type, const std::string& message) {
    Log::Info("{}{} Msg:{}", event, NameOf(type), message);
}

}  // namespace anvil
