/*
 * Declares handle holders for the skill detail panel, the skill picker and its cells, with the
 * functions that complete them. The picker's holder has nearly the same fields as the equipment
 * picker's, but no detail button.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct SkillDetailPanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> SubtitleText;
    Handle<Text> TagBadgeText;
    Handle<Text> DescriptionText;
    // The row objects are kept beside their texts so that a line can be shown or hidden as a unit;
    // clearing the text alone would leave the rest of the row visible.
    Handle<SceneObject> CooldownRow;
    Handle<Text> CooldownText;
    Handle<SceneObject> CostRow;
    Handle<Text> CostText;
    Handle<SceneObject> MechanicRow;
    Handle<Text> MechanicText;
    Handle<Button> CloseButton;
};

struct SkillPickerPanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<SceneObject> CurrentRow;
    Handle<Text> CurrentEquippedText;
    Handle<Button> UnequipButton;
    Handle<Text> EmptyHintText;
    Handle<ScrollView> ScrollRect;
    Handle<SceneObject> ContentRoot;
    Handle<Button> CloseButton;
};

struct SkillPickerSkillCellRefs final : Component {
    Handle<Image> Bg;
    Handle<Button> CellButton;
    Handle<Text> NameText;
    Handle<Text> MpCdText;
    Handle<Text> DescText;
    Handle<Text> EquipCountText;
};

namespace UiPrefabHierarchyBind {

void TryCompleteSkillDetailPanelRefs(SceneObject& root, SkillDetailPanelRefs& r);
void TryCompleteSkillPickerPanelRefs(SceneObject& root, SkillPickerPanelRefs& r);
void TryCompleteSkillPickerSkillCellRefs(SceneObject& root, SkillPickerSkillCellRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo
