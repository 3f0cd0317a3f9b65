/*
 * Groups typed handles to the elements of the equipment picker, tooltip, gem picker and compare
 * templates, one holder per template, with one completion function for each holder. A function
 * receives its holder by non-const reference and returns nothing, so a caller learns what was
 * found by testing the handles afterwards. The picker, cell, tooltip button and compare versions
 * also take the object to look under, while the tooltip and gem picker versions take the holder
 * alone.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct EquipmentPickerPanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<SceneObject> CurrentRow;
    Handle<Text> CurrentEquippedText;
    Handle<Button> DetailButton;
    Handle<Button> UnequipButton;
    Handle<Text> EmptyHintText;
    Handle<ScrollView> ScrollRect;
    Handle<SceneObject> ContentRoot;
    Handle<Button> CloseButton;
};

struct EquipmentPickerCellRefs final : Component {
    Handle<Image> Bg;
    Handle<Button> CellButton;
    Handle<Text> NameText;
    Handle<Text> QualityText;
    Handle<Text> RealmText;
};

struct EquipmentTooltipRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> SubtitleText;
    Handle<Text> BodyText;
    Handle<SceneObject> SocketList;
    Handle<SceneObject> CustomButtonRow;
    Handle<Button> CloseButton;
};

struct EquipmentTooltipSocketButtonRefs final : Component {
    Handle<Button> SocketButton;
    Handle<Text> LabelText;
};

struct EquipmentTooltipActionButtonRefs final : Component {
    // The type is qualified because the member is itself called Button; inside this struct the
    // bare name would otherwise stand for both the type and the field.
    Handle<Qavo::Button> Button;
    Handle<Text> LabelText;
};

struct EquipmentGemPickerRefs final : Component {
    Handle<Text> TitleText;
    Handle<SceneObject> CurrentRow;
    Handle<Text> CurrentGemText;
    Handle<Button> UnsocketButton;
    Handle<ScrollView> GemScroll;
    Handle<SceneObject> GemContent;
    Handle<Text> EmptyHintText;
    Handle<Button> CloseButton;
};

struct EquipmentGemListCellRefs final : Component {
    Handle<Button> CellButton;
    Handle<Text> NameText;
    Handle<Text> StatText;
};

// Both sides carry the same four handles (header, body, content, scroll), so filling code can
// treat them alike; the replace and close buttons belong to the panel as a whole.
struct EquipmentComparePanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> LeftHeaderText;
    Handle<Text> LeftBodyText;
    Handle<SceneObject> LeftContent;
    Handle<ScrollView> LeftScroll;
    Handle<Text> RightHeaderText;
    Handle<Text> RightBodyText;
    Handle<SceneObject> RightContent;
    Handle<ScrollView> RightScroll;
    Handle<Button> ReplaceButton;
    Handle<Button> CloseButton;
};

namespace UiPrefabHierarchyBind {

void TryCompleteEquipmentPickerPanelRefs(SceneObject& root, EquipmentPickerPanelRefs& r);
void TryCompleteEquipmentPickerCellRefs(SceneObject& root, EquipmentPickerCellRefs& r);
// With no root parameter, the place to search from has to be reached through r, so r must already
// belong to the tooltip instance.
void TryCompleteEquipmentTooltipRefs(EquipmentTooltipRefs& r);
void TryCompleteEquipmentTooltipSocketButtonRefs(SceneObject& root, EquipmentTooltipSocketButtonRefs& r);
void TryCompleteEquipmentTooltipActionButtonRefs(SceneObject& root, EquipmentTooltipActionButtonRefs& r);
void TryCompleteEquipmentGemPickerRefs(EquipmentGemPickerRefs& r);
void TryCompleteEquipmentGemListCellRefs(SceneObject& root, EquipmentGemListCellRefs& r);
void TryCompleteEquipmentComparePanelRefs(SceneObject& root, EquipmentComparePanelRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo
