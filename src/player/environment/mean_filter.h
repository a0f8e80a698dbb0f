#pragma once

#include <algorithm>
#include <deque>

#include "engine/math/vector.h"

namespace anvil {

/// The mean of the last `taps` inputs. It starts full of zeros.
template <class T>
class MovingAverage {
public:
    explicit MovingAverage(int taps) : taps(std::max(taps, 1)), queue(this->taps) {}

    T Tick(T input) {
        queueSum = queueSum - queue.front() + input;
        queue.pop_front();
        queue.push_back(input);
        return Value();
    }
    T Value() const { return queueSum / static_cast<float>(taps); }

private:
    int taps;
    std::deque<T> queue;
    T queueSum{};
};

using MeanFilter = MovingAverage<float>;
using MeanFilterVector3 = MovingAverage<Vector3>;

}  // namespace anvil
