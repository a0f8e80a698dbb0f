#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace anvil {

/// One line of text that the player types. A tap selects all of it, so that typing replaces it; a second tap puts the
/// caret at its end. Return, Escape or a tap elsewhere end the editing.
class InputField : public Selectable {
public:
    Ref<Text> label;
    /// Holds for typing only.
    std::size_t characterLimit = 24;
    /// After every change, whoever made it.
    Event<const std::string&> changed;

    const std::string& Value() const { return value; }
    void SetValue(std::string text);

    bool IsEditing() const { return editing; }

    void OnFrame() override;
    void OnDisable() override;
    void OnClick(const PointerEvent& event) override;

private:
    void Type(std::string_view typed);
    bool IsToldToStop() const;
    void ShowMark() const;

    std::string value;
    bool editing = false;
    bool allSelected = false;
};

}  // namespace anvil
