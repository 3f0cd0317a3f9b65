#pragma once

#include "Core/Events.h"
#include "Core/Singleton.h"
#include "Engine/Signal.h"

#include <type_traits>
#include <unordered_map>

namespace Qavo {

/// Publish and subscribe by event name. Handlers run at once, in the order in which they were added, and a handler's
/// exception reaches the publisher. The static operations do nothing once the hub is gone at quit.
class EventCenter final : public Singleton<EventCenter> {
public:
    template <class... Payload>
    using Handler = typename Signal<const Payload&...>::Handler;

    /// The handler is called for as long as `owner` lives. Throws when the name has handlers of another payload type.
    template <class... Payload>
    static Subscription Subscribe(Event<Payload...> event, const Object& owner,
                                  std::type_identity_t<Handler<Payload...>> handler) {
        EventCenter* const hub = Instance();
        return hub ? hub->ChainToChange<Payload...>(event.Name).Connect(owner, std::move(handler)) : Subscription::None;
    }

    /// Takes effect from the next publish. Throws when the name has handlers of another payload type.
    template <class... Payload>
    static void Unsubscribe(Event<Payload...> event, Subscription subscription) {
        if (EventCenter* const hub = Instance())
            hub->ChainToChange<Payload...>(event.Name).Disconnect(subscription);
    }

    /// Handlers of another payload type are skipped.
    template <class... Payload>
    static void Publish(Event<Payload...> event, const std::type_identity_t<Payload>&... payload) {
        const EventCenter* const hub = Instance();
        if (const auto* chain = hub ? dynamic_cast<const Chain<Payload...>*>(hub->FindChain(event.Name)) : nullptr)
            chain->Handlers.Emit(payload...);
    }

    void ClearAll() { _eventTable.clear(); }
    [[nodiscard]] std::size_t SubscriptionCount() const;

private:
    struct AnyChain {
        virtual ~AnyChain() = default;
        [[nodiscard]] virtual std::size_t Count() const = 0;
    };

    template <class... Payload>
    struct Chain final : AnyChain {
        [[nodiscard]] std::size_t Count() const override { return Handlers.Count(); }
        Signal<const Payload&...> Handlers;
    };

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    template <class... Payload>
    Signal<const Payload&...>& ChainToChange(std::string_view name) {
        if (!dynamic_cast<Chain<Payload...>*>(FindChain(name)))
            ReplaceEmptyChain(name, std::make_unique<Chain<Payload...>>());
        return static_cast<Chain<Payload...>*>(FindChain(name))->Handlers;
    }

    [[nodiscard]] AnyChain* FindChain(std::string_view name) const;
    void ReplaceEmptyChain(std::string_view name, std::unique_ptr<AnyChain> chain);
    [[nodiscard]] bool ShouldPersistAcrossScenes() const override { return false; }

    std::unordered_map<std::string, std::unique_ptr<AnyChain>, NameHash, std::equal_to<>> _eventTable;
};

} // namespace Qavo
