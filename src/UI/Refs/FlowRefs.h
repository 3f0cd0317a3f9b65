/*
 * Declares handle holders for the character creation panel and the offline reward popup, each with
 * a function that completes it from a root object.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct CreateCharacterPanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> HintText;
    Handle<Text> NoticeText;
    // Held as a SceneObject, unlike OkButton below, so click handling needs the button component
    // fetched from it first.
    Handle<SceneObject> ConfirmButton;
    Handle<InputField> NameInput;
    Handle<CanvasGroup> Gate;
};

struct OfflineRewardPopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> DurationText;
    Handle<Text> BodyText;
    Handle<Button> OkButton;
};

namespace UiPrefabHierarchyBind {

void TryCompleteCreateCharacterPanelRefs(SceneObject& root, CreateCharacterPanelRefs& r);
void TryCompleteOfflineRewardPopupRefs(SceneObject& root, OfflineRewardPopupRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo
