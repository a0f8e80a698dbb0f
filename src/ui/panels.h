#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace anvil {

class Animator;
class Text;

enum class UIType {
    None,
    MatchSettlePanel,
    ShopPanel,
    HeroPanel,
    SystemPanel,
    MatchResultPanel,
    LoginPanel,
    GuidePanel,
    RankPanel,
    OpenRoomPanel,
};

/// "UI/" and the kind's name.
std::string PanelTemplatePath(UIType type);

/// What opens and closes through the states "Enable" and "Disable" of its object's animator. Those animations end in
/// the events "EnablePanel" and "DisablePanel".
class AnimatedPanel : public Component {
public:
    void PlayOpening();
    virtual void OnClose();
    virtual void EnablePanel() {}
    virtual void DisablePanel() = 0;

    bool OnMessage(std::string_view name, const std::string& argument) override;

private:
    Animator& Animation();

    Ref<Animator> m_pAnim;
};

/// A panel of the UI service.
class UIBase : public AnimatedPanel {
public:
    using Arguments = std::vector<std::any>;

    UIType m_eUIType = UIType::None;

    /// Called each time the panel is opened.
    virtual void InitArgs(const Arguments& arguments);
    void OnClose() override;
    void DisablePanel() override;
};

/// The modal dialog of the UI service.
class Dialog : public AnimatedPanel {
public:
    Ref<Text> m_pContentText;
    Ref<SceneObject> m_pYesButton;
    Ref<SceneObject> m_pNoButton;
    Ref<SceneObject> m_pConfirmButton;
    Ref<Text> m_pYesText;
    Ref<Text> m_pNoText;
    Ref<Text> m_pConfirmText;
    std::function<void()> m_pYes;
    std::function<void()> m_pNo;

    /// The handler of the Yes and Confirm buttons.
    void Yes() const;
    void No() const;
    void DisablePanel() override;
};

}  // namespace anvil
