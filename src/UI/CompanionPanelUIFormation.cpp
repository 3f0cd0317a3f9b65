/*
 * Draws the cards, moves the selection between them and puts companions into the formation through
 * the replace popup. A card is redrawn from CompanionManager by its index, which is what its click
 * handler keeps. The replace button opens a grid of the companions outside the formation, whose
 * cells remember the place and its occupant from the moment the list opened. A choice is compared
 * with the present formation before it is carried out, and the popup closes either way.
 */
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Core/DataStructs.h"
#include "Engine/Format.h"
#include "Engine/Ui/CellGrid.h"
#include "Realm/RealmManager.h"
#include "Save/SaveManager.h"
#include "UI/CompanionPanelUI.h"
#include "UI/FighterEmblem.h"
#include "UI/FloatTip.h"
#include "UI/Palette.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

// One more than the formation holds, for the player at index 0; the places are 1 to
// MaxFormationSize.
constexpr int CardCount = CompanionManager::MaxFormationSize + 1;
constexpr float CardFontSize = 25;
constexpr Color SelectedCardGround{0.18f, 0.28f, 0.4f};
constexpr Color CardGround{0.08f, 0.1f, 0.15f, 0.9f};
constexpr Color EmptyCardGround{0.06f, 0.06f, 0.1f, 0.7f};
constexpr float IdleButtonAlpha = 0.35f;

constexpr GridLayout CandidateGrid{.Columns = 5, .RowHeight = 98, .RowGap = 8, .ColumnPad = 0.005f};
constexpr float CandidateScrollSensitivity = 30;

// The ground colour and the "Selected" child both mark the selection, so a card without an Image
// still gets its marker.
void PaintCard(const SceneObject& card, bool isSelected, const Color& unselectedGround) {
    if (Image* const ground = card.Get<Image>())
        ground->SetColor(isSelected ? SelectedCardGround : unselectedGround);
    SetShown(card.Find("Selected"), isSelected);
}

std::string PlayerCardText() {
    // A save without a name falls back to the nameless wording, so the first line of the card is
    // not blank.
    const std::string& name = SaveManager::Get().PlayerName();
    return fmt::format("{}\n{}", name.empty() ? NamelessPlayer : name, RealmManager::Get().GetCurrentRealmName());
}

} // namespace

CompanionRarity CompanionPanelUI::GetCompanionRarity(const CompanionData* comp) {
    // Rarity is looked up in the template of the same name and not read from the companion. Null,
    // or a name that the pool does not know, counts as Blue.
    const CompanionTemplate* const found = comp ? CompanionPool::TryGetTemplateByName(comp->Name) : nullptr;
    return found ? found->Rarity : CompanionRarity::Blue;
}

Color CompanionPanelUI::RarityColor(const CompanionData& comp) {
    switch (GetCompanionRarity(&comp)) {
    case CompanionRarity::Purple: return {0.6f, 0.3f, 0.8f};
    case CompanionRarity::Gold: return Palette::Gold;
    case CompanionRarity::Red: return Palette::Red;
    case CompanionRarity::Rainbow: return {1, 0.4f, 0.7f};
    // Blue lands here, and with it the companions whose template was not found.
    default: return {0.3f, 0.6f, 0.9f};
    }
}

SceneObject* CompanionPanelUI::FindCard(int index) const {
    // Null when the scene has no card of that index; the loops over the cards skip it.
    return Owner().Find(fmt::format("CharListArea/CharSlot_{}", index));
}

void CompanionPanelUI::SelectCard(int index) {
    // Must be set before the refreshes, which read it to know whom to show.
    _selectedIndex = index;
    RefreshSlotHighlight();
    RefreshSkillSlots();
    RefreshAll();
}

void CompanionPanelUI::CreateCharacterCards() {
    for (int index = 0; index < CardCount; ++index)
        if (SceneObject* const card = FindCard(index))
            DrawCard(*card, index);
    UpdateReplaceButtonText();
    // The selected place may have lost its companion, so the selection falls back to the player,
    // who has no place to lose.
    if (IsSelectedSlotEmpty())
        SelectCard(0);
}

void CompanionPanelUI::DrawCard(SceneObject& card, int index) {
    // Inactive children are searched too, so a hidden label is still found. A card without any
    // label is left as it is, click handler included.
    Text* const label = card.GetInChildren<Text>(Search::IncludeInactive);
    if (!label)
        return;
    // GetOrAdd lets repeated redraws share one Button. The handler captures the index and not the
    // companion, so it stays right when the occupant changes.
    SetOnClick(&card.GetOrAdd<Button>(), *this, [this, index] { SelectCard(index); });

    const auto comp = CompanionManager::Get().GetByCharIndex(index);
    // Null has two meanings here: at index 0 it is the player, at index 2 a vacant place.
    const bool isEmpty = index > 0 && !comp;
    label->SetFontSize(CardFontSize);
    if (isEmpty)
        label->SetPlainText("空").SetColor(Palette::Vacant);
    else if (comp)
        label->SetPlainText(comp->Name + '\n' + comp->GetRealmName()).SetColor(RarityColor(*comp));
    else
        label->SetPlainText(PlayerCardText()).SetColor(Palette::BrightGreen);
    SetShown(card.Find("Emblem"), !isEmpty);
    // Only companions get their picture set; the player's card keeps the emblem it already has.
    if (comp)
        SetSprite(card.Find<Image>("Emblem"), CompanionEmblem(comp->Name).Picture);
    SetShown(card.Find("Vacancy"), isEmpty);
    PaintCard(card, index == _selectedIndex, isEmpty ? EmptyCardGround : CardGround);
}

