/*
 * Declares handle holders for the market panel, its item cells and its two popups, and the
 * functions that complete them from a root object.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct MarketPanelRefs final : Component {
    Handle<Text> CoinText;
    std::vector<Handle<Button>> TabButtons;
    Handle<ScrollView> ScrollRect;
    // The object inside the scroll view's viewport, kept apart from ScrollRect so that cells can
    // be parented to it directly.
    Handle<SceneObject> ScrollContent;
};

struct MarketItemCellRefs final : Component {
    Handle<Image> Bg;
    Handle<Button> CellDetailButton;
    Handle<Text> NameText;
    Handle<Text> DescText;
    Handle<Text> StatusText;
    Handle<Button> BuyButton;
    // The label has its own handle so its wording can change without searching below BuyButton
    // each time.
    Handle<Text> BuyButtonLabel;
};

// The popup has no input field: the amount is a Text, moved by the step buttons in ones and tens.
struct MarketBuyPopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> UnitPriceText;
    Handle<Text> AmountText;
    Handle<Text> TotalText;
    Handle<Button> Minus10Button;
    Handle<Button> Minus1Button;
    Handle<Button> Plus1Button;
    Handle<Button> Plus10Button;
    Handle<Button> BuyButton;
    Handle<Button> CancelButton;
};

struct MarketSkillDetailPopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> SubtitleText;
    Handle<Text> DescriptionText;
    Handle<Text> StatsText;
    Handle<Button> CloseButton;
};

namespace UiPrefabHierarchyBind {

void TryCompleteMarketPanelRefs(SceneObject& root, MarketPanelRefs& r);
void TryCompleteMarketItemCellRefs(SceneObject& root, MarketItemCellRefs& r);
void TryCompleteMarketBuyPopupRefs(SceneObject& root, MarketBuyPopupRefs& r);
void TryCompleteMarketSkillDetailPopupRefs(SceneObject& root, MarketSkillDetailPopupRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo
