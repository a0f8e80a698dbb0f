/*
 * Puts up the menu's dialog, floating text and panels, and plays its click. Widgets are made on
 * first use and kept in Refs; showing the dialog or the text hangs it on the current root again,
 * because the canvas may have changed since. GetUIRoot settles which canvas that is. OnFrame moves
 * the floating text and takes it off the root when its time is up.
 */
#include "ui/ui_manager.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/widgets/text.h"
#include "player/touch/input_canvas_root.h"

namespace anvil {
namespace {

constexpr float FLOW_SECONDS = 1;
constexpr float FLOW_SPEED = 40;

}  // namespace

void UIManager::ShowDialog(const std::string& text, std::function<void()> yes, std::function<void()> no) {
    if (!m_pDialog) m_pDialog = Template::Load("UI/Dialog").Instantiate().Require<Dialog>();
    Dialog& dialog = *m_pDialog;
    // Read before `no` is moved from; the choice of buttons depends on it.
    const bool asks = no != nullptr;
    dialog.m_pYes = yes ? std::move(yes) : [&dialog] { dialog.OnClose(); };
    dialog.m_pNo = std::move(no);
    dialog.m_pYesButton->SetActive(asks);
    dialog.m_pNoButton->SetActive(asks);
    dialog.m_pConfirmButton->SetActive(!asks);
    dialog.m_pContentText->text = text;
    RectTransform::Of(dialog.Object()).MoveUnder(GetUIRoot());
    dialog.Object().SetActive(true);
    dialog.PlayOpening();
}

void UIManager::HideDialog() const {
    if (m_pDialog) m_pDialog->OnClose();
}

void UIManager::ShowFlowText(const std::string& text, bool useColor) {
    if (!m_pFlowText) m_pFlowText = Template::Load("UI/FlowText").Instantiate().Require<Text>();
    m_pFlowText->text = text;
    m_pFlowText->color = useColor ? m_vTextColor : Color::WHITE;
    m_pFlowText->Object().AttachTo(&GetUIRoot());
    m_pFlowText->Object().SetLocalScale(Vector3::ONE);
    // One label serves all messages, so a call while it still rises replaces the text and starts a
    // full second again.
    m_bJumpText = true;
    m_fFlowTextJumpTime = FLOW_SECONDS;
}

void UIManager::ShowFlowTextWithColor(const std::string& text, Color color) {
    m_vTextColor = color;
    ShowFlowText(text, true);
}

void UIManager::ShowSignalSurface(UIType type, const UIBase::Arguments& arguments) {
    UIBase* panel = PanelOf(type);
    // An open panel keeps its state: the new arguments are dropped.
    if (panel && panel->Object().IsActiveSelf()) return;
    if (!panel) {
        panel = &Template::Load(PanelTemplatePath(type)).Instantiate().Require<UIBase>();
        RectTransform::Of(panel->Object()).MoveUnder(GetUIRoot());
        panel->m_eUIType = type;
        m_pActiveUI[type] = panel;
    }
    panel->Object().SetActive(true);
    panel->InitArgs(arguments);
}

void UIManager::HideSingleSurface(UIType type) const {
    if (const UIBase* panel = PanelOf(type)) panel->Object().SetActive(false);
}

void UIManager::PlayAudio(ESoundType type) {
    if (!m_pUIAudioSource) m_pUIAudioSource = GetUIRoot().Require<AudioSource>();
    if (type == ESoundType::ButtonClick) m_pUIAudioSource->clip = m_pButtonDownSound;
    m_pUIAudioSource->loop = false;
    m_pUIAudioSource->Play();
}

SceneObject& UIManager::GetUIRoot() {
    // The input canvas outlives its battle, hidden: a dialog on it would never be seen.
    if (m_pUIRoot && m_pUIRoot->IsActive()) return *m_pUIRoot;
    const InputCancasRoot* input = InputCancasRoot::ins;
    m_pUIRoot = input && input->Object().IsActiveSelf() ? &input->Object() : Scenes::FindObject("Canvas");
    // The cached source belongs to the previous root, so PlayAudio has to fetch the new one's.
    m_pUIAudioSource = nullptr;
    if (!m_pUIRoot) throw std::logic_error("there is no canvas for the UI service");
    return *m_pUIRoot;
}

void UIManager::OnFrame() {
    if (!m_pFlowText || !m_bJumpText) return;
    SceneObject& text = m_pFlowText->Object();
    if (m_fFlowTextJumpTime > 0) {
        m_fFlowTextJumpTime -= Time::Delta();
        // Along its own up axis: with frames of 0.25 s it moves 10 units four times, and the fifth
        // frame parks it under this service's object.
        text.SetLocalPosition(text.LocalPosition() + text.LocalRotation() * Vector3::UP * (FLOW_SPEED * Time::Delta()));
    } else {
        m_bJumpText = false;
        text.AttachTo(&Object());
    }
}

// Null for a kind not made yet and for an entry whose Ref is empty; ShowSignalSurface then makes a
// new panel and overwrites the entry.
UIBase* UIManager::PanelOf(UIType type) const {
    const auto found = m_pActiveUI.find(type);
    return found == m_pActiveUI.end() ? nullptr : found->second.Get();
}

}  // namespace anvil
