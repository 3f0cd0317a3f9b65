#pragma once

#include "UI/Refs/MainScreenRefs.h"
#include "UI/UiTemplate.h"

namespace Qavo {

/// The cave panel of the function bar: the cave, the spirit gathering array and the five spirit roots.
class CaveUI final : public Component {
public:
    /// Opens the panel under `parent`, or closes it when it is open.
    void ShowInline(SceneObject& parent);
    void HideInline() { _panel.Close(); }
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(_panel); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Build(SceneObject& parent);
    void WireUpgrade(Button* button, std::function<bool()> upgrade);
    void RefreshTexts();
    void ApplyLingQiReserveDisplay(std::int64_t current, std::int64_t capacity);
    void ShowCaveFloatTip(std::string_view message, const Color& color);

    Opened<CavePanelRefs> _panel;
    float _lingQiReserveRefreshTimer = 0;
};

} // namespace Qavo