void CompanionPanelUI::RefreshSlotHighlight() {
    for (int index = 0; index < CardCount; ++index)
        if (const SceneObject* const card = FindCard(index))
            PaintCard(*card, index == _selectedIndex, CardGround);
}

void CompanionPanelUI::UpdateReplaceButtonText() {
    if (!_replaceBtn)
        return;
    _replaceBtn->SetLabel(_selectedIndex == 0 ? "---" : IsSelectedSlotEmpty() ? "上阵" : "更换");
    // Faded and not disabled, since a tap is told why it does nothing.
    _replaceBtn->Owner().GetOrAdd<CanvasGroup>().SetAlpha(_selectedIndex == 0 ? IdleButtonAlpha : 1);
}

// A new member's aura changes everyone's figures.
void CompanionPanelUI::OnFormationChanged() {
    // Runs before the refreshes because it may change the selection when the member in the
    // selected place has left.
    CreateCharacterCards();
    RefreshAll();
    RefreshSkillSlots();
}

void CompanionPanelUI::OnReplaceClick() {
    // Closing first keeps at most one popup, and the new one starts from the current list and
    // selection.
    _replacePopup.Close();
    if (_selectedIndex == 0)
        return ShowFloatTip("主角不可更换", Palette::BrightRed);
    // A local list, so erasing from it leaves the manager's own untouched. The companions
    // themselves are shared with the manager.
    CompanionList candidates = CompanionManager::Get().AllCompanions();
    std::erase_if(candidates, [](const auto& comp) { return comp->IsInFormation; });
    if (candidates.empty())
        return ShowFloatTip("没有可替换的伙伴", TipColors::Notice);

    constexpr std::string_view Complaint =
        "[CompanionPanelUI] 缺少 CompanionReplacePopup 或 CompanionPickCell 预制体。";
    // Fetched before the popup is opened, so that a missing cell template does not leave an empty
    // popup on screen.
    const SceneObject* const cellTemplate = FindTemplate(UiPrefabPaths::CompanionPickCell, Complaint);
    if (!cellTemplate)
        return;
    _replacePopup = OpenTemplate(UiPrefabPaths::CompanionReplacePopup, Owner(),
                                 UiPrefabHierarchyBind::TryCompleteCompanionReplacePopupRefs, Complaint);
    // Without its title, cell parent or close button the popup could not be filled or dismissed,
    // so it is closed again at once.
    if (!_replacePopup || !_replacePopup->TitleText || !_replacePopup->CellParent || !_replacePopup->CloseButton)
        return _replacePopup.Close();

    // Null here means a vacant place, as the player was turned away above. It switches the title,
    // and later the action, from replacing to joining.
    const auto leaver = GetSelectedCompanion();
    _replacePopup->TitleText->SetPlainText(
        leaver ? fmt::format("替换 [{}] → 选择新伙伴（继承境界/装备/技能）", leaver->Name) : "选择上阵伙伴");
    SetOnClick(_replacePopup->CloseButton, *this, [this] { _replacePopup.Close(); });
    ShowCandidates(*cellTemplate, std::move(candidates));
}

void CompanionPanelUI::ShowCandidates(const SceneObject& cellTemplate, CompanionList candidates) {
    ScrollView& list = ScrollView::Build(_replacePopup->CellParent->CreateChild("ScrollArea"), "Grid");
    list.SetSensitivity(CandidateScrollSensitivity);
    // Must be read before the next statement moves the list into the closure, after which
    // `candidates` is empty.
    const int count = static_cast<int>(candidates.size());
    // The closure owns the list and shares ownership of the leaver, so both outlive this call for
    // as long as the grid keeps it.
    auto fill = [this, candidates = std::move(candidates), place = _selectedIndex,
                 leaver = GetSelectedCompanion()](SceneObject& cell, int index) {
        const auto& candidate = candidates[index];
        const auto& refs = BindRefs(cell, UiPrefabHierarchyBind::TryCompleteCompanionPickCellRefs);
        SetTint(refs.Bg, Palette::CandidateGround);
        SetText(refs.NameText, fmt::format("{}\n资质:{}x", candidate->Name, Fixed(candidate->Aptitude(), 1)),
                RarityColor(*candidate));
        // The shared pointers are copied into the handler, which therefore does not depend on the
        // list in `fill`.
        SetOnClick(refs.CellButton, *this,
                   [this, candidate, place, leaver] { ChooseCandidate(*candidate, place, leaver.get()); });
    };
    CellGrid::Show(list.Content(), cellTemplate, CandidateGrid, count, std::move(fill));
}

void CompanionPanelUI::ChooseCandidate(CompanionData& candidate, int place, CompanionData* leaver) {
    CompanionManager& companions = CompanionManager::Get();
    // The list is as old as the popup. Toggling one who has joined since would take them out again.
    if (!candidate.IsInFormation && companions.GetByCharIndex(place).get() == leaver) {
        // Getting here means that the place still holds the leaver, or is still vacant when both
        // pointers are null. The tip appears only if the manager accepted the change.
        if (leaver ? companions.ReplaceCompanion(*leaver, candidate) : companions.ToggleFormation(candidate))
            ShowFloatTip(leaver ? "已替换为 " + candidate.Name : candidate.Name + " 已上阵", Palette::BrightGreen);
    }
    // Kept last: both companions are referred to through the click handler of a cell in this
    // popup, so do not use them after closing it.
    _replacePopup.Close();
}

} // namespace Qavo
