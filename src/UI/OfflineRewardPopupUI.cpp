/*
 * Reports an absence once the cave has settled it. The component subscribes on creation, and each
 * event that covers at least a second gets a fresh host canvas with the popup on it. The host owns
 * the popup's lifetime: the OK button and both failure paths end by destroying the host. A routine
 * holds the OK button locked for a moment after the popup appears.
 */
#include "UI/OfflineRewardPopupUI.h"

#include "Cave/CaveOfflineSummary.h"
#include "Core/EventCenter.h"
#include "Engine/Format.h"
#include "Engine/Numbers.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Input.h"
#include "UI/Refs/FlowRefs.h"
#include "UI/SortingOrders.h"
#include "UI/UiModalCanvas.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr float OkGuardSeconds = 0.5f;

SceneObject& CreateIndependentHostCanvas() {
    SceneObject& host = Scene::Current().CreateObject("OfflineRewardHost");
    UiModalCanvas::ApplyModalSorting(host, SortingOrders::OfflineReward);
    return host;
}

} // namespace

std::string OfflineRewardPopupUI::FormatOfflineDuration(float seconds) {
    // Fractions are dropped, and minutes and hours are running totals, hence the remainders below.
    // 59.9 gives "59 秒", 3725 gives "1 小时 2 分", and 90061 makes 1501 minutes or 25 hours, so "1 天
    // 1 小时 1 分".
    const int wholeSeconds = FloorToInt(seconds);
    const int minutes = wholeSeconds / 60;
    const int hours = minutes / 60;
    if (minutes == 0)
        return fmt::format("{} 秒", wholeSeconds);
    if (hours == 0)
        return fmt::format("{} 分 {} 秒", minutes, wholeSeconds % 60);
    if (hours < 24)
        return fmt::format("{} 小时 {} 分", hours, minutes % 60);
    return fmt::format("{} 天 {} 小时 {} 分", hours / 24, hours % 24, minutes % 60);
}

void OfflineRewardPopupUI::OnCreate() {
    EventCenter::Subscribe(Events::CaveOfflineSettled, *this,
                           [this](const CaveOfflineSummary& summary) { OnOfflineSettled(summary); });
}

void OfflineRewardPopupUI::OnOfflineSettled(const CaveOfflineSummary& summary) {
    // Less than a second would read as "0 秒", so nothing is opened.
    if (summary.OfflineSeconds < 1)
        return;
    const Handle<SceneObject> host = &CreateIndependentHostCanvas();
    const Opened popup =
        OpenTemplate(UiPrefabPaths::OfflineRewardPopup, *host, UiPrefabHierarchyBind::TryCompleteOfflineRewardPopupRefs,
                     "[OfflineRewardPopupUI] 无法加载预制体。");
    // The host exists before the template is tried, so a failure must remove it or an empty modal
    // canvas would stay behind.
    if (!popup)
        return host->Destroy();
    // These three are used directly below, so they must be present; the title is not required.
    if (!popup->DurationText || !popup->BodyText || !popup->OkButton) {
        popup.Reject("[OfflineRewardPopupUI] OfflineRewardPopupRefs 缺少 Duration、Body 或 Ok。");
        return host->Destroy();
    }

    SetText(popup->TitleText, "离线收益");
    popup->DurationText->SetText("离线时长：" + FormatOfflineDuration(summary.OfflineSeconds));
    popup->BodyText->SetText(fmt::format("修为 +{}\n灵气 +{}\n灵币 +{}", Fixed(summary.Cultivation, 0),
                                         summary.LingQiGained, summary.LingBi));
    // The handle is captured by value because the local one ends with this method.
    SetOnClick(popup->OkButton, *host, [host] { host->Destroy(); });
    StartRoutine(ArmOkButtonDeferred(popup->OkButton));
}

Routine OfflineRewardPopupUI::ArmOkButtonDeferred(Handle<Button> button) {
    button->SetInteractable(false);
    Input::Get().ClearSelection();
    co_await NextFrame();
    co_await NextFrame();
    co_await RealSeconds(OkGuardSeconds);
    // Cleared a second time just before unlocking, so that a selection made during the wait does
    // not carry over to the live button.
    Input::Get().ClearSelection();
    SetInteractable(button, true);
}

} // namespace Qavo
