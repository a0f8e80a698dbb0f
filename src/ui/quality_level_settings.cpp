/*
 * Maps a quality level to an engine index and to vegetation factors, and applies both.
 * ApplyQualitySettings records the level before it tells the terrain, since TrySyncApplySettings
 * reads it from there; a terrain created later picks the level up in its own OnCreate. OptionsUi
 * may apply the present factors again, because they multiply the authored values and not the last
 * result.
 */
#include "ui/quality_level_settings.h"

#include <optional>

#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/render_settings.h"
#include "engine/render/terrain.h"

namespace anvil {
namespace {

using Level = QualityLevelSettings::Level;

constexpr int MOST_MEGABYTES_FOR_LOW = 2050;
constexpr int MOST_MEGABYTES_FOR_NORMAL = 4100;
// On a 60 Hz screen this gives 60 / 2 = 30 frames a second, the same as TARGET_FRAME_RATE.
constexpr int REFRESHES_PER_FRAME = 2;
constexpr int TARGET_FRAME_RATE = 30;
constexpr float LEAST_DRAWN_DENSITY = 0.01f;

struct Vegetation {
    float distance;
    float density;
};

struct LevelRow {
    Level level;
    int engineIndex;
    std::optional<Vegetation> vegetation;
};

// The engine's indices differ from the enum's values: Normal is 2 in the enum but index 1 here. A
// row without vegetation leaves the terrain's factors as they are.
constexpr LevelRow LEVELS[] = {
    {Level::Low, 0, Vegetation{0, 0}},
    {Level::Normal, 1, Vegetation{0.2f, 0.2f}},
    {Level::Ultimate, 3, Vegetation{0.4f, 0.5f}},
    {Level::EditorOnly, 4, std::nullopt},
};

const LevelRow* RowOf(Level level) {
    for (const LevelRow& row : LEVELS)
        if (row.level == level) return &row;
    return nullptr;
}

}  // namespace

void QualityLevelSettings::CheckAutoQualitySettings() {
    // Both limits are inclusive: 2050 gives Low, 2051 to 4100 Normal, and 4101 Ultimate.
    const int megabytes = Device::Current().SystemMemoryMegabytes();
    ApplyQualitySettings(megabytes <= MOST_MEGABYTES_FOR_LOW      ? Level::Low
                         : megabytes <= MOST_MEGABYTES_FOR_NORMAL ? Level::Normal
                                                                  : Level::Ultimate);
}

void QualityLevelSettings::ApplyQualitySettings(Level wanted) {
    // A value without a row keeps the engine's index, yet is still recorded below.
    if (const LevelRow* row = RowOf(wanted)) QualitySettings::SetLevel(row->engineIndex);
    // One frame for each physics step, whose length is the same at every level.
    Window::SetVerticalSync(REFRESHES_PER_FRAME);
    Window::SetTargetFrameRate(TARGET_FRAME_RATE);
    level = wanted;
    levelInt = static_cast<int>(wanted);
    DetailObjectQuality::TrySyncApplySettings();
}

void QualitySwitcher::OnCreate() {
    // With the default hqLevel of 5, every index in LEVELS counts as low.
    const bool low = QualitySettings::Level() < hqLevel;
    hqObject->SetActive(!low);
    if (lqObject) lqObject->SetActive(low);
    activeObject = low ? lqObject : hqObject;
}

void DetailObjectQuality::TrySyncApplySettings() {
    if (!instance) return;
    if (const LevelRow* row = RowOf(QualityLevelSettings::level); row && row->vegetation) {
        instance->vegetationDistance = row->vegetation->distance;
        instance->vegetationDensity = row->vegetation->density;
    }
    instance->ApplyQuality();
}

void DetailObjectQuality::ApplyQuality() const {
    auto& terrain = Object().Require<Terrain>();
    const float density = Clamp01(vegetationDensity);
    // Low's density of 0 falls below the limit, which turns trees and foliage off altogether.
    terrain.drawTreesAndFoliage = density >= LEAST_DRAWN_DENSITY;
    // The distance factor isn't clamped, unlike the density. At Normal an authored distance of 100
    // becomes 0.2 * 100 = 20.
    terrain.detailDistance = vegetationDistance * maxDistance;
    terrain.detailDensity = density * maxDensity;
    terrain.drawInstanced = true;
}

void DetailObjectQuality::OnCreate() {
    instance = this;
    const auto& terrain = Object().Require<Terrain>();
    // Read before the first apply, which overwrites them in the terrain.
    maxDensity = terrain.detailDensity;
    maxDistance = terrain.detailDistance;
    TrySyncApplySettings();
}

}  // namespace anvil
