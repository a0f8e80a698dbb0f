/*
 * Turns clicks and typed text into edits of one string. A click starts the editing; while it
 * lasts, `OnFrame` passes new characters through `Type` to `SetValue`, which fills the label and
 * raises `changed`. The label's mark is derived afresh from the editing state.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

constexpr float BLINK_PERIOD = 1;

}  // namespace

void InputField::SetValue(std::string text) {
    if (text == value) return;
    value = std::move(text);
    if (label) label->text = value;
    changed.Raise(value);
}

void InputField::OnFrame() {
    if (!editing) return;
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    // Checked after the typing, so characters that arrive in the same frame as Return still count.
    // The frame that ends the editing goes on to `ShowMark`, which clears the mark; later frames
    // return early.
    editing = !IsToldToStop();
    ShowMark();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    editing = false;
    ShowMark();
}

void InputField::OnClick(const PointerEvent&) {
    if (!interactable) return;
    allSelected = !editing && !value.empty();
    editing = true;
}

void InputField::Type(std::string_view typed) {
    // Works on code points, so a backspace cannot cut a UTF-8 sequence in half. While all is
    // selected the old text is dropped first, so a lone backspace empties the field.
    std::u32string characters = std::exchange(allSelected, false) ? U"" : DecodeUtf8(value);
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character == '\b' && !characters.empty()) characters.pop_back();
        if (character >= ' ' && characters.size() < characterLimit) characters += character;
    }
    SetValue(EncodeUtf8(characters));
}

bool InputField::IsToldToStop() const {
    const auto pressesElsewhere = [&](const PointerInput& pointer) {
        return pointer.phase == PointerInput::Phase::Down && !Layout().ScreenArea().Contains(pointer.position);
    };
    return Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape) ||
           std::ranges::any_of(Input::Pointers(), pressesElsewhere);
}

void InputField::ShowMark() const {
    if (!label) return;
    const bool caretLit = Repeat(Time::Real(), BLINK_PERIOD) < BLINK_PERIOD / 2;
    label->mark = !editing      ? Text::Mark::None
                  : allSelected ? Text::Mark::Selected
                  : caretLit    ? Text::Mark::Caret
                                : Text::Mark::None;
}

}  // namespace anvil
