/*
 * Declares handle holders for popups and panels opened around the main screen, with a completion
 * function for each. Single elements are plain handles, while the repeated rows of the cave panel
 * are vectors that stay empty until they are filled.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct LingBiExchangePopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> RateText;
    Handle<Text> SummaryText;
    Handle<InputField> AmountInput;
    Handle<Button> MinusButton;
    Handle<Button> PlusButton;
    Handle<Button> MaxButton;
    Handle<Button> CancelButton;
    Handle<Button> OkButton;
};

struct LingBiExchangePlusButtonRefs final : Component {
    Handle<Image> Bg;
    // Qualified because the field shares its name with the type, which the bare name could no
    // longer denote clearly inside the struct.
    Handle<Qavo::Button> Button;
    Handle<Text> LabelText;
};

struct VictoryPopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> LingBiLine;
    Handle<Text> XiuWeiLine;
    Handle<Text> XianYuanLine;
    Handle<Text> EquipLine;
    Handle<Text> CountdownText;
};

struct CavePanelRefs final : Component {
    Handle<Text> TextCaveStats;
    Handle<Text> TextArrayStats;
    Handle<Text> TextRightCult;
    Handle<Text> TextLingQiCaption;
    Handle<Image> LingQiFill;
    Handle<Text> TextLingQiNums;
    Handle<Text> TextDetailCave;
    Handle<Text> TextDetailArray;
    Handle<Button> BtnUpgradeCave;
    Handle<Button> BtnUpgradeArray;
    // This list and the two after it run in parallel: index i names one row's name text, cost text
    // and button. Completion asks for 5 rows, so valid indexes are meant to be 0 to 4; test each
    // handle before use, since a row may be absent from the template.
    std::vector<Handle<Text>> SpiritRootNameTexts;
    std::vector<Handle<Text>> SpiritRootCostTexts;
    std::vector<Handle<Button>> BtnSpiritRoots;
};

struct AutoSellEquipmentPanelRefs final : Component {
    Handle<Toggle> ToggleCommon;
    Handle<Toggle> ToggleSpiritual;
    Handle<Toggle> ToggleTreasure;
    Handle<Toggle> ToggleImmortal;
    Handle<Toggle> ToggleDivine;
    Handle<Toggle> ToggleLegendary;
    Handle<Button> CloseButton;
};

namespace UiPrefabHierarchyBind {

void TryCompleteLingBiExchangePopupRefs(SceneObject& root, LingBiExchangePopupRefs& r);
void TryCompleteLingBiExchangePlusButtonRefs(SceneObject& root, LingBiExchangePlusButtonRefs& r);
void TryCompleteVictoryPopupRefs(SceneObject& root, VictoryPopupRefs& r);
void TryCompleteCavePanelRefs(SceneObject& root, CavePanelRefs& r);
void TryCompleteAutoSellEquipmentPanelRefs(SceneObject& root, AutoSellEquipmentPanelRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo
