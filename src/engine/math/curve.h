#pragma once

#include <initializer_list>
#include <vector>

namespace anvil {

/// An authored function of one number: straight lines between keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// Without keys the curve is 0 everywhere.
    Curve() = default;
    /// The keys stand in order of time: `{{0, 1}, {0.5f, 1}, {1, 0}}`.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

}  // namespace anvil
