/*
 * Runs a shop's panel from opening to purchase. BuildInline opens the template, checks the
 * references that the refresh methods later use unchecked, and then fills in the look, the balance
 * and the grid. Choosing a tab or completing a purchase in the popup lists the goods anew, and
 * every cell passes through FillCell, which ends in the derived shop's AdaptCell. A cell's buy
 * button opens the popup, whose own button leads through ConfirmPurchase to Buy.
 */
#include "UI/ShopUI.h"

#include "Engine/Ui/CellGrid.h"
#include "Save/SaveManager.h"
#include "UI/FloatTip.h"
#include "UI/ItemIcon.h"
#include "UI/Palette.h"
#include "UI/QuantityStepper.h"
#include "UI/TabStrip.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr float FallbackMarketCellRowHeight = 85;
constexpr int MarketColumnsPerRow = 3;
constexpr float MarketRowHeightScale = 1.32f;

constexpr FloatTipStyle ShopTip{.Name = "Tip", .Seconds = 1.5f, .Rise = 60, .FadeFrom = 0, .Bold = false};

// A height below 2 is taken as no usable height, as with a template stretched by its anchors,
// whose size delta can be 0. Such a cell counts as 85 high, which LayoutFor scales to a row of
// 112.2.
float ReadMarketItemCellPrefabRowHeight(const SceneObject& cellTemplate) {
    const float height = cellTemplate.Rect().SizeDelta.Y;
    return height < 2 ? FallbackMarketCellRowHeight : height;
}

GridLayout LayoutFor(const SceneObject& cellTemplate) {
    return {.Columns = MarketColumnsPerRow,
            .RowHeight = ReadMarketItemCellPrefabRowHeight(cellTemplate) * MarketRowHeightScale,
            .RowGap = 3,
            .ColumnPad = 0.003f,
            .BottomPad = 10};
}

} // namespace

void ShopUI::ShowInline(SceneObject& parent) {
    if (IsOpen())
        HideInline();
    else
        BuildInline(parent);
}

void ShopUI::BuildInline(SceneObject& parent) {
    _panel = OpenTemplate(UiPrefabPaths::MarketPanel, parent, UiPrefabHierarchyBind::TryCompleteMarketPanelRefs,
                          MissingTemplate(_look.MissingPanelNote));
    if (!_panel)
        return;
    const int tabCount = static_cast<int>(_look.TabNames.size());
    // Even the lenient check wants as many entries as there are names, because Decorate indexes
    // the buttons by tab. The entries themselves may then be null, and Decorate skips those.
    const bool hasTabs = _look.NeedsEveryTab ? TabStrip::HasTabs(_panel->TabButtons, tabCount)
                                             : std::ssize(_panel->TabButtons) >= tabCount;
    if (!_panel->CoinText || !_panel->ScrollContent || !hasTabs)
        return _panel.Reject(fmt::format("[{}] MarketPanelRefs 不完整（CoinText、Tab、Scroll）: {}", _look.LogName,
                                         UiPrefabPaths::MarketPanel));
    Decorate();
    // The current tab outlives the panel, so a shop that is closed and reopened starts on the tab
    // chosen last.
    Panel().Add<TabStrip>().Wire(_panel->TabButtons, tabCount, _currentTab, [this](int tab) { ChooseTab(tab); });
    RefreshCoin();
    RefreshContent();
}

void ShopUI::Decorate() {
    Panel().SetName(_look.PanelName);
    SetText(Panel().Find<Text>("Title"), _look.Title);
    SetText(Panel().Find<Text>("Note"), _look.Note);
    SetSprite(Panel().Find<Image>("Emblem"), _look.Emblem);
    SetSprite(Panel().Find<Image>("PlaqueIcon"), _look.CurrencyIcon);
    for (std::size_t tab = 0; tab < _look.TabNames.size(); ++tab)
        if (Button* const button = _panel->TabButtons[tab])
            button->SetLabel(_look.TabNames[tab]);
}

// Resets the scroll position so that the offset of the previous tab is not carried over. A
// purchase calls RefreshContent directly and so does not ask for this reset.
void ShopUI::ChooseTab(int tab) {
    _currentTab = tab;
    if (_panel->ScrollRect)
        _panel->ScrollRect->ScrollTo(0);
    RefreshContent();
}

void ShopUI::RefreshCoin() {
    // Rich text has to be on, or the colour tag would show up as text.
    _panel->CoinText->SetRichText(true).SetText(fmt::format(
        "{}: <color={}>{}</color>", Shop::CurrencyName(_look.PaidIn), _look.BalanceColor, Shop::Balance(_look.PaidIn)));
}

