#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

class SceneObject;

/// What a player would find wrong with the screen as it stands, a line for each: a character that no font has, text
/// that leaves its box (but for a battle card's rising labels) or had to shrink below what can be read, a control that
/// no tap reaches, a backdrop that shades less than the whole screen (or the battle's band of it), and content that
/// reaches outside the centred column.
[[nodiscard]] std::vector<std::string> FindScreenFaults(const SceneObject& screen);

/// The characters of `text` that no font can draw.
[[nodiscard]] std::string MissingGlyphs(std::string_view text);

} // namespace Qavo
