/*
 * Runs the recruit panel, where companions are drawn one or ten at a time or bought with points
 * from a grid. Both ways change balances and ownership held elsewhere, so a draw and a successful
 * exchange each refresh the info line and the grid afterwards. Draw results share one area that is
 * emptied before the next draw and also by a timed routine. The handle of that routine is kept so
 * that a new draw can stop the old timer.
 */
#include "UI/RecruitUI.h"

#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Engine/Format.h"
#include "Engine/Ui/CellGrid.h"
#include "UI/FloatTip.h"
#include "UI/Palette.h"
#include "UI/UiBuild.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr float ResultSeconds = 4;
constexpr Color PlaqueGround{0.03f, 0.04f, 0.08f};
constexpr Color DuplicateColor{0.6f, 0.6f, 0.6f};
constexpr Color OwnedGround{0.06f, 0.06f, 0.08f, 0.7f};
constexpr GridLayout ExchangeGrid{.Columns = 5, .RowHeight = 130, .RowGap = 10, .ColumnPad = 0.008f};

/// Two rows of five.
LayoutRect ResultCellRect(std::size_t index) {
    // Index 7 is column 2 of the second row: left is 2 × 0.196 + 0.02 = 0.412, and the cell spans
    // 0.02 to 0.45 in height. The step of 0.196 against a width of 0.18 leaves the gap between
    // columns.
    const float left = static_cast<float>(index % 5) * 0.196f + 0.02f;
    const float top = index < 5 ? 0.95f : 0.45f;
    return Anchors(left, top - 0.43f, left + 0.18f, top);
}

Color OutcomeColor(DrawResult result) {
    return result.IsNew ? TipColors::Success : DuplicateColor;
}

// The rim keeps its own alpha, so the template decides how strong it looks. A cell without a "Rim"
// is left as it is.
void TintRim(const SceneObject& cell, const Color& color) {
    if (Image* const rim = cell.Find<Image>("Rim"))
        rim->SetColor(color.WithAlpha(rim->GetColor().A));
}

/// The ground of a single result: dark, so that a name in the rarity's colour stands out from a halo of the same.
void DrawPlaque(SceneObject& area, const Color& rarity) {
    // The sprite's name also serves as the name of the child object.
    const auto add = [&](const char* sprite, const LayoutRect& rect, const Color& color) {
        area.CreateChild(sprite, rect).Add<Image>().SetSprite(UiBuild::GuiSprite(sprite)).SetColor(color);
    };
    const LayoutRect plaque = Anchors(0.27f, 0.08f, 0.73f, 0.9f);
    // The pieces go in from the back forward: halo, dark ground, frame, divider. The halo's
    // anchors reach past the area on all sides.
    add("Glow", Anchors(-0.05f, -0.2f, 1.05f, 1.2f), rarity);
    add("RoundWhite", plaque, PlaqueGround);
    add("FrameWhite", plaque, rarity);
    add("Divider", Anchors(0.3f, 0.41f, 0.7f, 0.48f), White);
}

} // namespace

void RecruitUI::Show() {
    if (_panel)
        Hide();
    else
        Build();
}

void RecruitUI::Build() {
    _panel = OpenTemplate(UiPrefabPaths::RecruitPanel, Owner(), UiPrefabHierarchyBind::TryCompleteRecruitPanelRefs,
                          "[RecruitUI] 缺少 RecruitPanel 预制体。");
    if (!_panel)
        return;
    // The other methods use these parts without checking them, so an incomplete panel is rejected
    // here, before a button is wired.
    if (!_panel->InfoText || !_panel->ExchangeContent || !_panel->ResultArea || !_panel->Draw1Button ||
        !_panel->Draw10Button || !_panel->CloseButton)
        return _panel.Reject("[RecruitUI] RecruitPanelRefs 不完整。");
    SetOnClick(_panel->Draw1Button, *this, [this] { DoDraw(1); });
    SetOnClick(_panel->Draw10Button, *this, [this] { DoDraw(10); });
    SetOnClick(_panel->CloseButton, *this, [this] { Hide(); });
    BuildGrid();
    RefreshInfo();
}

void RecruitUI::RefreshInfo() {
    SetText(_panel->InfoText, fmt::format("仙缘: <color=#8c66bf>{}</color>    积分: <color=#5ec4b6>{}</color>",
                                          EconomyManager::Get().XianYuan(), RecruitSystem::Get().RecruitPoints()));
}

void RecruitUI::DoDraw(int n) {
    // This must come before the new result is shown. If the last draw was 3 seconds ago, its timer
    // would wipe the new result after 1 second.
    _pendingClear.Stop();
    _panel->ResultArea->DestroyChildren();
    SetShown(_panel.Root->FindDescendant("IdleArt"), false);

    RecruitSystem& recruiting = RecruitSystem::Get();
    // Only one of the two draws is made: an n of 1 takes the single draw, and another number takes
    // the ten. A null or an empty list leads to the refusal text below.
    const CompanionTemplate* const one = n == 1 ? recruiting.Draw() : nullptr;
    const auto ten = n == 1 ? std::vector<const CompanionTemplate*>{} : recruiting.DrawTen();
    // The single result is granted here, in the argument, whereas ShowTen grants its own.
    if (one)
        ShowOne(*one, recruiting.ProcessDrawResult(*one));
    else if (!ten.empty())
        ShowTen(ten);
    else
        UiBuild::Label(*_panel->ResultArea, "T", Anchors(0.1f, 0.3f, 0.9f, 0.7f), "仙缘不足！", 34, TipColors::Refusal);

    // Runs after the results have been processed, so that the points and the owned marks include
    // this draw.
    RefreshInfo();
    BuildGrid();
    // The timer runs for the refusal text too, and it is what brings the idle art back.
    _pendingClear = StartRoutine(ClearAfter(ResultSeconds));
}

void RecruitUI::ShowOne(const CompanionTemplate& drawn, DrawResult result) {
    SceneObject& area = *_panel->ResultArea;
    DrawPlaque(area, drawn.GetRarityColor());
    UiBuild::Label(area, "T", Anchors(0.05f, 0.45f, 0.95f, 0.92f),
                   fmt::format("[{}] {}  {}x", drawn.GetRarityName(), drawn.Name, Fixed(drawn.Aptitude, 1)), 32,
                   drawn.GetRarityColor());
    UiBuild::Label(area, "T", Anchors(0.05f, 0.08f, 0.95f, 0.42f),
                   result.IsNew ? "★ 新伙伴！" : fmt::format("重复 → +{}积分", result.Points), 24,
                   OutcomeColor(result));
}

void RecruitUI::ShowTen(const std::vector<const CompanionTemplate*>& list) {
    // They are paid for, whether or not they can be shown.
    std::vector<DrawResult> results;
    results.reserve(list.size());
    // Granting is finished before the template is looked up, because a missing template leaves the
    // method early. The results are kept in the order of the list, so one index serves both.
    for (const CompanionTemplate* const drawn : list)
        results.push_back(RecruitSystem::Get().ProcessDrawResult(*drawn));

    const SceneObject* const cellTemplate =
        FindTemplate(UiPrefabPaths::RecruitDrawResultCell, "[RecruitUI] 缺少 RecruitDrawResultCell 预制体。");
    if (!cellTemplate)
        return;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const DrawResult result = results[index];
        SceneObject& cell = _panel->ResultArea->Instantiate(*cellTemplate);
        cell.SetRect(ResultCellRect(index));
        const auto& refs = BindRefs(cell, UiPrefabHierarchyBind::TryCompleteRecruitDrawResultCellRefs);
        SetText(refs.NameText, list[index]->Name, list[index]->GetRarityColor());
        SetText(refs.SubText, result.IsNew ? "★新" : fmt::format("+{}积分", result.Points), OutcomeColor(result));
        TintRim(cell, list[index]->GetRarityColor());
    }
}

Routine RecruitUI::ClearAfter(float seconds) {
    co_await Seconds(seconds);
    // Hide closes the panel without stopping this routine, so the panel may be gone after the
    // wait.
    if (!_panel)
        co_return;
    _panel->ResultArea->DestroyChildren();
    SetShown(_panel.Root->FindDescendant("IdleArt"), true);
}

void RecruitUI::BuildGrid() {
    const SceneObject* const cellTemplate =
        FindTemplate(UiPrefabPaths::RecruitExchangeCell, "[RecruitUI] 缺少 RecruitExchangeCell 预制体。");
    if (!cellTemplate)
        return;
    // The count and the callback's lookup use the same pool, so an index from the grid is a valid
    // position in it.
    CellGrid::Show(*_panel->ExchangeContent, *cellTemplate, ExchangeGrid, static_cast<int>(CompanionPool::All().size()),
                   [this](SceneObject& cell, int index) { FillExchangeCell(cell, CompanionPool::All()[index]); });
}

void RecruitUI::FillExchangeCell(SceneObject& cell, const CompanionTemplate& offer) {
    const auto& refs = BindRefs(cell, UiPrefabHierarchyBind::TryCompleteRecruitExchangeCellRefs);
    // Ownership is looked up by name, so two companions in the pool must not share one.
    const bool isOwned = CompanionManager::Get().Owns(offer.Name);
    const Color color = isOwned ? Palette::Owned : offer.GetRarityColor();
    SetTint(refs.Bg, isOwned ? OwnedGround : Palette::OfferGround);
    TintRim(cell, color);
    SetText(refs.NameText, offer.Name, color);
    SetText(refs.AptText, Fixed(offer.Aptitude, 1) + 'x');
    SetText(refs.OwnedLabel, "已拥有");
    SetShown(refs.OwnedLabel, isOwned);
    // The owned label and the button exclude each other, so a companion that is owned cannot be
    // bought from its cell.
    SetShown(refs.ExchangeButton, !isOwned);
    SetText(refs.ExchangeButtonLabel, fmt::format("{}积分", offer.GetExchangeCost()));
    // The handler refers to the offer itself, so the pool's entry must stay in place while the
    // cell can be clicked.
    SetOnClick(refs.ExchangeButton, *this, [this, &offer] { Exchange(offer); });
}

void RecruitUI::Exchange(const CompanionTemplate& wanted) {
    RecruitSystem& recruiting = RecruitSystem::Get();
    // Checked here so that the player is told the reason. The exchange itself can still refuse,
    // and then the panel is left unchanged.
    if (recruiting.RecruitPoints() < wanted.GetExchangeCost())
        return EventCenter::Publish(Events::FloatTip, "兑换失败，积分不足！");
    if (!recruiting.Exchange(wanted))
        return;
    BuildGrid();
    RefreshInfo();
}

} // namespace Qavo
