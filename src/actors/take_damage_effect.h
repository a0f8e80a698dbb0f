#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace anvil {

class Image;

/// The flash in the team's colour when the local player is hit. It stands beside a full-screen image of the HUD.
class TakeDamageEffect : public Component {
public:
    /// The time over which a full flash fades.
    float m_fMaxTime = 1;
    Ref<Image> m_pImage;
    /// Until a hit gives the team's.
    static constexpr Color FIRST_COLOR{0, 0, 0.7f};
    static inline float m_fTime = 0;
    static inline Color m_vColor = FIRST_COLOR;
    /// No flash under way.
    static void ResetStatics() {
        m_fTime = 0;
        m_vColor = FIRST_COLOR;
    }

    static void Play(int iTeam);

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace anvil
