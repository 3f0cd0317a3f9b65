#pragma once

#include "Engine/Ui/Button.h"

namespace Qavo {

/// The bar at the bottom of the main screen. Each button toggles its panel and closes the others; the child "Active"
/// of a button is shown while its panel is open.
class FunctionBarUI final : public Component {
private:
    struct Tab {
        Handle<SceneObject> Highlight;
        std::function<bool()> IsOpen;
        std::function<void()> Open;
        std::function<void()> Close;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void TryEnsureXianYuanButton();
    void RelayoutFiveButtonsIfNeeded();

    void AddTab(Button* button, Tab tab);
    /// A panel whose component joins the bar's own object when it is first opened.
    template <class Panel, class Open>
    void AddPanelTab(Button* button, Open open, void (Panel::*close)());
    void SwitchTo(std::size_t tab);

    Handle<Button> _companionBtn;
    Handle<Button> _inventoryBtn;
    Handle<Button> _marketBtn;
    Handle<Button> _caveBtn;
    Handle<Button> _xianYuanBtn;
    Handle<SceneObject> _companionPanel;
    std::vector<Tab> _tabs;
};

} // namespace Qavo
