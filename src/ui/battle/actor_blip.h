#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace anvil {

class Actor;
class RawImage;

/// One soldier's marker on the minimap. Team mates show while alive, enemies only while they are conspicuous.
class ActorBlip : public Component {
public:
    static constexpr float VEHICLE_BLIP_SIZE = 1.5f;

    void SetActor(Actor& shown, bool withSightCone);

    void OnCreate() override;
    void OnAfterFrame() override;

    Template sightConeTemplate;
    Ref<Actor> actor;

private:
    void Refresh();
    void TurnSightCone();

    Ref<RawImage> image;
    TexturePtr infantryBlip;
    Ref<RawImage> sightCone;
    bool useSightCone = false;
    /// Seconds since the last refresh.
    float t = 0;
};

/// An optional correction of the player's sight cone, for a map whose picture is not drawn with north up.
class MainActorBlipOffset : public Component {
public:
    static inline Ref<MainActorBlipOffset> ins;

    void OnCreate() override { ins = this; }

    Vector3 offsetRotation;
};

}  // namespace anvil
