/*
 * Chooses between Chinese and English by the device's language, where anything but Chinese counts
 * as English. The choice is applied to an object once, on its first frame. A dropdown's
 * explanations instead follow its value through its change event.
 */
#include "ui/language.h"

#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/widgets/dropdown.h"
#include "net/web/json_record.h"

namespace anvil {

bool Language::IsChinese() {
    return Device::Current().Language() == SystemLanguage::Chinese;
}

const std::string& Words::Local() const {
    return Language::IsChinese() ? chinese : english;
}

std::vector<std::string> Language::SplitOptions(std::string_view joined) {
    const std::vector<std::string_view> parts = SplitAt(joined, '_');
    return {parts.begin(), parts.end()};
}

void Language::OnFirstFrame() {
    const std::string& local = IsChinese() ? m_CN : m_EN;
    if (auto* label = Object().Get<Text>()) {
        // An empty Chinese text shows "Null" on an English device too.
        label->text = m_CN.empty() ? "Null" : local;
    } else if (auto* dropdown = Object().Get<Dropdown>()) {
        std::vector<std::string> options = dropdown->Options();
        std::size_t index = 0;
        // Parts replace options from the first on: "A_B" leaves a third option as it was, while
        // more parts than options make `at` throw.
        for (std::string& part : SplitOptions(local)) options.at(index++) = std::move(part);
        dropdown->SetOptions(std::move(options));
    } else {
        SceneObject* chinese = Object().FindChild("CN");
        SceneObject* english = Object().FindChild("EN");
        if (!chinese || !english) throw std::logic_error("no text, no dropdown and no children \"CN\" and \"EN\"");
        chinese->SetActive(IsChinese());
        english->SetActive(!IsChinese());
    }
}

void DropdownExplanation::ValueChanged(int) {
    Object().SetActive(dropdown->Value() == item);
}

void DropdownExplanation::OnCreate() {
    dropdown = Object().GetInParents<Dropdown>();
    dropdown->changed.Subscribe(this, [this](int value) { ValueChanged(value); });
    // Sets the visibility for the value at creation, without waiting for a change.
    ValueChanged(dropdown->Value());
}

}  // namespace anvil
