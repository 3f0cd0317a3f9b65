#include "Combat/CombatManager.h"
#include "Enemy/StageData.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Equipment/EquipmentData.h"
#include "Realm/RealmManager.h"
#include "UI/BattleAreaUI.h"
#include "UI/FloatTip.h"
#include "UI/Palette.h"
#include "UI/Refs/MainScreenRefs.h"
#include "UI/UiBuild.h"
#include "UI/UiModalCanvas.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr Color XianYuanColor{0.55f, 0.4f, 0.75f};
constexpr float RewardLinePitch = 0.06f;
constexpr float DropLineOffset = 0.18f;

constexpr int VictorySeconds = 3;
/// The victory's shade leaves the challenge buttons below it and a strip of the field above it in view.
constexpr float ShadeAboveButtons = 104;
constexpr float ShadeBelowTop = 15;
constexpr Vec2 VictoryPanelSize{972, 560};

std::int64_t GrantedCultivation(const StageReward& reward) {
    return RoundToInt64(RealmManager::GetGrantedCultivationFromBase(static_cast<float>(reward.XiuWei)));
}

} // namespace

void BattleAreaUI::OnRewardGained(const StageReward& reward) {
    float yOffset = 0;
    const auto showLine = [&](std::string_view name, std::int64_t amount, const Color& color) {
        ShowRewardFloat(fmt::format("{} +{}", name, amount), color, yOffset);
        yOffset += RewardLinePitch;
    };
    if (reward.LingShi >= 1)
        showLine("灵币", reward.LingShi, Palette::Gold);
    if (reward.XiuWei >= 1)
        showLine("修为", GrantedCultivation(reward), Palette::Teal);
    if (reward.XianYuan >= 1)
        showLine("仙缘", reward.XianYuan, XianYuanColor);
}

void BattleAreaUI::OnEquipDrop(const EquipmentData& equip) {
    const Color tint = equip.GetQualityColor();
    if (CombatManager::Get().IsBossFight())
        _lastBossDropEquip = BossDrop{equip.EquipmentName, tint};
    else
        ShowRewardFloat("装备: " + equip.EquipmentName, tint, DropLineOffset);
}

void BattleAreaUI::ShowRewardFloat(std::string_view text, const Color& color, float yOffset) {
    ShowFloatTip(Owner(), text, color,
                 {.Name = "RewardFloat",
                  .Rect = Anchors(0.3f, 0.5f + yOffset, 0.7f, 0.58f + yOffset),
                  .Seconds = 2,
                  .Rise = 80,
                  .FadeFrom = 0.5f,
                  .Wraps = false});
}

void BattleAreaUI::ShowVictoryPopup(const StageData& stage) {
    Destroy(_victoryPopup);
    const std::optional<BossDrop> drop = std::exchange(_lastBossDropEquip, {});
    // The battle's band of the screen from edge to edge, so that a wide window's backdrop is shaded with the field: the
    // content column, and the battle with it, holds the screen's whole height.
    LayoutRect shade = Owner().Rect();
    shade.OfScreen = true;
    shade.AnchorMin.X = 0;
    shade.AnchorMax.X = 1;
    shade.SetOffsets({0, shade.OffsetMin().Y + ShadeAboveButtons}, {0, shade.OffsetMax().Y - ShadeBelowTop});
    _victoryPopup = &UiBuild::Ground(Owner(), "VictoryPopup", shade, {0, 0, 0, 0.85f}).Owner();
    UiModalCanvas::ApplyModalSorting(*_victoryPopup, SortingOrders::Victory);

    const auto panel = OpenTemplate(UiPrefabPaths::VictoryPopupPanel, *_victoryPopup,
                                    UiPrefabHierarchyBind::TryCompleteVictoryPopupRefs);
    if (!panel || !panel->LingBiLine || !panel->XiuWeiLine || !panel->XianYuanLine) {
        _victoryPopup->Destroy();
        return Log::Error("[BattleAreaUI] 缺少 VictoryPopupPanel 预制体或 VictoryPopupRefs。" +
                          MissingTemplateHint(UiPrefabPaths::VictoryPopupPanel));
    }
    // As large as on the reference screen: a taller or wider battle leaves more of the fight in view around it.
    panel.Root->SetRect({.AnchorMin = {0.5f, 0.5f}, .AnchorMax = {0.5f, 0.5f}, .SizeDelta = VictoryPanelSize});
    SetText(panel->TitleText, "通 关 成 功");
    SetText(panel->LingBiLine, fmt::format("灵币  +{}", stage.BossReward.LingShi));
    SetText(panel->XiuWeiLine, fmt::format("修为  +{}", GrantedCultivation(stage.BossReward)));
    SetText(panel->XianYuanLine, fmt::format("仙缘  +{}", stage.BossReward.XianYuan));
    SetText(panel->EquipLine, drop ? "装备  " + drop->Name : "", drop ? drop->Tint : White);
    SetShown(panel.Root->Find("EquipIcon"), drop.has_value());

    // The fallen leave at once, and the next fight brings its own cards.
    _enemySlotsHideAfterUnscaledTime = Time::RealNow();
    _enemySide.UpdateSide({});
    StartRoutine(VictoryCountdown(_victoryPopup, panel->CountdownText));
}

Routine BattleAreaUI::VictoryCountdown(Handle<SceneObject> popup, Handle<Text> countdownText) {
    for (int left = VictorySeconds; left > 0; --left) {
        SetText(countdownText, fmt::format("距离下场战斗还有{}秒", left));
        co_await Seconds(1);
    }
    Destroy(popup);
    _enemySide.ShowEverySlot();
}

} // namespace Qavo
