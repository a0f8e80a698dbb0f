#pragma once

// What nearly every source file of the game needs. Headers include only what they name.

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/shapes.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
