/*
 * Draws the breakthrough block of the selected character and handles its two buttons, the attempt
 * and the pill. Drawing and clicks both work from a Prospect, a snapshot taken from the companion
 * or from the player's RealmManager, so they judge by the same cost and chance. An attempt is only
 * started here; its result comes back through the success or failure handler, which redraws the
 * cards and figures before showing a popup. Cultivation is a single pool in RealmManager, compared
 * with the cost for player and companions alike.
 */
#include "Companion/CompanionManager.h"
#include "Engine/Format.h"
#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/Breakthrough.h"
#include "Realm/RealmManager.h"
#include "Save/SaveManager.h"
#include "UI/CompanionPanelUI.h"
#include "UI/FloatTip.h"
#include "UI/RealmText.h"
#include "UI/ShortNumber.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

constexpr float RefreshSeconds = 1;
// A fraction, so one pill adds three percentage points to the pending bonus.
constexpr float PillBonus = 0.03f;
/// What reads as 100.0%.
constexpr float CertainChance = 0.9995f;
constexpr Color FailureColor{0.9f, 0.3f, 0.3f};
constexpr const char* AtTopTip = "已达最高境界！";

/// A character's next breakthrough.
struct Prospect {
    RealmPosition From;
    float Cost = 0;
    // Chance and Loss are fractions of 1, which Percentage turns into text. Chance already has the
    // pending elixir and pity bonuses worked in.
    float Chance = 0;
    float Loss = 0;

    [[nodiscard]] bool IsAtTop() const { return Breakthrough::IsAtTop(From); }
    /// Mortals take the first realm's pill.
    [[nodiscard]] int PillRealm() const { return std::max(1, From.Major); }
};

/// The player's without a companion.
Prospect ProspectOf(const CompanionData* comp) {
    if (comp) {
        const CompanionManager& companions = CompanionManager::Get();
        return {.From = comp->GetCurrentRealm(),
                .Cost = companions.GetRequiredCultivation(*comp),
                .Chance = Breakthrough::Chance(companions.GetSuccessRate(*comp), comp->PendingElixirSuccessBonus,
                                               comp->PendingBreakthroughFailurePityBonus),
                .Loss = companions.GetFailureLossRate(*comp)};
    }
    const RealmManager& player = RealmManager::Get();
    return {.From = player.GetCurrentRealm(),
            .Cost = player.GetRequiredCultivation(),
            .Chance = Breakthrough::Chance(player.GetSuccessRate(), player.PendingElixirSuccessBonus(),
                                           player.BreakthroughFailurePityBonus()),
            .Loss = player.GetFailureLossRate()};
}

const char* ButtonLabel(const Prospect& next) {
    // Tested first, so that the top gets its own label whatever its minor level is.
    if (next.IsAtTop())
        return "已达巅峰";
    // Minor levels count from 0: if a realm had 10 levels, minor 9 would be its last and the next
    // step would leave it. Major 0 keeps the ordinary label at any minor level.
    const bool leavesRealm = next.From.Major >= 1 && next.From.Minor >= RealmManager::LevelsPerRealm - 1;
    return leavesRealm ? "渡劫" : "突破";
}

std::string PillLine(int pillRealm) {
    // A realm without a pill gives an empty line and not a count of zero.
    const ItemData* const pill = ItemDatabase::GetRealmDan(pillRealm);
    if (!pill)
        return {};
    return fmt::format("{}境丹药: <color=#ff3333>{}</color>", MajorRealmName(pillRealm),
                       InventoryManager::Get().GetTotalCountOfItem(pill->Id));
}

} // namespace

std::string CompanionPanelUI::FormatNumber(float value) {
    return ShortNumber(value);
}

std::string CompanionPanelUI::SelectedRealmName() const {
    // An empty place has no realm and yields an empty string.
    if (_selectedIndex == 0)
        return RealmManager::Get().GetCurrentRealmName();
    const auto comp = GetSelectedCompanion();
    return comp ? comp->GetRealmName() : "";
}

// Cultivation grows without announcing it.
void CompanionPanelUI::OnLateUpdate() {
    // The placeholders of an empty place do not change with time, so the timer stands still there.
    if (IsSelectedSlotEmpty())
        return;
    _breakthroughCultivationUiTimer += Time::RealDelta();
    if (_breakthroughCultivationUiTimer >= RefreshSeconds)
        RefreshBreakthroughInfo();
}

