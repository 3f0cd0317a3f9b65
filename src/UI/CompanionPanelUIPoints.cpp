/*
 * Runs the panel where free attribute points are spent by 1 or 10 and refunded for a fee. Opening
 * it binds the buttons; from then on a change goes to the selected companion, or to
 * AttributeSystem when the player is selected, and a successful one ends in RefreshAll. The row
 * number ties the pieces together: one index picks the attribute, its name in the tips, its value
 * text and its two buttons.
 */
#include "Attribute/AttributeSystem.h"
#include "Companion/CompanionData.h"
#include "Core/EconomyManager.h"
#include "UI/CompanionPanelUI.h"
#include "UI/FloatTip.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

// The order must match BaseAttrNames and the rows of the template, since nothing but the index
// links them.
constexpr std::array BaseAttrs{AttributeType::Strength, AttributeType::Spirit,  AttributeType::Constitution,
                               AttributeType::Root,     AttributeType::Agility, AttributeType::Wisdom};
constexpr std::array BaseAttrNames{"力量", "灵力", "体魄", "根骨", "敏捷", "悟性"};
// The index of Wisdom in BaseAttrs; change it along with the order there.
constexpr std::size_t WisdomRow = 5;

} // namespace

void CompanionPanelUI::ToggleDetailPanel() {
    // Closing comes first and needs no character, so an open panel can be dismissed whatever is
    // selected.
    if (_allocatePanel)
        CloseAllocatePanel();
    else if (RequireCharacter())
        OpenAllocatePanel();
}

void CompanionPanelUI::OpenAllocatePanel() {
    _allocatePanel = OpenTemplate(UiPrefabPaths::AttributeAllocatePanel, Owner(),
                                  UiPrefabHierarchyBind::TryCompleteAttributeAllocatePanelRefs,
                                  "[CompanionPanelUI] 缺少预制体 UI/Prefabs/AttributeAllocatePanel。");
    if (!_allocatePanel)
        return;

    AttributeAllocatePanelRefs& refs = *_allocatePanel;
    // A template without its panel binds no rows.
    refs.AttrValueTexts.resize(BaseAttrs.size());
    // Full-length arrays let the loops index by row without testing sizes: a template that bound
    // two rows gets four default entries.
    refs.AttrAdd1Buttons.resize(BaseAttrs.size());
    refs.AttrAdd10Buttons.resize(BaseAttrs.size());
    SetOnClick(refs.CloseButton, *this, [this] { CloseAllocatePanel(); });
    SetOnClick(refs.ResetPointsButton, *this, [this] { ShowAllocateResetConfirm(); });
    SetOnClick(refs.ConfirmResetOkButton, *this, [this] { OnAllocateResetConfirmed(); });
    SetOnClick(refs.ConfirmResetCancelButton, *this, [this] { HideAllocateResetConfirm(); });
    for (std::size_t row = 0; row < BaseAttrs.size(); ++row) {
        // `row` is captured by value, because the loop variable is gone by the time of a tap.
        SetOnClick(refs.AttrAdd1Buttons[row], *this, [this, row] { TryAllocatePoints(row, 1); });
        SetOnClick(refs.AttrAdd10Buttons[row], *this, [this, row] { TryAllocatePoints(row, 10); });
    }
    // Sets the starting state, in whichever state the template keeps the layer.
    HideAllocateResetConfirm();
    RefreshAllocatePanel();
}

void CompanionPanelUI::RefreshAllocatePanel() {
    if (!_allocatePanel)
        return;
    // The selected place can become empty while the panel is open, and there is then nobody to
    // spend points on.
    if (IsSelectedSlotEmpty())
        return CloseAllocatePanel();
    const auto comp = GetSelectedCompanion();
    const AttributeSystem& player = AttributeSystem::Get();
    SetText(_allocatePanel->TitleText, comp ? fmt::format("◇ {} 属性加点 ◇", comp->Name) : "◇ 属性加点 ◇");
    SetText(_allocatePanel->AvailablePointsText,
            fmt::format("可用点数: {}", comp ? comp->AvailablePoints : player.AvailablePoints()));
    for (std::size_t row = 0; row < BaseAttrs.size(); ++row) {
        const int points = comp ? comp->GetAllocatedPoints(BaseAttrs[row]) : player.GetAllocatedPoints(BaseAttrs[row]);
        SetText(_allocatePanel->AttrValueTexts[row], std::to_string(points));
    }
    // Comes after the loop, which would otherwise write a number over the companion's dash.
    ApplyWisdomRowForAllocatePanel(comp != nullptr);
}

void CompanionPanelUI::ApplyWisdomRowForAllocatePanel(bool hideWisdomRow) {
    // Sets both directions and not just hiding, so the buttons return when the panel is redrawn
    // for the player.
    SetShown(_allocatePanel->AttrAdd1Buttons[WisdomRow], !hideWisdomRow);
    SetShown(_allocatePanel->AttrAdd10Buttons[WisdomRow], !hideWisdomRow);
    if (hideWisdomRow)
        SetText(_allocatePanel->AttrValueTexts[WisdomRow], "—");
}

void CompanionPanelUI::TryAllocatePoints(std::size_t attrIndex, int points) {
    const auto comp = GetSelectedCompanion();
    // Repeats for the action what hiding the buttons does for the display, so the rule does not
    // rest on the row's visibility.
    if (comp && attrIndex == WisdomRow)
        return ShowFloatTip("伙伴无法加点悟性", TipColors::Refusal);
    const AttributeType attr = BaseAttrs[attrIndex];
    // The holder of the points decides whether they suffice. On a refusal the panel is left
    // undrawn.
    if (!(comp ? comp->AllocatePoint(attr, points) : AttributeSystem::Get().AllocatePoint(attr, points)))
        return ShowFloatTip("点数不够！", TipColors::Refusal);
    ShowFloatTip(fmt::format("{}加{}点成功！", BaseAttrNames[attrIndex], points), TipColors::Success);
    RefreshAll();
}

void CompanionPanelUI::OnAllocateResetConfirmed() {
    // Hidden before the checks, so that a refusal also leaves the confirmation closed.
    HideAllocateResetConfirm();
    const auto comp = GetSelectedCompanion();
    AttributeSystem& player = AttributeSystem::Get();
    // Checked before the payment, so that a reset with nothing to give back costs nothing.
    if ((comp ? comp->GetTotalAllocatedPoints() : player.GetTotalAllocatedPoints()) <= 0)
        return ShowFloatTip("当前没有已分配的属性点", TipColors::Refusal);
    // The payment comes before the refund: if it fails, the points stay allocated.
    if (!EconomyManager::Get().SpendXianYuan(AttributeResetXianYuanCost))
        return ShowFloatTip("仙缘不足", TipColors::Refusal);
    if (comp)
        comp->RefundAllAllocatedPoints();
    else
        player.ResetAllPoints();
    ShowFloatTip("属性点已重置", TipColors::Success);
    RefreshAll();
}

} // namespace Qavo
