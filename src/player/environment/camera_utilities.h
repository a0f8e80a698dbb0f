#pragma once

#include "engine/render/camera.h"
#include "player/environment/mean_filter.h"

namespace anvil {

/// Tints the picture of the camera on its object while it is under water; the HUD over it stays as it is.
class UnderwaterCamera : public Component {
public:
    static constexpr Color TINT{0.2f, 0.2f, 0.5f, 0.9f};

    Ref<Camera> camera;

    void OnCreate() override;
    void OnGui() override;
};

/// Every fourth frame, pulls the far plane of its object's camera in to the farthest surface that it sees.
class CameraAutoClippingPlanes : public Component {
public:
    static constexpr int SKIPPED_FRAMES = 3;
    static constexpr float LEAST_FAR_PLANE = 5;

    LayerMask clippingMask = ~MaskOf(31);
    float maxDistance = 2000;
    Ref<Camera> cam;
    int frames = 0;

    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    /// Of the first surface behind that pixel; 0 for none.
    float DistanceAt(int x, int y) const;
};

/// Keeps its object at the main camera.
class FollowMainCamera : public Component {
public:
    void OnAfterFrame() override;
};

/// Drifts its object slowly, by up to `AMPLITUDE` along each axis.
class CameraSway : public Component {
public:
    static constexpr float AMPLITUDE = 0.1f;

    Vector3 startPosition;

    void OnFirstFrame() override { startPosition = Object().Position(); }
    void OnFrame() override;
};

/// Smooths the spectator's motion. Nothing feeds or reads the filters, so the camera stays where it was placed.
class SpectatorCamera : public Component {
public:
    static constexpr int TAPS = 60;

    Vector3 velocity;
    Vector3 angularVelocity;
    MeanFilterVector3 smoothVelocity{TAPS};
    MeanFilterVector3 smoothAngularVelocity{TAPS};
    float speedMultiplier = 1;

    void OnFixedStep() override;
};

}  // namespace anvil
