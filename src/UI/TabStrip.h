#pragma once

#include "UI/Refs/RefKinds.h"

#include <span>

namespace Qavo {

/// A row of tab buttons of which the chosen one is lit.
class TabStrip final : public Component {
public:
    using OnChosen = std::function<void(int tab)>;

    /// Whether the first `count` buttons are all there.
    [[nodiscard]] static bool HasTabs(std::span<const Handle<Button>> buttons, int count);

    /// Uses the first `count` buttons, of which any may be missing, and hides the rest. `onChosen` also runs for a tap
    /// on the tab that is lit.
    void Wire(std::span<const Handle<Button>> buttons, int count, int chosen, OnChosen onChosen);

private:
    struct Tab {
        Handle<Image> Ground;
        Handle<Text> Label;
        Color LitColor;
    };

    void Light(int chosen);

    std::vector<Tab> _tabs;
};

} // namespace Qavo
