/*
 * Gives each tracked object a slot and the slot's current generation; expiring raises that number,
 * so older links no longer match and the slot can be reused.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

namespace anvil {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
    std::uint32_t lastId = 0;
};

Slots& AllSlots() {
    // Never destroyed: statics hold links until the process ends.
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

const std::uint32_t* Tracked::generations = nullptr;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growth may move the storage, so the pointer that links read through is taken anew.
        generations = slots.generations.data();
    }
    slot = slots.vacant.back();
    slots.vacant.pop_back();
    generation = slots.generations[slot];
    id = static_cast<int>(++slots.lastId);
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor may follow an earlier Expire; freeing the slot twice would let two objects
    // share it.
    if (!IsAlive()) return;
    ++AllSlots().generations[slot];
    AllSlots().vacant.push_back(slot);
}

void Tracked::ThrowDeadRef() {
    throw std::logic_error("followed a link to an object that is missing or destroyed");
}

}  // namespace anvil
