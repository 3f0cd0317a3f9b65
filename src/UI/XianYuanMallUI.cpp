/*
 * Configures the shared shop screen as the XianYuan mall. The look passed to ShopUI sets its
 * titles, currency and tabs, and the overrides supply the goods and recolour the cells.
 */
#include "UI/XianYuanMallUI.h"

namespace Qavo {
namespace {

// One tab suffices, as GoodsOfTab ignores the tab index and returns the same goods for any.
constexpr const char* TabNames[]{"材料"};

constexpr ShopLook MallLook{.LogName = "XianYuanMallUI",
                            .PanelName = "XianYuanMallPanel",
                            .Title = "商城",
                            .Emblem = "NavMall",
                            .Note = "在装备详情中洗练或重铸",
                            .PaidIn = Currency::XianYuan,
                            .CurrencyIcon = "IconXianYuan",
                            .BalanceColor = "#c89bff",
                            .TotalSuffix = " 仙缘",
                            .TabNames = TabNames,
                            .NeedsEveryTab = false,
                            .MissingPanelNote = "（仙缘商城复用坊市面板）"};

constexpr Color CellGround{0.12f, 0.1f, 0.14f, 0.92f};

} // namespace

XianYuanMallUI::XianYuanMallUI() : ShopUI(MallLook) {}

void XianYuanMallUI::AdaptCell(MarketItemCellRefs& cell, const Goods& goods) {
    SetGround(cell, CellGround);
    // The item's description goes into the cell in the muted text colour; a cell without that text
    // is skipped.
    SetText(cell.DescText, goods.Item.Description, MutedText);
}

} // namespace Qavo
