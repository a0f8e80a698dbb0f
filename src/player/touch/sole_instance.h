#pragma once

#include "engine/scene/scene_object.h"

namespace anvil {

/// For a creation hook: makes `self` its class's `ins`, or destroys its object when there is one already.
/// Answers whether `self` lives on.
template <class T>
bool BecomeSoleInstance(T& self) {
    if (T::ins) {
        DestroyNow(&self.Object());
        return false;
    }
    T::ins = self;
    return true;
}

}  // namespace anvil
