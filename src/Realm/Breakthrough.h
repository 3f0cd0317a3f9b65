#pragma once

#include "Realm/RealmPosition.h"

/// The rules of a breakthrough that the player and the companions share.
namespace Qavo::Breakthrough {

inline constexpr float FailurePityPerFail = 0.05f;
inline constexpr const char* FailureTip = "突破失败，成功率+5%（下次突破生效）";

[[nodiscard]] bool IsAtTop(RealmPosition position);
/// Where a success leads. From the top, nowhere.
[[nodiscard]] RealmPosition NextPosition(RealmPosition from);
[[nodiscard]] float Chance(float successRate, float elixirBonus, float pityBonus);

/// Makes one draw and tells whether it succeeded. The elixir bonus is spent either way; the pity bonus is cleared by a
/// success and grows with a failure.
[[nodiscard]] bool Roll(float successRate, float& elixirBonus, float& pityBonus);

} // namespace Qavo::Breakthrough
