/*
 * Builds the controls that a finger works. Buttons, switches, choices, dropdowns and input fields
 * go through AddControl, which lays a bevelled face and adds the click sound and then the control,
 * on one object. Sliders, scroll views and touch faces are put together without it and get no
 * click sound here. Child parts such as marks, captions, handles and thumbs are made next and
 * handed to fields of the control.
 */
#include "content/sounds/sounds.h"
#include "content/ui/kit.h"
#include "engine/audio/audio_source.h"
#include "ui/language.h"

namespace anvil::ui {
namespace {

constexpr float PADDING = 16;
constexpr float ICON_SIDE = 28;
constexpr float HANDLE_SIDE = 30;
// Width kept free at the right of a scroll view's content. The thumb, 4 wide and 1 from the edge,
// stands within it.
constexpr float SCROLL_BAR_ROOM = 12;

// The face runs from `top` to `bottom` as a gradient, flat where the two are equal. `ink` colours
// the text and icon on it.
struct ButtonLook {
    Color top;
    Color bottom;
    Color border;
    Color ink;
};

/// In the order of `ButtonKind`.
constexpr ButtonLook BUTTON_LOOKS[] = {
    {theme::RAISED, theme::RAISED.Shaded(0.8f), theme::LINE, theme::TEXT},
    {theme::ACCENT, theme::ACCENT_DEEP, Color::WHITE.WithAlpha(0.35f), theme::ON_ACCENT},
    {theme::RED.Shaded(0.72f), theme::RED.Shaded(0.56f), theme::LINE, theme::TEXT},
    {theme::GLASS, theme::GLASS, Color::WHITE.WithAlpha(0.35f), theme::TEXT},
};

// Indexes the table unchecked, so a new ButtonKind needs a row at the same position: Primary is 1
// and takes the amber row.
const ButtonLook& LookOf(ButtonKind kind) {
    return BUTTON_LOOKS[static_cast<int>(kind)];
}

/// Sounds a click when its control is tapped.
class ClickSound : public Component, public PointerHandler {
public:
    void OnClick(const PointerEvent&) override {
        // This handler sits beside the control and gets the tap for itself, so it must ask whether
        // the control is switched off.
        if (!Object().Require<Selectable>().interactable) return;
        // On an object of its own, since many a button hides itself or loads a scene.
        static Ref<AudioSource> speaker;
        // Made at the first click and shared by later ones from any control. It must outlive scene
        // loads, or a click that loads a scene would be cut short.
        if (!speaker) {
            speaker = SceneObject::Create("Click Sound").Add<AudioSource>();
            speaker->Object().KeepAcrossLoads();
            speaker->spatialBlend = 0;
        }
        speaker->PlayOneShot(SoundClip(Sound::Click));
    }
    bool YieldsToScrolling() const override { return true; }
};

// Leaves face, sound and control on the same object, so a caller reaches the face through the
// control's Object().
template <class Control>
Control& AddControl(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look) {
    Image& face = AddPlate(parent, std::move(name), place, look.top, theme::CONTROL_BEVEL);
    face.gradient = {look.bottom};
    face.shape.borderWidth = 1;
    face.shape.borderColor = look.border;
    // Ahead of the control, whose click may deactivate the object.
    face.Object().Add<ClickSound>();
    return face.Object().Add<Control>();
}

// The knob's centre stands 11 from the track's. Half the track is 23 and half the knob 9, so 23 -
// 11 - 9 leaves 3 at the end, the same as above and below it: (24 - 18) / 2.
SceneObject& AddSwitchFace(SceneObject& row, std::string name, Color track, Color knob, float knobOffset) {
    SceneObject& face = AddDisc(row, std::move(name), At(RIGHT, {-PADDING, 0}, {46, 24}), track).Object();
    AddDisc(face, "Knob", Around(CENTER, {knobOffset, 0}, {18, 18}), knob);
    return face;
}

}  // namespace

Button& AddBlankButton(SceneObject& parent, std::string name, const Place& place, ButtonKind kind) {
    return AddControl<Button>(parent, std::move(name), place, LookOf(kind));
}

Button& AddButton(SceneObject& parent, std::string name, const Place& place, const Words& words, ButtonKind kind,
                  Icon icon) {
    Button& button = AddBlankButton(parent, std::move(name), place, kind);
    // The text starts at 16 without an icon, and at 16 + 28 + 8 = 52 with one.
    const float left = icon == Icon::None ? PADDING : PADDING + ICON_SIDE + PADDING / 2;
    // Made even for empty words, so that code finds a "Text" child to write to.
    AddLabel(button.Object(), "Text", Fill(left, 4, PADDING, 4), words, theme::BUTTON, LookOf(kind).ink);
    if (icon != Icon::None)
        AddIcon(button.Object(), At(LEFT, {PADDING, 0}, Vector2::ONE * ICON_SIDE), icon, LookOf(kind).ink);
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, const Place& place, Icon icon, ButtonKind kind) {
    Button& button = AddBlankButton(parent, std::move(name), place, kind);
    // Anchored by shares of the button with no size of its own, so the icon grows with it: 52%
    // each way, or about 33 on a button of 64.
    AddIcon(button.Object(), {{0.24f, 0.24f}, {0.76f, 0.76f}, CENTER, {}, {}}, icon, LookOf(kind).ink);
    return button;
}

Image& AddTouchFace(SceneObject& parent, std::string name, const Place& place, Icon icon) {
    Image& face = AddDisc(parent, std::move(name), place, theme::GLASS);
    face.shape.borderWidth = 2;
    face.shape.borderColor = Color::WHITE.WithAlpha(0.5f);
    AddIcon(face.Object(), {{0.2f, 0.2f}, {0.8f, 0.8f}, CENTER, {}, {}}, icon, theme::TEXT.WithAlpha(0.92f));
    return face;
}

Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place, const Words& words, Icon icon) {
    auto& toggle = AddControl<Toggle>(parent, std::move(name), place, LookOf(ButtonKind::Plain));
    SceneObject& row = toggle.Object();
    AddIcon(row, At(LEFT, {PADDING - 2, 0}, {24, 24}), icon, theme::TEXT_DIM);
    // The icon ends at 14 + 24 = 38 and the switch takes 16 + 46 = 62 on the right, so margins of
    // 48 and 68 clear both.
    AddLabel(row, "Text", Fill(icon == Icon::None ? PADDING : 48, 4, 68, 4), words);
    // The two faces lie in the same place, and the toggle is given both to swap between. "On" is
    // hidden at first so that they do not show together.
    toggle.offMark = AddSwitchFace(row, "Off", theme::SUNKEN, theme::TEXT_DIM, -11);
    toggle.onMark = AddSwitchFace(row, "On", theme::ACCENT, theme::ON_ACCENT, 11);
    toggle.onMark->SetActive(false);
    return toggle;
}

