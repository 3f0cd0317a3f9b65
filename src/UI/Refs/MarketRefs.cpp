/*
 * Binds the market panel, its item cells, the buy popup and the skill detail popup to their
 * holders by child name. The panel and the cells are searched from the root, while both popups
 * start from whatever BoxOrRoot returns for it.
 */
#include "UI/Refs/MarketRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

void TryCompleteMarketPanelRefs(SceneObject& root, MarketPanelRefs& r) {
    Binder(root)
        .Bind(r.CoinText, "CoinText")
        .BindTabs(r.TabButtons)
        .Bind(r.ScrollRect, "ScrollArea")
        .Bind(r.ScrollContent, "ScrollArea/Viewport/SC");
}

// Cells have two separate buttons, CellDetail and Buy. The buy label is the child L of the Buy
// button, so replacing that button in the template must keep L beneath it.
void TryCompleteMarketItemCellRefs(SceneObject& root, MarketItemCellRefs& r) {
    Binder(root)
        .BindOwn(r.Bg)
        .Bind(r.CellDetailButton, "CellDetail")
        .Bind(r.NameText, "Name")
        .Bind(r.DescText, "Desc")
        .Bind(r.StatusText, "Status")
        .Bind(r.BuyButton, "Buy")
        .Bind(r.BuyButtonLabel, "Buy/L");
}

// Uses the same M10, M1, P1 and P10 child names as the inventory expand popup.
void TryCompleteMarketBuyPopupRefs(SceneObject& root, MarketBuyPopupRefs& r) {
    Binder(BoxOrRoot(root))
        .Bind(r.TitleText, "Title")
        .Bind(r.UnitPriceText, "Unit")
        .Bind(r.AmountText, "Amount")
        .Bind(r.TotalText, "Total")
        .Bind(r.Minus10Button, "M10")
        .Bind(r.Minus1Button, "M1")
        .Bind(r.Plus1Button, "P1")
        .Bind(r.Plus10Button, "P10")
        .Bind(r.BuyButton, "Buy")
        .Bind(r.CancelButton, "Cancel");
}

void TryCompleteMarketSkillDetailPopupRefs(SceneObject& root, MarketSkillDetailPopupRefs& r) {
    Binder(BoxOrRoot(root))
        .Bind(r.TitleText, "Title")
        .Bind(r.SubtitleText, "Subtitle")
        .Bind(r.DescriptionText, "Description")
        .Bind(r.StatsText, "Stats")
        .Bind(r.CloseButton, "Close");
}

} // namespace Qavo::UiPrefabHierarchyBind
