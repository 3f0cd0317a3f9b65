#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Qavo {

class GameDriver;

/// The taps that lead from the main screen to a screen, and the path of that screen.
struct ScreenRoute {
    std::string_view Screen;
    std::vector<std::string_view> Taps;
};

/// A route to every screen that the player can open at will.
[[nodiscard]] std::span<const ScreenRoute> ScreenRoutes();

/// Gives the running game the few things without which a route would be refused, where it lacks them.
void FurnishForRoutes();
void Follow(GameDriver& game, const ScreenRoute& route);

/// Closes what is open, by taps, until the character panel shows and nothing lies over any control. It stops early
/// when the game asks to quit, and throws DriverError when a screen has no way out.
void ReturnToMainScreen(GameDriver& game);

} // namespace Qavo
