#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace anvil {

class Dropdown;

/// Shows its object in the device's language: it sets a text, or a dropdown's options, or else switches between the
/// children "CN" and "EN".
class Language : public Component {
public:
    Language() = default;
    Language(std::string chinese, std::string english) : m_CN(std::move(chinese)), m_EN(std::move(english)) {}

    /// For a dropdown, the options' texts joined by "_".
    std::string m_CN;
    std::string m_EN;

    static bool IsChinese();
    static std::vector<std::string> SplitOptions(std::string_view joined);

    void OnFirstFrame() override;
};

/// A text of the game's own in both languages, authored on a screen or shown by code.
struct Words {
    std::string chinese;
    std::string english;

    /// In the device's language.
    const std::string& Local() const;
};

/// Shows its object only while the dropdown above it has the value `item`.
class DropdownExplanation : public Component {
public:
    Ref<Dropdown> dropdown;
    int item = 0;

    void ValueChanged(int value);

    void OnCreate() override;
};

}  // namespace anvil