void ShopUI::RefreshContent() {
    const SceneObject* const cellTemplate = FindTemplate(UiPrefabPaths::MarketItemCell, MissingTemplate());
    if (!cellTemplate)
        return;
    std::vector<Goods> goods = GoodsOfTab(_currentTab);
    // Counted before the list is moved into the callback below, which leaves this variable without
    // its goods. The callback owns the list, so it can still fill cells after this method has
    // returned.
    const int count = static_cast<int>(goods.size());
    CellGrid::Show(*_panel->ScrollContent, *cellTemplate, LayoutFor(*cellTemplate), count,
                   [this, goods = std::move(goods)](SceneObject& cell, int index) { FillCell(cell, goods[index]); });
    // The watermark shows while the goods take up one row at most: with 3 it is visible, with 4 it
    // is hidden.
    SetShown(Panel().Find("Shelf/Watermark"), count <= MarketColumnsPerRow);
}

// Sets up the common offer first and calls AdaptCell last, so a derived shop can override anything
// set here, such as showing the status text again. The click handler keeps its own copy of the
// goods and does not depend on the list behind the grid.
void ShopUI::FillCell(SceneObject& object, const Goods& goods) {
    MarketItemCellRefs& cell = BindRefs(object, UiPrefabHierarchyBind::TryCompleteMarketItemCellRefs);
    ShowItemIcon(object.Find<Image>("Icon"), goods.Item);
    SetText(cell.NameText, goods.Item.Name, goods.Item.GetQualityColor());
    SetText(cell.DescText, goods.Item.Description);
    SetShown(cell.StatusText, false);
    SetShown(cell.CellDetailButton, false);
    SetText(cell.BuyButtonLabel, fmt::format("{}{}", goods.Price, Shop::CurrencyName(goods.PaidIn)));
    SetOnClick(cell.BuyButton, *this, [this, goods] { ShowBuyPopup(goods); });
    AdaptCell(cell, goods);
}

void ShopUI::SetGround(MarketItemCellRefs& cell, const Color& color) {
    if (cell.Bg)
        cell.Bg->SetColor(color).SetBlocksPointer(true);
}

void ShopUI::ShowBuyPopup(const Goods& goods) {
    // Closing the previous popup first keeps at most one open.
    _buyPopup.Close();
    _buyPopup = OpenTemplate(UiPrefabPaths::MarketBuyPopup, Panel(),
                             UiPrefabHierarchyBind::TryCompleteMarketBuyPopupRefs, MissingTemplate());
    if (!_buyPopup)
        return;
    // Without the amount or the total the player could not see what is being bought, so an
    // incomplete popup is closed at once.
    if (!_buyPopup->BuyButton || !_buyPopup->AmountText || !_buyPopup->TotalText)
        return _buyPopup.Close();

    ShowItemIcon(_buyPopup.Root->FindDescendant<Image>("ItemIcon"), goods.Item);
    SetText(_buyPopup->TitleText, "购买 " + goods.Item.Name);
    SetText(_buyPopup->UnitPriceText, fmt::format("单价: {} {}", goods.Price, Shop::CurrencyName(goods.PaidIn)));
    const auto showTotal = [this, goods](int amount) {
        SetText(_buyPopup->TotalText, fmt::format("总价: {}{}", goods.PriceOf(amount), _look.TotalSuffix));
    };
    // The affordable maximum is worked out once, when the popup opens. Buy checks the balance
    // again through its result, so a change in between is still noticed.
    const QuantityStepper& stepper = QuantityStepper::AddTo(_buyPopup, 1, Shop::MaxAffordable(goods), showTotal);
    // The amount is read from the stepper at the click, not when the handler is set.
    SetOnClick(_buyPopup->BuyButton, stepper, [this, goods, &stepper] { ConfirmPurchase(goods, stepper.Amount()); });
    SetOnClick(_buyPopup->CancelButton, *this, [this] { _buyPopup.Close(); });
}

// When the balance is short the popup stays open, so the player can pick a smaller amount. The
// goods may belong to the click handler of the popup, so they must not be used once it has been
// closed.
void ShopUI::ConfirmPurchase(const Goods& goods, int amount) {
    if (!Buy(goods, amount))
        return;
    _buyPopup.Close();
    RefreshContent();
    RefreshCoin();
    SaveManager::Get().SaveAsync();
}

// The result tells whether the balance sufficed, not whether anything was placed; the tip is shown
// either way. The balance is refreshed here as well, since derived shops may call this without
// going through ConfirmPurchase.
bool ShopUI::Buy(const Goods& goods, int count) {
    const Purchase purchase = Shop::Buy(goods, count);
    if (purchase.Placed > 0)
        RefreshCoin();
    ShowTip(purchase.Message);
    return purchase.WasAffordable;
}

void ShopUI::ShowTip(std::string_view message) {
    ShowFloatTip(Panel(), message, Palette::Gold, ShopTip);
}

std::string ShopUI::MissingTemplate(std::string_view note) const {
    return fmt::format("[{}] 缺少预制体{}。", _look.LogName, note);
}

} // namespace Qavo
