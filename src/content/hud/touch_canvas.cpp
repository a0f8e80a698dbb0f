/*
 * Builds the touch controls shown over a battle as a tree of scene objects, along with the window
 * that tells of a lost connection. BuildTouchCanvas is the way in: it adds the InputCancasRoot
 * early, because the functions above it store what they make in its fields and bind clicks to its
 * methods. Later changes are read by closures given to ShowWhile and KeepRefreshed, so the tree
 * need not be rebuilt when the state of play changes.
 */
#include <utility>

#include "actors/actor.h"
#include "content/hud/screens.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/widgets/canvas.h"
#include "player/touch/fire_stick.h"
#include "player/touch/input_canvas_root.h"
#include "player/touch/look_area.h"
#include "player/touch/move_stick.h"
#include "player/touch/player_operation.h"
#include "player/touch/touch_buttons.h"

namespace anvil::ui {
namespace {

/// A player at a keyboard needs the touch controls only as a reminder of the keys.
constexpr float ALPHA_AT_KEYBOARD = 0.55f;

constexpr float MAX_SENSITIVITY = 150;
constexpr float DEFAULT_SENSITIVITY = 50;

/// Round controls stand by their centres, measured from the screen's corner under that thumb.
constexpr Place UnderLeftThumb(float x, float y, float side) {
    return Around(BOTTOM_LEFT, {x, y}, {side, side});
}
// x is a positive distance inward from the right edge and is negated here: 62, 168 puts a centre
// 62 to the left of the corner and 168 above it.
constexpr Place UnderRightThumb(float x, float y, float side) {
    return Around(BOTTOM_RIGHT, {-x, y}, {side, side});
}

/// The amber light of a round control that is on or pressed; it lies beneath the icon.
SceneObject& AddLight(SceneObject& face) {
    Image& light = AddDisc(face, "Light", Fill(), theme::ACCENT.WithAlpha(0.45f));
    light.shape.borderWidth = 3;
    light.shape.borderColor = theme::ACCENT;
    // Added after the icon, the disc would be drawn over it; index 0 puts it first among the
    // siblings.
    light.Object().SetSiblingIndex(0);
    // It starts dark, so the caller has to hand the returned object to ShowWhile or to a field of
    // the control.
    light.Object().SetActive(false);
    return light.Object();
}

// The control is added to the face itself, so its Object() is the face that lights and badges are
// attached to. The key is read through its pointer and must not be null; an empty one means no
// hint.
template <class Control>
Control& AddRoundControl(SceneObject& parent, std::string name, const Place& place, Icon icon, const char* key = "") {
    SceneObject& face = AddTouchFace(parent, std::move(name), place, icon).Object();
    if (*key) AddKeyHint(face, key);
    return face.Add<Control>();
}

// Control must have an isPressed member. The closure outlives this call, so it holds a Ref and not
// the plain reference.
template <class Control>
Control& LightWhilePressed(Control& control) {
    ShowWhile(AddLight(control.Object()), [pressed = Ref(&control)] { return pressed->isPressed; });
    return control;
}

void AddStick(SceneObject& controls) {
    SceneObject& area = AddBox(controls, "Stick", UnderLeftThumb(160, 118, 200));
    auto& stick = area.Add<InputJoyStick>();
    stick.criticalValue = 0.2f;

    stick.mImgBg = AddTouchFace(area, "Background", Around(CENTER, {}, {156, 156}), Icon::None);
    const std::pair<Vector2, Icon> arrows[] = {
        {TOP, Icon::Up}, {BOTTOM, Icon::Down}, {LEFT, Icon::Left}, {RIGHT, Icon::Right}};
    for (const auto& [side, arrow] : arrows) {
        AddIcon(stick.mImgBg->Object(), Around(side, (CENTER - side) * 40, {20, 20}), arrow,
                theme::TEXT.WithAlpha(0.6f));
    }
    stick.mImgCenter = AddDisc(area, "Knob", Around(CENTER, {}, {64, 64}), theme::TEXT.WithAlpha(0.55f));
    stick.mImgCenter->shape.borderWidth = 2;
}

void AddMovementButtons(SceneObject& controls) {
    auto& run = AddRoundControl<InputRun>(controls, "Run Button", UnderLeftThumb(298, 206, 66), Icon::Run, "Shift");
    run.img_active = AddLight(run.Object());
    run.img_no_active = AddDisc(run.Object(), "Shade", Fill(2), theme::GLASS.WithAlpha(0.1f)).Object();
    // The light was at index 0 already; putting the shade there moves the light to 1, so the order
    // from the bottom is shade, light, icon.
    run.img_no_active->SetSiblingIndex(0);

    LightWhilePressed(
        AddRoundControl<InputJump>(controls, "Jump Button", UnderRightThumb(62, 168, 74), Icon::Jump, "Space"));
    auto& crouch =
        AddRoundControl<InputSquat>(controls, "Crouch Button", UnderRightThumb(144, 52, 66), Icon::Crouch, "C");
    crouch.active = AddLight(crouch.Object());
    auto& prone = AddRoundControl<InputCreep>(controls, "Prone Button", UnderRightThumb(58, 66, 66), Icon::Prone);
    prone.active = AddLight(prone.Object());
}

void AddWeaponButtons(SceneObject& controls, InputAimerAixs& lookArea) {
    auto& fire = AddRoundControl<InputFire>(controls, "Fire Button", UnderRightThumb(186, 166, 116), Icon::Fire);
    // Only this fire button is linked to the look area, so that area has to exist before the
    // weapon buttons are built.
    LightWhilePressed(fire).m_pInputAimerAixs = lookArea;
    LightWhilePressed(
        AddRoundControl<InputFire>(controls, "Left Fire Button", UnderLeftThumb(56, 258, 72), Icon::Fire));
    LightWhilePressed(AddRoundControl<InputFireStare>(controls, "Aim Button", UnderRightThumb(84, 278, 84), Icon::Aim));
    LightWhilePressed(
        AddRoundControl<InputReload>(controls, "Reload Button", UnderRightThumb(230, 52, 66), Icon::Reload, "R"));

    auto& swap = AddRoundControl<Button>(controls, "Swap Button", UnderRightThumb(312, 47, 58), Icon::Swap);
    swap.Object().Add<InputSwitchWeapon>();
    swap.clicked.Subscribe([] {
        // There may be no soldier, so the pointer is tested before its slot is read. Slot 0 leads
        // to index 2; any other slot, or no soldier at all, leads to index 1.
        const bool holdsPrimary = LocalSoldier() && LocalSoldier()->ActiveWeaponSlot() == 0;
        InputSwitchWeapon::SetSwitchIndex(holdsPrimary ? 2 : 1);
    });
}

void AddAutoFire(SceneObject& controls, InputCancasRoot& canvas) {
    auto& toggle = AddRoundControl<Button>(controls, "Auto Fire Button", UnderRightThumb(186, 286, 58), Icon::AutoFire);
    SceneObject& face = OnClick(toggle, canvas, &InputCancasRoot::OnEnableAutoShotChanged).Object();
    canvas.autoShotSuport = face;
    ShowWhile(AddLight(face), [root = Ref(&canvas)] { return root->IsAutoShot; });

    canvas.imgAdAutoFire = AddDisc(face, "Ad Badge", Around(TOP_RIGHT, {-6, -6}, {26, 26}), theme::ACCENT).Object();
    AddIcon(*canvas.imgAdAutoFire, Fill(5), Icon::Video, theme::ON_ACCENT);
    // The label reads the same in every state, so the light speaks in its place.
    canvas.autoShotTxt = AddText(face, "Status", At(BOTTOM, {0, -20}, {96, 18}), "", theme::CAPTION);
    canvas.autoShotTxt->SetEnabled(false);
}

void AddVehicleButtons(SceneObject& controls, InputCancasRoot& canvas) {
    Button& board = AddButton(controls, "Vehicle Button", At(BOTTOM_RIGHT, {-12, 344}, {216, theme::FINGER}), {},
                              ButtonKind::Glass, Icon::SteeringWheel);
    canvas.carout = OnClick(board, canvas, &InputCancasRoot::ClickTakeCar).Object();
    AddKeyHint(board.Object(), "F");

    auto& seat = AddRoundControl<Button>(controls, "Seat Button", UnderRightThumb(272, 372, 60), Icon::Seat, "F1-F8");
    canvas.carswitch = OnClick(seat, canvas, &InputCancasRoot::ClickSwitchSeat).Object();
}

void AddCornerButtons(SceneObject& controls, InputCancasRoot& canvas) {
    const auto addButton = [&](std::string name, int column, Icon icon, void (InputCancasRoot::*handler)()) {
        // Columns count from the right edge, each a finger's width plus a gap of 8 further left,
        // so column 0 keeps only the margin.
        const Place place = At(TOP_RIGHT, {-EDGE - (theme::FINGER + 8) * column, -EDGE}, Vector2::ONE * theme::FINGER);
        return &OnClick(AddIconButton(controls, std::move(name), place, icon, ButtonKind::Glass), canvas, handler)
                    .Object();
    };
    addButton("Settings Button", 0, Icon::Pause, &InputCancasRoot::OpenSettings);
    canvas.open_slider = addButton("Open Sensitivity", 1, Icon::Sliders, &InputCancasRoot::OpenSliderModifierShower);
    // Open and close share column 1, so they cover each other whenever both are active.
    canvas.close_slider = addButton("Close Sensitivity", 1, Icon::Right, &InputCancasRoot::CloseSliderModifierShower);
    // Nothing answers these two, so they are kept off the screen.
    addButton("View Button", 2, Icon::Eye, &InputCancasRoot::ClickChange3rd)->SetActive(false);
    addButton("Scores Button", 3, Icon::List, &InputCancasRoot::ClickScoreBorad)->SetActive(false);

    canvas.clientStatus = AddText(controls, "Frame Rate", At(TOP_RIGHT, {-EDGE, -72}, {120, 18}), "",
                                  {.size = 14, .align = TextAlign::Right, .shadow = true});
}

void AddSensitivityPanel(SceneObject& controls, InputCancasRoot& canvas) {
    Slider& slider = AddSlider(controls, "SliderModifier", At(TOP_RIGHT, {-140, -EDGE}, {196, theme::FINGER}), 0,
                               MAX_SENSITIVITY, DEFAULT_SENSITIVITY);
    SceneObject& panel = slider.Object();
    canvas.slider = panel;
    // The track is looked up by the name it has inside the slider. Stretched between the sides
    // with 44 taken off, it is 152 long in a panel 196 wide, and it lies 11 below the middle to
    // leave room for the texts.
    SetPlace(*panel.FindChild("Track"), {LEFT, RIGHT, CENTER, {0, -11}, {-44, 6}});
    slider.handle->SetSizeDelta({22, 22});
    // The plate is added after the track and handle but has to lie behind them, hence index 0.
    AddPlate(panel, "Glass", Fill(), theme::GLASS, theme::CONTROL_BEVEL).Object().SetSiblingIndex(0);
    // The look area writes into the first text.
    AddText(panel, "Value", At(TOP_RIGHT, {-12, -4}, {40, 22}), "",
            {.size = 16, .align = TextAlign::Right, .bold = true});
    // Has to come after Value: as the first text, the title would be the one overwritten.
    AddLabel(panel, "Title", At(TOP_LEFT, {12, -4}, {130, 22}), {"视角灵敏度", "Look speed"}, theme::CAPTION);
}

/// The other way to fire, which the fire buttons have replaced; it stays inactive.
void AddFireStick(SceneObject& controls) {
    // Centred on the same point as Fire Button, 186 by 166 from the corner, so the two would
    // overlap if both were active.
    SceneObject& area = AddBox(controls, "Fire Stick", UnderRightThumb(186, 166, 140));
    auto& stick = area.Add<FireJoyStick>();
    const Place knob = Around(CENTER, {}, {56, 56});
    stick.background = AddTouchFace(area, "Background", Fill(), Icon::None);
    stick.punchImage = AddIcon(area, knob, Icon::Aim);
    stick.singleFireImage = AddIcon(area, knob, Icon::Fire);
    stick.multiFireImage = AddIcon(area, knob, Icon::AutoFire);
    stick.pointMarker = AddDisc(area, "Point", Around(CENTER, {}, {16, 16}), theme::ACCENT);
    stick.pointMarker->Object().SetActive(false);
    stick.bulletGroup = AddBox(area, "Bullets", BottomRow(12, 20, 30));
    stick.bulletsLeftText =
        AddText(*stick.bulletGroup, "Left", Cell(0, 2, 0), "", theme::Aligned(theme::CAPTION, TextAlign::Right));
    stick.bulletsTotalText = AddText(*stick.bulletGroup, "Total", Cell(1, 2, 0), "", theme::CAPTION);
    area.SetActive(false);
}

void AddNetworkError(SceneObject& root, InputCancasRoot& canvas) {
    // Hung from the root and not from Controls, so it can still show when the controls' canvas is
    // disabled.
    canvas.neterr = AddCanvas(root, "Network Error", NETWORK_ERROR_ORDER);
    AddVeil(*canvas.neterr);
    SceneObject& window =
        AddWindow(*canvas.neterr, "Window", At(CENTER, {}, {480, 260}), {"网络错误", "CONNECTION LOST"}, Icon::Warning);
    AddLabel(window, "Text", Fill(theme::MARGIN, 88, theme::MARGIN, 100),
             {"与战斗服务器的连接已断开。", "The link to the battle server is gone."}, theme::PARAGRAPH);
    OnClick(AddButton(window, "Network Error Button", BottomRow(theme::MARGIN, theme::FINGER, theme::MARGIN),
                      {"返回主菜单", "BACK TO MENU"}, ButtonKind::Primary),
            canvas, &InputCancasRoot::OnClickNeterror);
}

}  // namespace

// Order matters: the root component comes before the builders that fill it, and the look area
// before the fire button that refers to it. Call it once per root, since each call adds the
// components and children again.
void BuildTouchCanvas(SceneObject& root) {
    root.Add<Canvas>(TOUCH_ORDER);
    auto& canvas = root.Add<InputCancasRoot>();
    root.Add<PlayerOperation>();
    // In a battle this is the root of the UI service, which plays its click here.
    root.Add<AudioSource>().spatialBlend = 0;

    // A canvas of their own hides the controls under a screen without making them let go of their state.
    SceneObject& controls = AddCanvas(root, "Controls", TOUCH_ORDER);
    KeepRefreshed(root, [shown = Ref(controls.Get<Canvas>()), group = Ref(&controls.Add<WidgetGroup>())] {
        shown->SetEnabled(IsBattleInView());
        group->alpha = Window::IsOpen() && Input::IsMouseCaptured() ? ALPHA_AT_KEYBOARD : 1;
    });

    // Added first, so that the buttons made later lie above it.
    auto& lookArea = AddBox(controls, "Look Area").Add<InputAimerAixs>();
    // Out of sight while there is no soldier to steer.
    SceneObject& thumbs = AddBox(controls, "Thumb Controls");
    KeepRefreshed(thumbs, [group = Ref(&thumbs.Add<WidgetGroup>())] {
        // Alpha is changed instead of the active flag, so the controls stay active while they are
        // faded out.
        group->alpha = LocalSoldier() && !LocalSoldier()->dead ? 1 : 0;
    });
    AddStick(thumbs);
    AddMovementButtons(thumbs);
    AddWeaponButtons(thumbs, lookArea);
    AddAutoFire(thumbs, canvas);
    // From here on the parent is controls, so vehicle, corner and sensitivity controls do not fade
    // with the thumb group when the soldier is dead.
    AddFireStick(controls);
    AddVehicleButtons(controls, canvas);
    AddCornerButtons(controls, canvas);
    AddSensitivityPanel(controls, canvas);
    AddNetworkError(root, canvas);
}

}  // namespace anvil::ui
