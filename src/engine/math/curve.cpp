/*
 * Looks for the first key later than the given time and blends towards it from the key before.
 */
#include "engine/math/curve.h"

#include "engine/math/scalar.h"

namespace anvil {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const Key* before = &keys.front();
    for (const Key& key : keys) {
        if (time < key.time) return Lerp(before->value, key.value, InverseLerp(before->time, key.time, time));
        before = &key;
    }
    return before->value;
}

}  // namespace anvil
