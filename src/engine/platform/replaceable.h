#pragma once

namespace anvil {

/// Base of a platform service that a phone port or a test swaps for its own. `Service` itself is
/// the desktop's implementation, and a replacement overrides its virtual operations.
/// Game thread only.
template <class Service>
class Replaceable {
public:
    virtual ~Replaceable() {
        if (replacement == this) replacement = nullptr;
    }

    static Service& Current() {
        static Service desktop;
        return replacement ? static_cast<Service&>(*replacement) : desktop;
    }

    /// Makes `service` the current one for as long as it lives. The caller keeps owning it.
    static void Use(Service& service) { replacement = &service; }

private:
    static inline Replaceable* replacement = nullptr;
};

}  // namespace anvil
