/*
 * Holds the work on the event table that does not depend on a payload type: counting handlers,
 * finding a chain and swapping one.
 */
#include "Core/EventCenter.h"

#include <stdexcept>

namespace Qavo {

std::size_t EventCenter::SubscriptionCount() const {
    std::size_t count = 0;
    for (const auto& [name, chain] : _eventTable)
        count += chain->Count();
    return count;
}

EventCenter::AnyChain* EventCenter::FindChain(std::string_view name) const {
    const auto found = _eventTable.find(name);
    return found == _eventTable.end() ? nullptr : found->second.get();
}

void EventCenter::ReplaceEmptyChain(std::string_view name, std::unique_ptr<AnyChain> chain) {
    std::unique_ptr<AnyChain>& stored = _eventTable[std::string(name)];
    // Replacing a chain destroys it, so only one without handlers may give way to another payload
    // type.
    if (stored && stored->Count() > 0)
        throw std::invalid_argument(std::string(name) + " has handlers of another payload type");
    stored = std::move(chain);
}

} // namespace Qavo
