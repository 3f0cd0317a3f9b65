/*
 * Fills the holders of the character creation panel and the offline reward popup by looking up
 * children under fixed names, so renaming a child in either template needs the same change in
 * these chains.
 */
#include "UI/Refs/FlowRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

void TryCompleteCreateCharacterPanelRefs(SceneObject& root, CreateCharacterPanelRefs& r) {
    Binder(root)
        .Bind(r.TitleText, "Title")
        .Bind(r.HintText, "Hint")
        .Bind(r.NoticeText, "Notice")
        .Bind(r.ConfirmButton, "Confirm")
        .Bind(r.NameInput, "Input")
        .BindOwn(r.Gate);
}

void TryCompleteOfflineRewardPopupRefs(SceneObject& root, OfflineRewardPopupRefs& r) {
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.DurationText, "Duration")
        .Bind(r.BodyText, "Body")
        .Bind(r.OkButton, "Ok");
}

} // namespace Qavo::UiPrefabHierarchyBind
