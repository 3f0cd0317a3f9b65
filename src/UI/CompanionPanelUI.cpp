/*
 * Runs the character panel, which shows one selected character's attributes, realm, equipment and
 * skills. OnCreate looks up the controls, OnStart attaches buttons and events, and DelayInit fills
 * the panel two frames later. The selected index decides whose data is shown: 0 is the player, and
 * higher numbers are companion slots that may be empty. Events redraw the parts they affect, and
 * the equipment and skill components on the same object are given the index whenever they are
 * refreshed.
 */
#include "UI/CompanionPanelUI.h"

#include "Attribute/AttributeSystem.h"
#include "Combat/CharacterCombatStats.h"
#include "Companion/CompanionManager.h"
#include "Core/EventCenter.h"
#include "Engine/Format.h"
#include "Engine/Numbers.h"
#include "Equipment/EquipmentExchange.h"
#include "UI/EquipmentPanelUI.h"
#include "UI/FloatTip.h"
#include "UI/RecruitUI.h"
#include "UI/SkillSlotUI.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr FloatTipStyle PanelTip;
constexpr FloatTipStyle ResultPopup{.Name = "BreakthroughPopup",
                                    .Rect = Anchors(0.1f, 0.4f, 0.9f, 0.5f),
                                    .Seconds = 2,
                                    .Rise = 0,
                                    .FadeFrom = 1,
                                    .Bold = false};

} // namespace

void CompanionPanelUI::OnCreate() {
    // The field's own type decides which component is searched for, so a field and its named
    // object have to agree.
    const auto find = [this]<class T>(Handle<T>& field, std::string_view name) {
        field = Owner().FindDescendant<T>(name);
    };
    find(_realmText, "RealmText");
    find(_atkText, "AtkText");
    find(_ftkText, "FtkText");
    find(_hpText, "HpText");
    find(_physDefText, "PhysDefText");
    find(_magDefText, "MagDefText");
    find(_aptText, "AptText");
    find(_detailBtn, "DetailBtn");
    find(_moreAttrBtn, "MoreAttrBtn");
    find(_breakthroughCostText, "BreakthroughCostText");
    find(_cultivationFill, "CultivationFill");
    find(_successRateText, "SuccessRateText");
    find(_failureLossText, "FailureLossText");
    find(_breakthroughBtn, "BreakthroughBtn");
    find(_realmDanText, "RealmDanText");
    find(_pillIcon, "PillIcon");
    find(_useDanBtn, "UseDanBtn");
    find(_recruitBtn, "RecruitBtn");
    find(_trainBtn, "TrainBtn");
    find(_replaceBtn, "ReplaceBtn");
}

void CompanionPanelUI::OnStart() {
    WireButtons();
    SubscribeToEvents();
    // Buttons and events are live from here on, but the cards and the equipment and skill slots
    // come only with DelayInit. A handler that runs in between can find _equipPanel and
    // _skillSlotUI still null.
    StartRoutine(DelayInit());
}

void CompanionPanelUI::OnDestroy() {
    CloseAllocatePanel();
    _fullAttrPanel.Close();
}

void CompanionPanelUI::WireButtons() {
    SetOnClick(_breakthroughBtn, *this, [this] { OnBreakthroughClick(); });
    SetOnClick(_detailBtn, *this, [this] { ToggleDetailPanel(); });
    SetOnClick(_moreAttrBtn, *this, [this] { ToggleFullAttrPanel(); });
    SetOnClick(_recruitBtn, *this, [this] { OnRecruitClick(); });
    SetOnClick(_useDanBtn, *this, [this] { OnUseDanClick(); });
    SetOnClick(_replaceBtn, *this, [this] { OnReplaceClick(); });
    // The training button gets no handler and is hidden.
    SetShown(_trainBtn, false);
}

void CompanionPanelUI::SubscribeToEvents() {
    // The player's and a companion's breakthroughs end in the same handlers, whichever character
    // is selected.
    for (const Event<> success : {Events::RealmBreakthroughSuccess, Events::CompanionBreakthroughSuccess})
        EventCenter::Subscribe(success, *this, [this] { OnBreakthroughSuccess(); });
    for (const Event<> failure : {Events::RealmBreakthroughFailed, Events::CompanionBreakthroughFailed})
        EventCenter::Subscribe(failure, *this, [this] { OnBreakthroughFailed(); });
    // Refining a companion's piece announces only that equipment changed.
    for (const Event<> change : {Events::AttributeChanged, Events::SkillEquipped, Events::EquipmentChanged})
        EventCenter::Subscribe(change, *this, [this] { RefreshAttributes(); });
    // Kept apart from the changes above because its handler skips the refresh while the player is
    // selected.
    EventCenter::Subscribe(Events::GemChanged, *this, [this] { OnGemChangedRefreshAttributes(); });
    EventCenter::Subscribe(Events::CompanionFormationChanged, *this, [this] { OnFormationChanged(); });
    EventCenter::Subscribe(Events::CharacterNameChanged, *this,
                           [this](const std::string&) { StartRoutine(RefreshOnceCharacterIsLoaded()); });
    EventCenter::Subscribe(Events::FloatTip, *this, [this](const std::string& msg) { OnFloatTip(msg); });
}

Routine CompanionPanelUI::DelayInit() {
    co_await NextFrame();
    co_await NextFrame();
    CreateCharacterCards();
    // Runs before SetupEquipmentSlots, so the equipment labels are passed over in this first round
    // and the setup that follows takes care of them.
    RefreshAll();
    SetupEquipmentSlots();
}

// The name is announced before the rest of a new or restored character is in place.
Routine CompanionPanelUI::RefreshOnceCharacterIsLoaded() {
    co_await NextFrame();
    OnFormationChanged();
}

