/*
 * Keeps one shared record of the options and the panel that edits them. Only the difficulty goes
 * to storage: Save writes the dropdown's value, and Load reads the stored one into a new record
 * and the dropdown, so they agree after Save or Cancel. Applying the options renews the vegetation
 * quality of the registered terrain, if there is one.
 */
#include "ui/options_ui.h"

#include "engine/core.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/render_settings.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "player/player_fp_parent.h"
#include "ui/quality_level_settings.h"

namespace anvil {

std::optional<OptionsUi::Options> OptionsUi::options;

OptionsUi::Options& OptionsUi::Options::Load() {
    return options.emplace(Options{.difficulty = StoredSettings::GetInt(DIFFICULTY_KEY)});
}

void OptionsUi::Options::Save() {
    StoredSettings::SetInt(DIFFICULTY_KEY, instance->difficulty->Value());
    StoredSettings::Save();
}

OptionsUi::Options& OptionsUi::GetOptions() {
    return options ? *options : Options::Load();
}

void OptionsUi::Load() const {
    Show();
    difficulty->SetValue(Options::Load().difficulty);
    ApplyOptions();
}

void OptionsUi::Save() const {
    // Must come before Load, which would otherwise put the old stored value back into the
    // dropdown.
    Options::Save();
    Load();
    Hide();
}

void OptionsUi::Cancel() const {
    Load();
    Hide();
}

void OptionsUi::SaveAndClose() {
    if (instance) instance->Save();
}

void OptionsUi::ApplyOptions() {
    if (DetailObjectQuality::instance) DetailObjectQuality::instance->ApplyQuality();
}

void OptionsUi::UpdateFieldOfView() const {
    // The label is rounded but the view is not: 89.6 shows as 90 and is passed on as 89.6.
    fieldOfViewLabel->text = std::to_string(RoundToInt(fieldOfView->Value()));
    if (PlayerFpParent::instance) PlayerFpParent::instance->SetupVerticalFov(fieldOfView->Value());
}

bool OptionsUi::IsFastQuality() {
    constexpr int LOWEST_SLOW_INDEX = 2;
    // Indices 0 and 1, which QualityLevelSettings uses for Low and Normal, are fast; Ultimate's 3
    // is not.
    return QualitySettings::Level() < LOWEST_SLOW_INDEX;
}

void OptionsUi::OnCreate() {
    // The first holder survives scene loads, so a later one removes itself and leaves the
    // registered one alone.
    if (instance) {
        Destroy(&Object());
        return;
    }
    instance = this;
    Object().KeepAcrossLoads();
    Load();
    Hide();
}

void OptionsUi::OnFirstFrame() {
    ApplyOptions();
}

}  // namespace anvil
