/*
 * Builds the plain pieces of a screen, from bare rectangles to titled windows. Calls run in
 * layers: AddBox makes and places a child, AddPlate puts an image on it, and discs, pictures,
 * panels and veils are plates with a few fields changed. AddWindow is put together from these.
 * What comes back is the new component, or the object for boxes and windows, so that a caller can
 * go on changing it.
 */
#include "content/ui/kit.h"

#include "ui/language.h"

namespace anvil::ui {

RectTransform& SetPlace(SceneObject& object, const Place& place) {
    auto& layout = RectTransform::Of(object);
    layout.SetPivot(place.pivot);
    layout.SetAnchors(place.anchorMin, place.anchorMax);
    layout.SetSizeDelta(place.sizeDelta);
    layout.SetAnchoredPosition(place.position);
    return layout;
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Place& place) {
    return SetPlace(parent.AddChild(std::move(name)), place).Object();
}

// Assigns the shape whole, so a border must be set afterwards, as AddPanel does. A bevel of 0
// leaves square corners.
Image& AddPlate(SceneObject& parent, std::string name, const Place& place, Color color, float bevel) {
    auto& plate = AddBox(parent, std::move(name), place).Add<Image>();
    plate.color = color;
    plate.shape = {.cornerRadius = bevel, .bevelled = bevel > 0};
    return plate;
}

// The radius is infinite because the size of a stretched place depends on the parent and is not
// known here.
Image& AddDisc(SceneObject& parent, std::string name, const Place& place, Color color) {
    Image& disc = AddPlate(parent, std::move(name), place, color);
    disc.shape.cornerRadius = INFINITE;
    return disc;
}

Image& AddPicture(SceneObject& parent, std::string name, const Place& place, Sprite sprite, Color color) {
    Image& picture = AddPlate(parent, std::move(name), place, color);
    picture.sprite = std::move(sprite);
    picture.preserveAspect = true;
    return picture;
}

RawImage& AddRawImage(SceneObject& parent, std::string name, const Place& place, std::shared_ptr<Texture> texture,
                      Color color) {
    auto& image = AddBox(parent, std::move(name), place).Add<RawImage>();
    image.texture = std::move(texture);
    image.color = color;
    return image;
}

// Makes a child even for Icon::None. Without a sprite the image would be a plain coloured plate,
// hence the clear colour.
Image& AddIcon(SceneObject& parent, const Place& place, Icon icon, Color color) {
    return AddPicture(parent, "Icon", place, IconSprite(icon), icon == Icon::None ? Color::CLEAR : color);
}

Image& AddPanel(SceneObject& parent, std::string name, const Place& place) {
    Image& panel = AddPlate(parent, std::move(name), place, theme::PANEL, theme::PANEL_BEVEL);
    panel.shape.borderWidth = 1;
    panel.shape.borderColor = theme::LINE;
    panel.blocksPointers = true;
    return panel;
}

// Fill(-1) gives a size delta of {2, 2}, which is one unit over on each side.
Image& AddVeil(SceneObject& parent, std::string name) {
    // Beyond the parent's edge, where its own soft edge does not show.
    Image& veil = AddPlate(parent, std::move(name), Fill(-1), theme::VEIL);
    veil.blocksPointers = true;
    return veil;
}

SceneObject& AddWindow(SceneObject& parent, std::string name, const Place& place, const Words& title, Icon icon) {
    SceneObject& window = AddPanel(parent, std::move(name), place).Object();
    // The panel colour has an alpha of 0.94; a window is made opaque.
    window.Require<Image>().color.a = 1;
    SceneObject& bar = AddBox(window, "Title Bar", TopRow(0, WINDOW_TITLE_HEIGHT, theme::MARGIN));
    AddIcon(bar, At(LEFT, {}, {30, 30}), icon, theme::ACCENT);
    AddLabel(bar, "Title", Fill(icon == Icon::None ? 0 : 44, 0, 0, 0), title, theme::HEADING);
    AddPlate(bar, "Rule", BottomRow(0, 1), theme::LINE);
    // Reaches from -1 to 2 in height, so it covers the left 72 units of the rule, which reaches
    // from 0 to 1.
    AddPlate(bar, "Accent", At(BOTTOM_LEFT, {0, -1}, {72, 3}), theme::ACCENT);
    return window;
}

Text& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
              Color color) {
    auto& label = AddBox(parent, std::move(name), place).Add<Text>();
    label.text = std::move(text);
    label.style = style;
    label.color = color;
    return label;
}

Text& AddLabel(SceneObject& parent, std::string name, const Place& place, const Words& words, const TextStyle& style,
               Color color) {
    Text& label = AddText(parent, std::move(name), place, words.Local(), style, color);
    // Empty words get no Language, which would otherwise write over the text that code sets. The
    // test looks at the Chinese alone.
    if (!words.chinese.empty()) label.Object().Add<Language>(words.chinese, words.english);
    return label;
}

}  // namespace anvil::ui
