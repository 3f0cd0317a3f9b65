#pragma once

#include "Core/Outcome.h"
#include "Equipment/EquipmentInstance.h"

namespace Qavo {

class CompanionData;
struct GemData;

/// Every move of a piece or a gem between the storage ring and a wearer or a socket. A move happens whole or is refused
/// and changes nothing, so nothing is ever lost or doubled. A refusal with no message is one that the player is not
/// told of, such as a choice that went stale while a picker was open. A null `companion` stands for the player.
namespace EquipmentExchange {

[[nodiscard]] std::shared_ptr<EquipmentInstance> GetWorn(const CompanionData* companion, EquipmentSlot slot);

/// Wears the piece in the ring's slot, if that is still `chosen`. A replaced piece hands its gems on and goes into the
/// ring, however full. Refuses a piece above the wearer's realm, and a swap of two pieces that both hold gems.
Outcome WearFromRing(CompanionData* companion, int ringIndex, std::shared_ptr<EquipmentInstance> chosen);
/// Refuses when the ring has no room.
Outcome TakeOffToRing(CompanionData* companion, EquipmentSlot slot);

// The piece may be in the ring or on anyone; one that has been sold meanwhile is refused.

/// Sockets one gem from the ring's slot, if that still holds `gem`.
Outcome SocketFromRing(EquipmentInstance& piece, int socketIndex, int ringIndex, const GemData& gem);
/// Refuses when the ring has no room.
Outcome UnsocketToRing(EquipmentInstance& piece, int socketIndex);

} // namespace EquipmentExchange
} // namespace Qavo
