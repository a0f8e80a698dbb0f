#pragma once

#include <typeinfo>

namespace anvil {

/// Whether a thing is of exactly that kind, not of one derived from it: to a bot, a vehicle is a car, a tank, a boat or
/// a helicopter, and never two of them.
template <class Kind, class Any>
bool Is(const Any& thing) {
    return typeid(thing) == typeid(Kind);
}

}  // namespace anvil
