#pragma once

#include "Skill/SkillManager.h"

#include <span>

namespace Qavo {

/// A major realm without its level, such as "筑基"; "???" outside `names`.
[[nodiscard]] constexpr const char*
MajorRealmName(int major, std::span<const char* const> names = SkillManager::RealmNamesForTip) {
    return major >= 0 && major < std::ssize(names) ? names[major] : "???";
}

} // namespace Qavo
