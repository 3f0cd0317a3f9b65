#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace Qavo {

class SceneObject;

/// Whether the newest child of that name of `parent` is a floating text as its screen places it: nothing on it but its
/// text and the group that fades it, in its parent's layer (no canvas of its own), and drawn over everything else on
/// the parent, the parent's popups included. Earlier texts of the same name may lie over it or under it.
[[nodiscard]] testing::AssertionResult IsBareTextOn(const SceneObject& parent, std::string_view name);

} // namespace Qavo