void CompanionPanelUI::RefreshBreakthroughInfo() {
    const bool isEmpty = IsSelectedSlotEmpty();
    SetShown(_cultivationFill, !isEmpty);
    SetShown(_pillIcon, !isEmpty);
    if (isEmpty) {
        SetText(_breakthroughCostText, "消耗修为:-");
        SetText(_successRateText, "成功率:-");
        SetText(_failureLossText, "失败损失:-");
        SetText(_realmDanText, "");
        SetText(_realmText, "无");
        return;
    }
    // Reset here and not in OnLateUpdate, so that a refresh from elsewhere, such as after taking a
    // pill, also puts off the next timed one.
    _breakthroughCultivationUiTimer = 0;
    // A null companion can only mean the player by now, since the empty place has returned above.
    const Prospect next = ProspectOf(GetSelectedCompanion().get());
    const float cultivation = RealmManager::Get().CurrentCultivation();
    SetText(_breakthroughCostText, fmt::format("消耗修为:{}/{}", FormatNumber(next.Cost), FormatNumber(cultivation)));
    SetText(_successRateText, "成功率:" + Percentage(next.Chance, 1));
    SetText(_failureLossText, "失败损失:" + Percentage(next.Loss));
    SetText(_realmDanText, PillLine(next.PillRealm()));
    // 300 cultivation against a cost of 1200 fills 0.25 of the bar; 1500 would give 1.25 and is
    // cut to 1.
    if (_cultivationFill)
        _cultivationFill->SetFillAmount(Clamp01(cultivation / next.Cost));
    SetLabel(_breakthroughBtn, ButtonLabel(next));
}

void CompanionPanelUI::OnBreakthroughClick() {
    if (!RequireCharacter())
        return;
    const auto comp = GetSelectedCompanion();
    const Prospect next = ProspectOf(comp.get());
    // Comes before the cost check, so that a character at the top is not told to gather more
    // cultivation.
    if (next.IsAtTop())
        return ShowFloatTip(AtTopTip, TipColors::Notice);
    // Holding exactly the cost is enough.
    if (RealmManager::Get().CurrentCultivation() < next.Cost)
        return ShowFloatTip("修为不足！", TipColors::Refusal);
    // The outcome comes back as an event.
    std::ignore = comp ? CompanionManager::Get().TryBreakthrough(*comp) : RealmManager::Get().TryBreakthrough();
}

void CompanionPanelUI::OnBreakthroughResult() {
    // The cards go first because drawing them can move the selection back to the player; the
    // figures are then drawn for the selection that holds.
    CreateCharacterCards();
    RefreshAll();
}

void CompanionPanelUI::OnBreakthroughSuccess() {
    OnBreakthroughResult();
    // The realm name is read after the attempt, for the character selected at this moment.
    ShowPopup("突破成功！" + SelectedRealmName(), TipColors::Success);
    SaveManager::Get().SaveAsync();
}

void CompanionPanelUI::OnBreakthroughFailed() {
    OnBreakthroughResult();
    ShowPopup("突破失败！修为损失...", FailureColor);
}

void CompanionPanelUI::OnUseDanClick() {
    if (!RequireCharacter())
        return;
    const auto comp = GetSelectedCompanion();
    const Prospect next = ProspectOf(comp.get());
    // Looked up before anything is consumed, so a realm without a pill ends here at no cost.
    const ItemData* const pill = ItemDatabase::GetRealmDan(next.PillRealm());
    if (!pill)
        return ShowFloatTip("无对应丹药", TipColors::Refusal);
    InventoryManager& ring = InventoryManager::Get();
    // The chance is shown with one decimal, so 0.9995 is 99.95% and reads as 100.0%. Comparing
    // with that limit and not with 1 keeps the refusal in step with the text on the panel.
    const bool isNeedless = next.IsAtTop() || next.Chance >= CertainChance;
    // Said only to someone who holds the pill. With none left the flow goes on, and the failed
    // consumption below reports the lack instead.
    if (isNeedless && ring.GetTotalCountOfItem(pill->Id) > 0)
        return ShowFloatTip(next.IsAtTop() ? AtTopTip : "成功率已满，无需服丹", TipColors::Notice);
    // Taking the pill is the gate: the bonus is granted only once this has succeeded.
    if (!ring.TryConsumeItemById(pill->Id, 1))
        return ShowFloatTip(fmt::format("没有{}！", pill->Name), TipColors::Refusal);

    // The companion's bonus is capped here: 0.98 plus 0.03 would be 1.01 and becomes 1. The
    // player's is handed to RealmManager to add.
    if (comp)
        comp->PendingElixirSuccessBonus = Clamp01(comp->PendingElixirSuccessBonus + PillBonus);
    else
        RealmManager::Get().AddPendingElixirSuccessBonus(PillBonus);
    ShowFloatTip(fmt::format("使用了{}，成功率+{}", pill->Name, Percentage(PillBonus)), TipColors::Success);
    RefreshBreakthroughInfo();
    SaveManager::Get().SaveAsync();
}

} // namespace Qavo
