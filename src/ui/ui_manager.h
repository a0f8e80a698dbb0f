#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "foundation/singleton.h"
#include "ui/panels.h"

namespace anvil {

class AudioClip;
class AudioSource;
class Text;

enum class ESoundType { None, ButtonClick };

/// The menu's UI service: one modal dialog, one floating text, a click sound, and panels by kind. Each is made from its
/// template under "UI/" when it is first needed, hung on the UI root, and used again for as long as that lives.
class UIManager : public SingletonComponent<UIManager> {
public:
    std::map<UIType, Ref<UIBase>> m_pActiveUI;
    Ref<SceneObject> m_pUIRoot;
    Ref<Text> m_pFlowText;
    Ref<Dialog> m_pDialog;
    std::shared_ptr<const AudioClip> m_pButtonDownSound;
    Ref<AudioSource> m_pUIAudioSource;
    bool m_bJumpText = false;
    float m_fFlowTextJumpTime = 0;
    Color m_vTextColor = Color::WHITE;

    /// With `no` the dialog has Yes and No, otherwise one button for `yes`. The actions close the dialog themselves;
    /// without `yes`, its button just closes it.
    void ShowDialog(const std::string& text, std::function<void()> yes = {}, std::function<void()> no = {});
    void HideDialog() const;

    /// Rises from the centre for a second; in `m_vTextColor` if `useColor`, otherwise white.
    void ShowFlowText(const std::string& text, bool useColor);
    void ShowFlowTextWithColor(const std::string& text, Color color);

    /// Opens the panel of that kind, unless it is open.
    void ShowSignalSurface(UIType type, const UIBase::Arguments& arguments = {});
    void HideSingleSurface(UIType type) const;
    /// No panel takes notifications.
    void Notification(UIType /*type*/, const UIBase::Arguments& /*arguments*/) const {}

    void PlayAudio(ESoundType type);

    /// The touch-input canvas if that is active, otherwise the object named "Canvas". Throws when there is neither.
    SceneObject& GetUIRoot();

    void OnFrame() override;

private:
    UIBase* PanelOf(UIType type) const;
};

}  // namespace anvil
