#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace anvil {

/// A choice of one option from a list, which a tap opens over everything else. The list's rows are controls named after
/// the dropdown: "Quality Option 0", "Quality Option 1" and so on.
class Dropdown : public Selectable {
public:
    /// Shows the chosen option; the rows take its style and colour.
    Ref<Text> caption;
    Color rowColor = Color::BLACK;
    Color chosenRowColor = Color::GREY;
    /// After every change, whoever made it.
    Event<int> changed;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);

    int Value() const { return value; }
    /// Held to the options that there are.
    void SetValue(int index);

    void OnFrame() override;
    void OnDisable() override;
    void OnClick(const PointerEvent& event) override;

private:
    void OpenList();
    void AddRow(int index, const Rect& area);
    void CloseList();
    void ShowCaption() const;

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> list;
};

}  // namespace anvil
