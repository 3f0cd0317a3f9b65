#pragma once

#include "Realm/RealmPosition.h"

/// The rules of a breakthrough that the player and the companions share.
namespace Qavo::Breakthrough {

/// Aptitude multiplies the bonuses of every breakthrough. A change within the tolerance is ignored.
inline constexpr float MinAptitude = 0.01f;
inline constexpr float AptitudeTolerance = 0.001f;

[[nodiscard]] bool IsAtTop(RealmPosition position);
/// Where a success leads. From the top, nowhere.
[[nodiscard]] RealmPosition NextPosition(RealmPosition from);
[[nodiscard]] float Chance(float successRate, float elixirBonus, float pityBonus);

/// Makes one draw and pays with the player's cultivation, which must suffice: the whole cost for a success, a share for
/// a failure, of which the player is told. The elixir bonus is spent either way; the pity bonus is cleared by a success
/// and grows with a failure. Moving up is the caller's business.
[[nodiscard]] bool Attempt(RealmPosition from, float& elixirBonus, float& pityBonus);

} // namespace Qavo::Breakthrough
