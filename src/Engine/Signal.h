#pragma once

#include "Engine/Object.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Qavo {

/// Names one connected handler. Keep it only to disconnect early: a handler ends with its owner anyway.
enum class Subscription : std::uint64_t { None };

/// A list of handlers, called in the order in which they were connected.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Connect(const Object& owner, Handler handler) {
        Slots slots = LivingSlotsExcept(Subscription::None);
        const Subscription id{++_lastId};
        slots.push_back({id, &owner, std::make_shared<Handler>(std::move(handler))});
        _slots = std::make_shared<const Slots>(std::move(slots));
        return id;
    }

    /// Makes `handler` the only one.
    Subscription Replace(const Object& owner, Handler handler) {
        Clear();
        return Connect(owner, std::move(handler));
    }

    void Disconnect(Subscription id) { _slots = std::make_shared<const Slots>(LivingSlotsExcept(id)); }
    void Clear() { _slots.reset(); }

    /// Connecting and disconnecting take effect from the next emit, but a handler whose owner is gone is never called.
    void Emit(Args... args) const {
        const std::shared_ptr<const Slots> slots = _slots;
        if (!slots)
            return;
        for (const Slot& slot : *slots)
            if (slot.Owner)
                (*slot.Call)(args...);
    }

    [[nodiscard]] std::size_t Count() const { return LivingSlotsExcept(Subscription::None).size(); }

private:
    struct Slot {
        Subscription Id;
        Handle<const Object> Owner;
        std::shared_ptr<Handler> Call;
    };
    using Slots = std::vector<Slot>;

    [[nodiscard]] Slots LivingSlotsExcept(Subscription id) const {
        Slots living;
        if (_slots)
            for (const Slot& slot : *_slots)
                if (slot.Owner && slot.Id != id)
                    living.push_back(slot);
        return living;
    }

    // Never changed in place, so an emit in progress keeps the list it started with.
    std::shared_ptr<const Slots> _slots;
    static inline std::uint64_t _lastId = 0;
};

} // namespace Qavo
