/*
 * Declares handle holders for the recruit panel and for the two kinds of cell it shows, exchange
 * entries and draw results, each with its completion function.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct RecruitPanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> InfoText;
    Handle<Button> Draw1Button;
    Handle<Button> Draw10Button;
    // Draw results and exchange entries have separate containers: this one is a bare object, while
    // ExchangeContent lies inside a scroll view.
    Handle<SceneObject> ResultArea;
    Handle<ScrollView> ExchangeScroll;
    Handle<SceneObject> ExchangeContent;
    Handle<Button> CloseButton;
};

struct RecruitExchangeCellRefs final : Component {
    Handle<Image> Bg;
    Handle<Text> NameText;
    Handle<Text> AptText;
    Handle<Text> OwnedLabel;
    Handle<Button> ExchangeButton;
    Handle<Text> ExchangeButtonLabel;
};

struct RecruitDrawResultCellRefs final : Component {
    Handle<Image> Bg;
    Handle<Text> NameText;
    Handle<Text> SubText;
};

namespace UiPrefabHierarchyBind {

void TryCompleteRecruitPanelRefs(SceneObject& root, RecruitPanelRefs& r);
void TryCompleteRecruitExchangeCellRefs(SceneObject& root, RecruitExchangeCellRefs& r);
void TryCompleteRecruitDrawResultCellRefs(SceneObject& root, RecruitDrawResultCellRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo
