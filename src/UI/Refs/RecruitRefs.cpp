/*
 * Looks up the elements of the recruit panel and of its exchange and draw result cells by child
 * name and stores them in their holders. The panel's elements are found below its Inner child,
 * whereas the cells are searched from their own root, which also supplies the background image.
 */
#include "UI/Refs/RecruitRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

void TryCompleteRecruitPanelRefs(SceneObject& root, RecruitPanelRefs& r) {
    Binder(root)
        .Under("Inner")
        .Bind(r.TitleText, "Title")
        .Bind(r.InfoText, "Info")
        .Bind(r.Draw1Button, "Draw1")
        .Bind(r.Draw10Button, "Draw10")
        .Bind(r.ResultArea, "ResultArea")
        .Bind(r.ExchangeScroll, "ExchangeScroll")
        .Bind(r.ExchangeContent, "ExchangeScroll/Viewport/Content")
        .Bind(r.CloseButton, "Close");
}

void TryCompleteRecruitExchangeCellRefs(SceneObject& root, RecruitExchangeCellRefs& r) {
    Binder(root)
        .BindOwn(r.Bg)
        .Bind(r.NameText, "Name")
        .Bind(r.AptText, "Apt")
        .Bind(r.OwnedLabel, "Owned")
        .Bind(r.ExchangeButton, "Exchange")
        .Bind(r.ExchangeButtonLabel, "Exchange/L");
}

void TryCompleteRecruitDrawResultCellRefs(SceneObject& root, RecruitDrawResultCellRefs& r) {
    Binder(root).BindOwn(r.Bg).Bind(r.NameText, "Name").Bind(r.SubText, "Sub");
}

} // namespace Qavo::UiPrefabHierarchyBind