void CompanionPanelUI::SetupEquipmentSlots() {
    _equipPanel = &Owner().GetOrAdd<EquipmentPanelUI>();
    // The index is set before Setup, so that Setup already runs for the selected character. Both
    // components are fetched with GetOrAdd, so one that is already on the object is used again.
    _equipPanel->SetSelectedCharIndex(_selectedIndex);
    _equipPanel->Setup();
    _skillSlotUI = &Owner().GetOrAdd<SkillSlotUI>();
    _skillSlotUI->Setup(_selectedIndex);
}

std::shared_ptr<CompanionData> CompanionPanelUI::GetSelectedCompanion() const {
    return CompanionManager::Get().GetByCharIndex(_selectedIndex);
}

bool CompanionPanelUI::IsSelectedSlotEmpty() const {
    // The player's index is never empty, even when no companion data is found for it. A null
    // companion therefore means an empty slot only for indices above 0.
    return _selectedIndex > 0 && !GetSelectedCompanion();
}

// A guard for actions that need a character: on an empty slot it tells the user why nothing
// happens and returns false, so callers should stop there.
bool CompanionPanelUI::RequireCharacter() {
    const bool isEmpty = IsSelectedSlotEmpty();
    if (isEmpty)
        ShowFloatTip("该槽位没有角色", TipColors::Notice);
    return !isEmpty;
}

std::shared_ptr<EquipmentInstance> CompanionPanelUI::GetCurrentEquipment(EquipmentSlot slot) const {
    // For the player the companion pointer can be null, so GetWorn is called with null in that
    // case. The temporary shared pointer lives until the call has returned.
    return IsSelectedSlotEmpty() ? nullptr : EquipmentExchange::GetWorn(GetSelectedCompanion().get(), slot);
}

float CompanionPanelUI::GetDisplayedCombatAttributeValue(AttributeType attr, int charIndex, const CompanionData* comp) {
    // The companion argument counts only for indices above 0. An empty slot yields 0, so its rows
    // read like "生命:0".
    if (charIndex <= 0)
        return PlayerCombatStats(AttributeSystem::Get()).GetValue(attr);
    return comp ? CompanionCombatStats(*comp, charIndex).GetValue(attr) : 0;
}

void CompanionPanelUI::RefreshAll() {
    RefreshAttributes();
    RefreshBreakthroughInfo();
    UpdateReplaceButtonText();
    RefreshEquipSlotLabels();
    RefreshAllocatePanel();
}

void CompanionPanelUI::RefreshAttributes() {
    // Holding the shared pointer here keeps the companion alive for all the raw-pointer calls
    // below.
    const auto comp = GetSelectedCompanion();
    const auto show = [&](Text* row, std::string_view label, AttributeType attr) {
        const float value = GetDisplayedCombatAttributeValue(attr, _selectedIndex, comp.get());
        SetText(row, fmt::format("{}:{}", label, RoundToInt64(value)));
    };
    show(_atkText, "物理攻击", AttributeType::PhysicalAttack);
    show(_ftkText, "法术攻击", AttributeType::MagicalAttack);
    show(_hpText, "生命", AttributeType::MaxHP);
    show(_physDefText, "物防", AttributeType::PhysicalDefense);
    show(_magDefText, "法防", AttributeType::MagicalDefense);

    // The five rows above are already written as zeros for an empty slot. Returning here keeps
    // SelectedRealmName from being asked about a character that isn't there.
    if (IsSelectedSlotEmpty()) {
        SetText(_aptText, "资质:-");
        SetText(_realmText, "无");
        return;
    }
    // The player has no companion data and is shown with an aptitude of 1.
    SetText(_aptText, fmt::format("资质:{}x", Fixed(comp ? comp->Aptitude() : 1.0f, 2)));
    SetText(_realmText, SelectedRealmName());
}

void CompanionPanelUI::RefreshEquipSlotLabels() {
    if (!_equipPanel)
        return;
    // The index is passed on before the labels are redrawn; otherwise they would still belong to
    // the character selected before.
    _equipPanel->SetSelectedCharIndex(_selectedIndex);
    _equipPanel->RefreshLabels();
}

void CompanionPanelUI::RefreshSkillSlots() {
    // RefreshAll doesn't call this directly, so a change of selection has to refresh the skill
    // slots as well.
    if (_skillSlotUI)
        _skillSlotUI->SetCharIndex(_selectedIndex);
}

// The player's sheet announces its own changes.
void CompanionPanelUI::OnGemChangedRefreshAttributes() {
    if (_selectedIndex > 0)
        RefreshAttributes();
}

void CompanionPanelUI::OnRecruitClick() {
    Owner().GetOrAdd<RecruitUI>().Show();
}

void CompanionPanelUI::OnFloatTip(std::string_view msg) {
    // Messages from the shared tip event are drawn in the refusal colour, unlike the notice that
    // RequireCharacter shows.
    ShowFloatTip(msg, TipColors::Refusal);
}

void CompanionPanelUI::ShowFloatTip(std::string_view msg, const Color& color) {
    // While the panel is hidden, tips are dropped rather than kept for later.
    if (!Owner().IsActiveInHierarchy())
        return;
    // The namespace is needed: inside the class the plain name finds the member function, which
    // hides the free one.
    Qavo::ShowFloatTip(Owner(), msg, color, PanelTip);
}

void CompanionPanelUI::ShowPopup(std::string_view msg, const Color& color) {
    // The previous result goes first, so that two breakthroughs in quick succession don't overlap
    // at the same place.
    Destroy(_popup);
    // The parent of the returned object is stored, not the object itself, and that parent is what
    // the next call destroys.
    _popup = Qavo::ShowFloatTip(Owner(), msg, color, ResultPopup).Owner().Parent();
}

} // namespace Qavo
