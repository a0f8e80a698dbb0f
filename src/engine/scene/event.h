#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace anvil {

/// Logs the exception that is being handled as an error of `who`.
void LogCurrentException(const char* who);

/// A list of handlers, called in the order they subscribed. What a handler throws is logged, and the others still run.
/// Game thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// The handler is dropped when `owner` is destroyed, so it may capture the owner's `this`.
    void Subscribe(const Tracked* owner, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        entries.push_back(std::make_shared<Entry>(Entry{owner, owner != nullptr, false, std::move(handler)}));
    }
    /// For as long as the event lives.
    void Subscribe(Handler handler) { Subscribe(nullptr, std::move(handler)); }

    void Unsubscribe(const Tracked* owner) {
        for (const auto& entry : entries)
            if (entry->owned && entry->owner == owner) entry->removed = true;
    }
    void Clear() {
        for (const auto& entry : entries) entry->removed = true;
        entries.clear();
    }

    void Raise(Args... args) const {
        // A copy, since a handler may subscribe.
        for (const auto& entry : std::vector(entries)) {
            try {
                if (entry->IsLive()) entry->handler(args...);
            } catch (...) {
                LogCurrentException("event handler");
            }
        }
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        bool owned;
        bool removed;
        Handler handler;

        bool IsLive() const { return !removed && (!owned || owner); }
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace anvil
