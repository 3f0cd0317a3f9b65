#pragma once

#include "Engine/Ui/DrawCommand.h"
#include "Engine/Ui/Viewport.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Qavo {

/// The scene as draw commands, and the parts of the window in which they differ from the frame before.
class DrawList {
public:
    /// False when the window needs no drawing.
    [[nodiscard]] bool Update(Vec2 pixelSize);
    /// The next update draws the whole window.
    void Invalidate() { _isInvalid = true; }

    [[nodiscard]] const Viewport& View() const { return _viewport; }
    [[nodiscard]] const std::vector<DrawCommand>& Commands() const { return _commands; }
    /// The boxes do not overlap.
    [[nodiscard]] const std::vector<Box>& Damage() const { return _damage; }

private:
    struct Drawn {
        std::size_t Hash;
        Box Bounds;
    };

    void FindDamage(std::span<const Drawn> before, std::span<const Drawn> after);
    void AddDamage(Box box);

    Viewport _viewport;
    std::vector<DrawCommand> _commands;
    std::vector<Drawn> _drawn;
    std::vector<Box> _damage;
    bool _isInvalid = true;
};

} // namespace Qavo
