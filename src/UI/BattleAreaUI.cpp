/*
 * Shows the combat manager's current fight through the cards of both sides and a progress line.
 * OnCreate finds the widgets, builds both sides at full size and subscribes to the combat events.
 * Turn and layout events then update the line and mark the cards dirty, and OnUpdate redraws the
 * cards when they are marked or the poll interval is up. The countdowns are routines that write to
 * the same progress line as the turn events.
 */
#include "UI/BattleAreaUI.h"

#include "Combat/CombatManager.h"
#include "Core/EventCenter.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "UI/AutoSellEquipmentPanel.h"
#include "UI/FighterEmblem.h"
#include "UI/Palette.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr float BattleSlotPollInterval = 0.12f;
constexpr float EnemySlotsHideDelayAfterSettlement = 0.5f;
constexpr int WarningTurns = 5;

} // namespace

void BattleAreaUI::OnCreate() {
    _stageProgressText = Owner().FindDescendant<Text>("StageProgressText");
    _frontLine = Owner().Find("FrontLine");
    _attackAnimLayer = &Owner().CreateChild("AttackAnimLayer");
    // Both sides start with the maximum number of slots; a layout reset in the Loading state later
    // rebuilds them to the number of units.
    _playerSide.RebuildSideSlots(Owner(), BattleSide::MaxSlots);
    _enemySide.RebuildSideSlots(Owner(), BattleSide::MaxSlots);
    WireControls();
    SubscribeToCombat();
}

void BattleAreaUI::SubscribeToCombat() {
    EventCenter::Subscribe(Events::CombatTurnChanged, *this, [this](int turn) { OnTurnChanged(turn); });
    EventCenter::Subscribe(Events::CombatBattleWon, *this, [this](const StageData& stage) { ShowVictoryPopup(stage); });
    EventCenter::Subscribe(Events::CombatDamageDisplay, *this,
                           [this](const DamageDisplayArgs& args) { OnDamageDisplay(args); });
    EventCenter::Subscribe(Events::CombatRewardGained, *this,
                           [this](const StageReward& reward) { OnRewardGained(reward); });
    EventCenter::Subscribe(Events::CombatEquipDrop, *this, [this](const EquipmentData& equip) { OnEquipDrop(equip); });
    EventCenter::Subscribe(Events::CombatBattleLayoutReset, *this, [this] { OnBattleLayoutReset(); });
}

void BattleAreaUI::OnUpdate() {
    // A lunge glides between the places that the cards had when it set out.
    if (const Box area = Owner().WorldPlacement().Bounds(); std::exchange(_laidOutIn, area) != area)
        ResetAllSlotPositions();
    // An idle frame leaves the timer and the dirty mark untouched, so a mark set meanwhile causes
    // a redraw on the first frame of the next state.
    if (CombatManager::Get().CurrentState() == BattleState::Idle)
        return;
    _battleSlotPollTimer += Time::Delta();
    // The exchange stands first so that the mark is cleared even when the interval is up as well.
    // The other way round, the mark would survive a timed redraw and cause a second one a frame
    // later.
    if (!std::exchange(_battleSlotsDirty, false) && _battleSlotPollTimer < BattleSlotPollInterval)
        return;
    _battleSlotPollTimer = 0;
    RefreshSlots();
}

void BattleAreaUI::OnDestroy() {
    // The popup's root is held in run-local storage and not by this component, so it is closed
    // here explicitly.
    AutoSellEquipmentPanel::Hide();
}

void BattleAreaUI::OnBattleLayoutReset() {
    // Only a reset during Loading rebuilds the cards and emblems; in any other state the existing
    // cards are kept and sent home.
    if (CombatManager::Get().CurrentState() == BattleState::Loading) {
        RebuildSlots();
        // No countdown leads up to a stage's first fight, and the line would still name the stage before.
        SetText(_stageProgressText, CombatManager::Get().CurrentStageName(), White);
    } else {
        ResetAllSlotPositions();
    }
    _battleSlotsDirty = true;
    RefreshSlots();
}

void BattleAreaUI::RebuildSlots() {
    const CombatManager& combat = CombatManager::Get();
    const UnitList& allies = combat.GetPlayerUnits();
    _playerSide.RebuildSideSlots(Owner(), allies.size());
    // Ally 0 is the player and the rest are companions. Indexing the units by slot relies on the
    // rebuild above making no more slots than there are units.
    for (std::size_t i = 0; i < _playerSide.Slots().size(); ++i)
        _playerSide.Slots()[i].Card->SetEmblem(i == 0 ? PlayerEmblem() : CompanionEmblem(allies[i]->Name));

    const UnitList& enemies = combat.GetEnemyUnits();
    _enemySide.RebuildSideSlots(Owner(), enemies.size());
    for (std::size_t i = 0; i < _enemySide.Slots().size(); ++i)
        _enemySide.Slots()[i].Card->SetEmblem(EnemyEmblem(enemies[i]->Element, combat.IsBossFight()));
}

