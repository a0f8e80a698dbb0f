/*
 * Flashes an image in a team's colour: `Play` sets colour and time, and `OnFrame` fades it to
 * clear as the time runs down.
 */
#include "actors/take_damage_effect.h"

#include "engine/core.h"
#include "engine/widgets/image.h"
#include "foundation/color_scheme.h"

namespace anvil {

void TakeDamageEffect::Play(int iTeam) {
    m_vColor = (iTeam == TEAM_BLUE ? Color::BLUE : Color::RED).Shaded(0.7f);
    m_fTime = 1;
}

void TakeDamageEffect::OnCreate() {
    m_fTime = m_fMaxTime;
    m_pImage = Object().Require<Image>();
    m_pImage->SetEnabled(false);
}

void TakeDamageEffect::OnFrame() {
    // Taken before the subtraction, so the image is switched off one frame after the time runs
    // out.
    const bool flashing = m_fTime > 0;
    if (flashing) m_fTime -= Time::Delta();
    m_pImage->SetEnabled(flashing);
    m_pImage->color = flashing ? Lerp(Color::CLEAR, m_vColor, m_fTime / m_fMaxTime) : Color::CLEAR;
}

}  // namespace anvil
