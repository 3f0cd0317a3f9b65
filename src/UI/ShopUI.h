#pragma once

#include "Economy/Shop.h"
#include "UI/Refs/MarketRefs.h"
#include "UI/UiTemplate.h"

namespace Qavo {

/// What sets one shop's panel apart from the other's.
struct ShopLook {
    const char* LogName;
    const char* PanelName;
    const char* Title;
    const char* Emblem;
    /// Beside the balance: what becomes of the goods.
    const char* Note;
    Currency PaidIn;
    const char* CurrencyIcon;
    const char* BalanceColor;
    /// Follows the total in the buy popup.
    const char* TotalSuffix;
    std::span<const char* const> TabNames;
    /// Whether the panel is refused when one of those tabs lacks its button. Otherwise a missing button is left out.
    bool NeedsEveryTab = true;
    /// Follows the error about a missing panel template.
    const char* MissingPanelNote = "";
};

/// What the market and the mall have in common: the panel with its balance, tabs and grid, the buy popup and the tips.
/// It listens to no events, so what it shows changes only through its own buttons.
class ShopUI : public Component {
public:
    /// Opens the panel under `parent`, or closes it when it is open.
    void ShowInline(SceneObject& parent);
    void HideInline() { _panel.Close(); }
    void Show() { ShowInline(Owner()); }
    void Hide() { HideInline(); }
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(_panel); }

protected:
    static constexpr Color MutedText{0.55f, 0.58f, 0.62f};

    explicit ShopUI(const ShopLook& look) : _look(look) {}

    [[nodiscard]] virtual std::vector<Goods> GoodsOfTab(int tab) const = 0;
    /// The cell already offers the item by its own name and description, to be bought through the buy popup.
    virtual void AdaptCell(MarketItemCellRefs& cell, const Goods& goods) = 0;

    static void SetGround(MarketItemCellRefs& cell, const Color& color);
    [[nodiscard]] SceneObject& Panel() const { return *_panel.Root; }
    /// Buys, and tells the player how it went. False when the balance is short.
    bool Buy(const Goods& goods, int count);
    /// The complaint about a missing template, under this shop's name.
    [[nodiscard]] std::string MissingTemplate(std::string_view note = "") const;

private:
    void BuildInline(SceneObject& parent);
    void Decorate();
    void ChooseTab(int tab);
    void RefreshCoin();
    void RefreshContent();
    void FillCell(SceneObject& object, const Goods& goods);
    void ShowBuyPopup(const Goods& goods);
    void ConfirmPurchase(const Goods& goods, int amount);
    void ShowTip(std::string_view message);

    const ShopLook& _look;
    Opened<MarketPanelRefs> _panel;
    Opened<MarketBuyPopupRefs> _buyPopup;
    int _currentTab = 0;
};

} // namespace Qavo