void BattleAreaUI::ResetAllSlotPositions() {
    _playerSide.RestoreSlotsToHome();
    _enemySide.RestoreSlotsToHome();
}

void BattleAreaUI::RefreshSlots() {
    const CombatManager& combat = CombatManager::Get();
    const bool isOver = combat.CurrentState() == BattleState::Victory || combat.CurrentState() == BattleState::Defeat;
    SetShown(_frontLine, !isOver);
    // The moment for hiding is fixed by the first refresh after the fight ends. Setting it on each
    // refresh would push it back with every poll, and the enemies would never go. A fight seen to
    // end at 100.0 loses its enemy cards at the first refresh from 100.5 on, and a new fight
    // clears the moment.
    if (!isOver)
        _enemySlotsHideAfterUnscaledTime.reset();
    else if (!_enemySlotsHideAfterUnscaledTime)
        _enemySlotsHideAfterUnscaledTime = Time::RealNow() + EnemySlotsHideDelayAfterSettlement;

    const bool enemiesAreGone =
        _enemySlotsHideAfterUnscaledTime && Time::RealNow() >= *_enemySlotsHideAfterUnscaledTime;
    _playerSide.UpdateSide(combat.GetPlayerUnits());
    // The manager's own units stay as they are; only the display gets an empty list. The
    // conditional yields a temporary that lasts until the end of this call, so UpdateSide must not
    // keep a reference to it.
    _enemySide.UpdateSide(enemiesAreGone ? UnitList{} : combat.GetEnemyUnits());
}

void BattleAreaUI::OnTurnChanged(int turn) {
    // The first turn opens a fight, so cards still displaced by a lunge go back to their places.
    if (turn <= 1)
        ResetAllSlotPositions();
    _battleSlotsDirty = true;
    // The line turns red once five or fewer turns remain: with a limit of 30, turn 24 is still
    // white and turn 25 is red.
    SetText(_stageProgressText,
            fmt::format("{}  回合 {}/{}", CombatManager::Get().CurrentStageName(), turn, CombatManager::MaxTurns),
            CombatManager::MaxTurns - turn > WarningTurns ? White : Palette::Red);
}

void BattleAreaUI::ShowCountdown(float seconds, std::string_view stageName, std::string_view waitingLabel) {
    // The routine runs on after this call returns, so the names are copied into strings that it
    // owns; the caller's views might be gone by then.
    StartCountdown(CountdownRoutine(seconds, std::string(stageName), std::string(waitingLabel)));
}

void BattleAreaUI::ShowBossChallengeCountdown(float seconds) {
    StartCountdown(BossChallengeCountdownRoutine(seconds));
}

void BattleAreaUI::StartCountdown(Routine countdown) {
    // The old countdown has to stop first, or two routines would write to the progress line in
    // turn.
    _countdownCoroutine.Stop();
    _countdownCoroutine = StartRoutine(std::move(countdown));
}

Routine BattleAreaUI::CountdownRoutine(float seconds, std::string stageName, std::string waitingLabel) {
    co_await CountDown(seconds, fmt::format("{}  {} ", stageName, waitingLabel), "..");
    SetText(_stageProgressText, stageName, White);
}

Routine BattleAreaUI::BossChallengeCountdownRoutine(float seconds) {
    co_await CountDown(seconds, "即将挑战首领 ", " ..");
    // The name is read after the wait, so the line shows the stage that is current when the
    // countdown ends, not the one at its start.
    SetText(_stageProgressText, CombatManager::Get().CurrentStageName(), White);
}

Routine BattleAreaUI::CountDown(float seconds, std::string before, std::string after) {
    // The text is drawn before the wait, so three seconds start at 3.0 and not a frame later. With
    // zero or fewer seconds nothing is drawn and the caller goes on at once.
    while (seconds > 0) {
        SetText(_stageProgressText, fmt::format("{}{}{}", before, Fixed(seconds, 1), after), Palette::Gold);
        co_await NextFrame();
        // Subtracted after the wait, so the time taken off is that of the frame just reached.
        seconds -= Time::Delta();
    }
}

} // namespace Qavo
