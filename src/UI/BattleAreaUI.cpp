#include "UI/BattleAreaUI.h"

#include "Combat/CombatManager.h"
#include "Core/EventCenter.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "UI/AutoSellEquipmentPanel.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr float BattleSlotPollInterval = 0.12f;
constexpr float EnemySlotsHideDelayAfterSettlement = 0.5f;
constexpr int WarningTurns = 5;
constexpr Color LastTurnsColor{0.85f, 0.2f, 0.2f};
constexpr Color CountdownColor{0.83f, 0.66f, 0.29f};

} // namespace

void BattleAreaUI::OnCreate() {
    _stageProgressText = Owner().FindDescendant<Text>("StageProgressText");
    _attackAnimLayer = &Owner().CreateChild("AttackAnimLayer");
    _playerSide.Rebuild(Owner(), BattleSide::MaxSlots);
    _enemySide.Rebuild(Owner(), BattleSide::MaxSlots);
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
    if (CombatManager::Get().CurrentState() == BattleState::Idle)
        return;
    _battleSlotPollTimer += Time::Delta();
    if (!std::exchange(_battleSlotsDirty, false) && _battleSlotPollTimer < BattleSlotPollInterval)
        return;
    _battleSlotPollTimer = 0;
    RefreshSlots();
}

void BattleAreaUI::OnDestroy() {
    AutoSellEquipmentPanel::Hide();
}

void BattleAreaUI::OnBattleLayoutReset() {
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
    _playerSide.Rebuild(Owner(), combat.GetPlayerUnits().size());
    _enemySide.Rebuild(Owner(), combat.GetEnemyUnits().size());
    // The templates carry the emblems of a companion and of a common enemy.
    if (!_playerSide.Slots().empty())
        _playerSide.Slots().front().Card->SetEmblem("EmblemPlayer");
    if (combat.IsBossFight())
        for (const BattleSide::Slot& slot : _enemySide.Slots())
            slot.Card->SetEmblem("EmblemBoss");
}

void BattleAreaUI::ResetAllSlotPositions() {
    _playerSide.ResetPositions();
    _enemySide.ResetPositions();
}

void BattleAreaUI::RefreshSlots() {
    const CombatManager& combat = CombatManager::Get();
    if (combat.CurrentState() != BattleState::Victory && combat.CurrentState() != BattleState::Defeat)
        _enemySlotsHideTime.reset();
    else if (!_enemySlotsHideTime)
        _enemySlotsHideTime = Time::RealNow() + EnemySlotsHideDelayAfterSettlement;

    const bool enemiesAreGone = _enemySlotsHideTime && Time::RealNow() >= *_enemySlotsHideTime;
    _playerSide.Update(combat.GetPlayerUnits());
    _enemySide.Update(enemiesAreGone ? UnitList{} : combat.GetEnemyUnits());
}

void BattleAreaUI::OnTurnChanged(int turn) {
    if (turn <= 1)
        ResetAllSlotPositions();
    _battleSlotsDirty = true;
    SetText(_stageProgressText,
            fmt::format("{}  回合 {}/{}", CombatManager::Get().CurrentStageName(), turn, CombatManager::MaxTurns),
            CombatManager::MaxTurns - turn > WarningTurns ? White : LastTurnsColor);
}

void BattleAreaUI::ShowCountdown(float seconds, std::string_view stageName, std::string_view waitingLabel) {
    StartCountdown(
        CountdownRoutine(seconds, fmt::format("{}  {} ", stageName, waitingLabel), "..", std::string(stageName)));
}

void BattleAreaUI::ShowBossChallengeCountdown(float seconds) {
    StartCountdown(CountdownRoutine(seconds, "即将挑战首领 ", " ..", CombatManager::Get().CurrentStageName()));
}

void BattleAreaUI::StartCountdown(Routine countdown) {
    _countdownRoutine.Stop();
    _countdownRoutine = StartRoutine(std::move(countdown));
}

Routine BattleAreaUI::CountdownRoutine(float seconds, std::string before, std::string after, std::string stageName) {
    for (; seconds > 0; seconds -= Time::Delta()) {
        SetText(_stageProgressText, before + Fixed(seconds, 1) + after, CountdownColor);
        co_await NextFrame();
    }
    SetText(_stageProgressText, stageName, White);
}

} // namespace Qavo
