#pragma once

#include "Support/GameDriver.h"

#include <map>
#include <random>

namespace Qavo {

/// Does at random what a player can do to the running game. It has a generator of its own, so the same seeds give the
/// same play.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint32_t seed) : _game(game), _generator(seed) {}

    /// Keeps the player's finger off the controls of this name.
    void Avoid(std::string controlName) { _avoided = std::move(controlName); }
    /// Lets the player also turn the window to any shape from 3:4 to 9:21, at any moment, in the middle of a drag too.
    void AllowResizes() { _resizes = true; }
    /// Does one thing, and says what it was.
    std::string Act();

    /// In [0, count).
    [[nodiscard]] std::size_t Below(std::size_t count) { return _generator() % count; }
    template <class Choices>
    [[nodiscard]] const auto& OneOf(const Choices& choices) {
        return std::data(choices)[Below(std::size(choices))];
    }

private:
    struct Target {
        Vec2 Point;
        const SceneObject* Object;
    };

    std::string TapControl();
    std::string TapAnywhere();
    std::string HoldControl();
    std::string Drag();
    std::string TurnWheel();
    std::string Type();
    std::string Wait();
    std::string Pause();
    std::string Resize();

    void Press(Vec2 point);
    /// A point on a control that a tap reaches, with a liking for the kinds that were tapped least.
    [[nodiscard]] std::optional<Target> ChooseControl();
    [[nodiscard]] Vec2 PointOf(const Box& area);

    GameDriver& _game;
    std::mt19937 _generator;
    std::string _avoided;
    bool _resizes = false;
    std::map<std::string, int> _tapsByKind;
};

} // namespace Qavo