Toggle& AddChoice(SceneObject& row, std::string name, const Place& place, const Words& words) {
    auto& toggle = AddControl<Toggle>(row, std::move(name), place, LookOf(ButtonKind::Plain));
    // The first choice in a row adds the group, and the next ones find it there. Choices that
    // exclude one another must therefore share the same `row` object.
    toggle.group = row.Get<ToggleGroup>() ? row.Get<ToggleGroup>() : &row.Add<ToggleGroup>();
    Image& mark = AddPlate(toggle.Object(), "On", Fill(), theme::ACCENT.WithAlpha(0.04f), theme::CONTROL_BEVEL);
    mark.gradient = {theme::ACCENT.WithAlpha(0.3f)};
    mark.shape.borderWidth = 2;
    mark.shape.borderColor = theme::ACCENT;
    toggle.onMark = mark.Object();
    toggle.onMark->SetActive(false);
    // Unlike AddButton, this makes no "Text" child for empty words.
    if (!words.chinese.empty()) AddLabel(toggle.Object(), "Text", Fill(8), words, theme::Sized(theme::BUTTON, 20));
    return toggle;
}

// The track is shorter than the root by one handle, so that a handle centred on its end stays
// inside. With a root of 300 the track runs from 15 to 285, and the handle at the left end covers
// 0 to 30.
Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, float min, float max, float value) {
    SceneObject& root = AddBox(parent, std::move(name), place);
    SceneObject& track =
        AddDisc(root, "Track", {LEFT, RIGHT, CENTER, {}, {-HANDLE_SIDE, 8}}, Color::WHITE.WithAlpha(0.2f)).Object();
    auto& slider = root.Add<Slider>();
    slider.fill = AddDisc(track, "Fill", Fill(), theme::ACCENT).Layout();
    Image& handle = AddDisc(track, "Handle", Around(LEFT, {}, Vector2::ONE * HANDLE_SIDE), theme::TEXT);
    handle.shape.borderWidth = 3;
    handle.shape.borderColor = theme::BACKGROUND;
    slider.handle = handle.Layout();
    slider.targetGraphic = handle;
    slider.minValue = min;
    slider.maxValue = max;
    // Comes last, when the range, fill and handle are in place for it to work with.
    slider.SetValue(value);
    return slider;
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, const Place& place, const Words& options) {
    auto& dropdown = AddControl<Dropdown>(parent, std::move(name), place, LookOf(ButtonKind::Plain));
    dropdown.caption = AddText(dropdown.Object(), "Text", Fill(PADDING, 4, 48, 4), "");
    AddIcon(dropdown.Object(), At(RIGHT, {-PADDING, 0}, {20, 20}), Icon::Down, theme::ACCENT);
    dropdown.rowColor = theme::RAISED;
    dropdown.chosenRowColor = Lerp(theme::RAISED, theme::ACCENT_DEEP, 0.45f);
    // Filled at once, so that the caller gets a dropdown that already has its options. The
    // Language added next holds them in both languages.
    dropdown.SetOptions(Language::SplitOptions(options.Local()));
    dropdown.Object().Add<Language>(options.chinese, options.english);
    return dropdown;
}

InputField& AddInput(SceneObject& parent, std::string name, const Place& place, std::string text) {
    // Top and bottom are the same, which makes the face flat, and the border is twice as strong as
    // the usual line.
    constexpr ButtonLook WELL{theme::SUNKEN, theme::SUNKEN, Color::WHITE.WithAlpha(0.28f), theme::TEXT};
    auto& input = AddControl<InputField>(parent, std::move(name), place, WELL);
    input.label = AddText(input.Object(), "Text", Fill(12, 4, 12, 4), "", theme::Sized(theme::BUTTON, 24));
    // The label must be handed over first, to be there when the value is set.
    input.SetValue(std::move(text));
    return input;
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place) {
    auto& view = AddBox(parent, std::move(name), place).Add<ScrollView>();
    // A strip along the top edge with no height yet. In a view 400 wide it is 388 wide and shifted
    // 6 to the left, so it covers 0 to 388 and leaves the last 12 to the bar.
    const Place content{TOP_LEFT, TOP_RIGHT, TOP, {-SCROLL_BAR_ROOM / 2, 0}, {-SCROLL_BAR_ROOM, 0}};
    view.content = RectTransform::Of(AddBox(view.Object(), "Content", content));
    view.thumb = AddDisc(view.Object(), "Thumb", RightColumn(1, 4), theme::TEXT_DIM).Layout();
    // Hidden to begin with, as content without height leaves nothing to scroll.
    view.thumb->Object().SetActive(false);
    return view;
}

}  // namespace anvil::ui
