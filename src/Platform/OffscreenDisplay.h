#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Qavo {

class GameFont;

/// Draws the running scene as the window would, into memory. It needs no display.
class OffscreenDisplay {
public:
    OffscreenDisplay(GameFont& font, int width, int height);
    ~OffscreenDisplay();

    /// Draws what changed since the last call, and says whether anything did.
    bool Draw();
    void DrawWhole();
    [[nodiscard]] std::string_view Pixels() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

} // namespace Qavo
