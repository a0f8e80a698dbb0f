#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

// Components that change how the renderer on their object draws.

namespace anvil {

/// Shifts the texture of its object alone: a tank's track.
class UvOffset : public Component {
public:
    /// The renderer's own copy.
    MaterialPtr material;

    void IncrementOffset(float x, float y) { material->mainTextureOffset += {x, y}; }
    void SetOffset(float x, float y) { material->mainTextureOffset = {x, y}; }

    void OnCreate() override;
};

class UvAutoScroll : public UvOffset {
public:
    /// Offset a second.
    Vector2 speed;

    void OnFrame() override;
};

class ForceRenderQueue : public Component {
public:
    int queue = 0;

    void OnEnable() override;
};

/// Keeps the renderer hidden, whatever enables it.
class DisableMeshRenderer : public Component {
public:
    void OnFrame() override;
};

/// Recolours a shared material, and so everything that uses it, whenever it is enabled.
class MaterialColorChanger : public Component {
public:
    MaterialPtr material;
    Color color;

    void OnEnable() override {
        if (material) material->color = color;
    }
};

/// Makes each vertex of its object's own copy of the mesh as opaque as it is red.
class VertexRedToAlpha : public Component {
public:
    void OnCreate() override;
};

struct PaverRoad {
    struct Segment {
        Vector3 position;
        Vector3 forwardPosition;
    };

    std::vector<Segment> segments;
};

/// Records a level's roads. Nothing reads it in play.
class Paver : public Component {
public:
    std::vector<PaverRoad> roads;
};

}  // namespace anvil
