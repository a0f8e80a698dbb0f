#pragma once

#include "engine/scene/component.h"

namespace anvil {

/// The graphics quality. It is chosen from the system memory at the first menu visit, may be changed in the pause menu,
/// and is forgotten at exit.
class QualityLevelSettings {
public:
    static constexpr int LevelLowInt = 0;
    static constexpr int LevelNormalInt = 2;
    static constexpr int LevelUltimateInt = 4;

    enum class Level { Low = LevelLowInt, Normal = LevelNormalInt, Ultimate = LevelUltimateInt, EditorOnly = 5 };

    /// The level applied last.
    static inline Level level = Level::Low;
    static inline int levelInt = LevelLowInt;
    /// Low, as before the first menu visit chooses.
    static void ResetStatics() {
        level = Level::Low;
        levelInt = LevelLowInt;
    }

    static void CheckAutoQualitySettings();
    static void ApplyQualitySettings(Level wanted);

    static bool IsLowLevel() { return levelInt == LevelLowInt; }
    static bool IsNotLowLevel() { return !IsLowLevel(); }
    static bool IsUltimateLevel() { return levelInt == LevelUltimateInt; }
};

/// Shows one of two variants of a thing, by the engine's quality index at its creation.
class QualitySwitcher : public Component {
public:
    /// The lowest index that counts as high.
    int hqLevel = 5;
    Ref<SceneObject> hqObject;
    /// May be none.
    Ref<SceneObject> lqObject;
    Ref<SceneObject> activeObject;

    void OnCreate() override;
};

/// Thins out the vegetation of the terrain on its object to suit the quality level.
class DetailObjectQuality : public Component {
public:
    static inline Ref<DetailObjectQuality> instance;

    /// The terrain's authored values, and the factors on them.
    float maxDensity = 0;
    float maxDistance = 0;
    float vegetationDensity = 1;
    float vegetationDistance = 5;

    /// Takes the factors of the current level, if there is a terrain.
    static void TrySyncApplySettings();
    void ApplyQuality() const;

    void OnCreate() override;
};

}  // namespace anvil
