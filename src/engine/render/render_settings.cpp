/*
 * Holds the scene's settings and the current quality level, which Preset looks up in a fixed table
 * at each call, so a new level counts from the next call on.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <iterator>

namespace anvil {
namespace {

constexpr QualityPreset PRESETS[] = {
    // shadows: texels, metres; detail; lights; particles; antialiasing
    {0, 0, 0.7f, 1, 0.5f, false},    //
    {1024, 45, 1.0f, 2, 1, false},   //
    {1024, 50, 1.15f, 4, 1, false},  //
    {2048, 70, 1.3f, 4, 1, true},    //
    {2048, 90, 2.5f, 4, 1, true},
};

int level = QualitySettings::DEFAULT_LEVEL;

}  // namespace

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

int QualitySettings::Level() {
    return level;
}

void QualitySettings::SetLevel(int index) {
    // An index of 9 becomes 4 and -1 becomes 0, which keeps Preset inside the table.
    level = std::clamp(index, 0, static_cast<int>(std::size(PRESETS)) - 1);
}

const QualityPreset& QualitySettings::Preset() {
    return PRESETS[level];
}

}  // namespace anvil
