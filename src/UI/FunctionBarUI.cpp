/*
 * Turns a row of buttons into tabs, of which a tap leaves at most one open. OnCreate finds the
 * buttons, copies one if the last is absent, spaces them out, and then registers three callbacks
 * per button to ask, open and close its panel. SwitchTo and the highlights work through those
 * callbacks alone. No current tab is stored, so a panel that closes by itself leaves nothing out
 * of step.
 */
#include "UI/FunctionBarUI.h"

#include "UI/CaveUI.h"
#include "UI/InventoryUI.h"
#include "UI/MarketUI.h"
#include "UI/UiTemplate.h"
#include "UI/XianYuanMallUI.h"

#include <algorithm>
#include <array>

namespace Qavo {
namespace {

// In fractions of the bar's width: button 4 starts at 0.015 + 4 * 0.197 = 0.803 and ends at 0.985,
// which leaves 0.015 at both ends and between neighbours.
constexpr float FirstButtonLeft = 0.015f;
constexpr float ButtonPitch = 0.197f;
constexpr float ButtonWidth = 0.182f;

} // namespace

template <class Panel, class Open>
void FunctionBarUI::AddPanelTab(Button* button, Open open, void (Panel::*close)()) {
    SceneObject& bar = Owner();
    // Asking uses Get, so it never creates the panel; only opening adds it. Close has no null
    // check and may run only after IsOpen has said true, as SwitchTo does.
    AddTab(button, {.IsOpen = [&bar] { return bar.Get<Panel>() && bar.Get<Panel>()->IsOpen(); },
                    .Open = [&bar, open] { open(bar.GetOrAdd<Panel>()); },
                    .Close = [&bar, close] { (bar.Get<Panel>()->*close)(); }});
}

void FunctionBarUI::OnCreate() {
    _companionBtn = Owner().Find<Button>("CompanionBtn");
    _inventoryBtn = Owner().Find<Button>("InventoryBtn");
    _marketBtn = Owner().Find<Button>("MarketBtn");
    _caveBtn = Owner().Find<Button>("CaveBtn");
    _xianYuanBtn = Owner().Find<Button>("XianYuanBtn");
    _companionPanel = Owner().Root().FindDescendant("CompanionPanel");
    TryEnsureXianYuanButton();
    // Has to follow the copying above, since it gives up when a button is missing.
    RelayoutFiveButtonsIfNeeded();

    const auto showInline = [this](auto& panel) { panel.ShowInline(Owner()); };
    AddTab(_companionBtn, {.IsOpen = [this] { return _companionPanel && _companionPanel->IsActive(); },
                           .Open = [this] { SetShown(_companionPanel, true); },
                           .Close = [this] { SetShown(_companionPanel, false); }});
    AddPanelTab(_inventoryBtn, std::mem_fn(&InventoryUI::Show), &InventoryUI::Hide);
    AddPanelTab<MarketUI>(_marketBtn, showInline, &MarketUI::HideInline);
    AddPanelTab(_caveBtn, showInline, &CaveUI::HideInline);
    AddPanelTab<XianYuanMallUI>(_xianYuanBtn, showInline, &XianYuanMallUI::HideInline);
    SetShown(_companionPanel, true);
}

// A panel may also close itself, so the highlights follow the panels and not the taps.
void FunctionBarUI::OnLateUpdate() {
    for (const Tab& tab : _tabs)
        SetShown(tab.Highlight, tab.IsOpen());
}

void FunctionBarUI::TryEnsureXianYuanButton() {
    if (_xianYuanBtn || !_caveBtn)
        return;
    // Copies the whole cave button object, so the new one starts with its look and children and
    // needs only a name and a label of its own.
    SceneObject& copy = Owner().Instantiate(_caveBtn->Owner());
    copy.SetName("XianYuanBtn");
    _xianYuanBtn = copy.Get<Button>();
    _xianYuanBtn->SetLabel("仙缘商城");
}

void FunctionBarUI::RelayoutFiveButtonsIfNeeded() {
    const std::array<Button*, 5> buttons{_companionBtn, _inventoryBtn, _marketBtn, _caveBtn, _xianYuanBtn};
    // All or nothing: with one button missing, the template's own layout stays.
    if (std::ranges::count(buttons, nullptr) > 0)
        return;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        LayoutRect rect = buttons[i]->Owner().Rect();
        rect.AnchorMin.X = FirstButtonLeft + ButtonPitch * static_cast<float>(i);
        rect.AnchorMax.X = rect.AnchorMin.X + ButtonWidth;
        // With offset and extra size at zero, the anchors alone decide the horizontal place and
        // width.
        rect.AnchoredPosition.X = rect.SizeDelta.X = 0;
        buttons[i]->Owner().SetRect(rect);
    }
}

void FunctionBarUI::AddTab(Button* button, Tab tab) {
    tab.Highlight = button ? button->Owner().Find("Active") : nullptr;
    // The size before push_back is the index this tab is about to get.
    SetOnClick(button, *this, [this, index = _tabs.size()] { SwitchTo(index); });
    _tabs.push_back(std::move(tab));
}

void FunctionBarUI::SwitchTo(std::size_t tab) {
    // Read before the loop closes everything; read afterwards, a tap on an open tab would find it
    // closed and open it again.
    const bool wasOpen = _tabs[tab].IsOpen();
    for (const Tab& other : _tabs)
        if (other.IsOpen())
            other.Close();
    if (!wasOpen)
        _tabs[tab].Open();
}

} // namespace Qavo
