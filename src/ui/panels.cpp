/*
 * Opens and closes panels by animation. OnClose only starts the "Disable" state; the event at its
 * end comes back through OnMessage to DisablePanel, which does the hiding, so a panel stays up
 * until its animation has run. A UIBase is hidden by the UI service under its kind, a Dialog hides
 * its own object.
 */
#include "ui/panels.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "ui/ui_manager.h"

namespace anvil {

std::string PanelTemplatePath(UIType type) {
    constexpr const char* NAMES[] = {"None",        "MatchSettlePanel", "ShopPanel",  "HeroPanel",
                                     "SystemPanel", "MatchResultPanel", "LoginPanel", "GuidePanel",
                                     "RankPanel",   "OpenRoomPanel"};
    // The kind is the index, so NAMES must keep the enum's order: ShopPanel is 2 and gives
    // "UI/ShopPanel".
    return Format("UI/{}", NAMES[static_cast<int>(type)]);
}

void AnimatedPanel::PlayOpening() {
    Animation().Play("Enable");
}

void AnimatedPanel::OnClose() {
    Animation().Play("Disable");
}

bool AnimatedPanel::OnMessage(std::string_view name, const std::string&) {
    if (name == "EnablePanel") {
        EnablePanel();
    } else if (name == "DisablePanel") {
        DisablePanel();
    } else {
        return false;
    }
    return true;
}

Animator& AnimatedPanel::Animation() {
    if (!m_pAnim) m_pAnim = Object().Require<Animator>();
    return *m_pAnim;
}

void UIBase::InitArgs(const Arguments&) {
    // An override that should open with the animation has to call this or PlayOpening.
    PlayOpening();
}

void UIBase::OnClose() {
    constexpr UIType SILENT[] = {UIType::MatchSettlePanel, UIType::SystemPanel, UIType::MatchResultPanel,
                                 UIType::OpenRoomPanel};
    UIManager* service = UIManager::Instance();
    // The kinds in SILENT close without the click, as does any panel once the service is gone; the
    // animation is started in each case.
    if (service && std::ranges::count(SILENT, m_eUIType) == 0) service->PlayAudio(ESoundType::ButtonClick);
    AnimatedPanel::OnClose();
}

void UIBase::DisablePanel() {
    if (const UIManager* service = UIManager::Instance()) {
        service->HideSingleSurface(m_eUIType);
    } else {
        Log::Error("UIManager.Instance = null");
    }
}

// Both run a copy, since an action may show the next dialog and so replace itself.

void Dialog::Yes() const {
    // An empty action does nothing. The dialog isn't closed here.
    if (const auto action = m_pYes) action();
}

void Dialog::No() const {
    if (const auto action = m_pNo) action();
}

void Dialog::DisablePanel() {
    Object().SetActive(false);
}

}  // namespace anvil
