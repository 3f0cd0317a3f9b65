/*
 * Drives the flow from fight to fight: a fight, its rewards, a countdown, then the next fight.
 * StartFight builds the units and the turn queue and starts the battle routine; EndBattle settles
 * the outcome and starts a countdown, except after a boss victory, when the flow rests until it is
 * started again. One routine carries the fight and another the countdown. The flags for a boss
 * fight, a queued boss and a cleared stage decide which fight may come next.
 */
#include "Combat/CombatManager.h"

#include "Combat/BattleCountdown.h"
#include "Companion/CompanionManager.h"
#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Enemy/StageData.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Equipment/EquipmentDatabase.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float BossDropChance = 0.18f;
constexpr float NormalDropChance = 0.06f;
constexpr float TurnDelayAtUnitSpeed = 0.5f;
constexpr float MinBattleSpeed = 0.5f;

void Grant(const StageReward& reward) {
    RealmManager::Get().AddCultivation(static_cast<float>(reward.XiuWei), true);
    EconomyManager::Get().AddLingBi(reward.LingShi);
    EconomyManager::Get().AddXianYuan(reward.XianYuan);
}

/// The party's highest realm. Mortals have no equipment of their own and find that of the first realm.
int DropRealm() {
    int realm = std::max(1, RealmManager::Get().CurrentMajorIndex());
    for (const auto& companion : CompanionManager::Get().FormationCompanions())
        realm = std::max(realm, companion->MajorIndex);
    return realm;
}

// The wait is returned with or without a view, so the pace of the fights does not depend on the
// scene.
Wait CountDownToNormalFight(std::string_view stageName) {
    if (auto* const view = Scene::Current().FindComponent<BattleCountdown>())
        view->ShowCountdown(CombatManager::BattleIntermissionSeconds, stageName, "寻找怪物中");
    return Seconds(CombatManager::BattleIntermissionSeconds);
}

Wait CountDownToBossFight() {
    if (auto* const view = Scene::Current().FindComponent<BattleCountdown>())
        view->ShowBossChallengeCountdown(CombatManager::BattleIntermissionSeconds);
    return Seconds(CombatManager::BattleIntermissionSeconds);
}

} // namespace

std::string CombatManager::CurrentStageName() const {
    return _currentStage ? _currentStage->StageName : "";
}

void CombatManager::StartBattle(std::shared_ptr<const StageData> stage) {
    if (_currentState == BattleState::InProgress || !stage)
        return;
    _currentStage = std::move(stage);
    _isStageCleared = false;
    _isBossFight = false;
    StartFight();
}

BossChallengeRequestResult CombatManager::RequestBossChallenge(bool fromExplicitChallengeButton) {
    using enum BossChallengeRequestResult;
    // A second victory over a fallen boss would count as another stage cleared.
    if (!_currentStage || _isStageCleared)
        return Invalid;
    if (_isBossFight)
        return AlreadyInBossFight;
    // The exchange sets the flag and yields its old value: a first request finds false and is
    // queued, a second finds true and is told so.
    if (_currentState == BattleState::Loading || _currentState == BattleState::InProgress)
        return std::exchange(_queuedBossAfterNormalWin, true) ? AlreadyQueuedAfterThisFight : OkQueuedAfterThisFight;
    // No fight is running here, and the boss countdown replaces a normal one that may be pending.
    StartIntermission(ContinueBossFromIntermission(fromExplicitChallengeButton));
    return OkCountdownStarted;
}

void CombatManager::ChallengeBoss() {
    if (!_currentStage)
        return;
    // Unlike StartBattle, this breaks off a running fight, which then ends with no result and no
    // reward.
    StopAndRest();
    _isBossFight = true;
    StartFight();
}

void CombatManager::SetAutoChallenge(bool enabled) {
    _isAutoChallenge = enabled;
    EventCenter::Publish(Events::CombatAutoChallengeChanged, enabled);
}

void CombatManager::SetBattleSpeed(float speed) {
    // Speed 2 gives a delay of 0.25 seconds. Speeds below 0.5, zero and negative ones included,
    // count as 0.5 and give 1 second, so the division is always defined.
    _turnDelay = TurnDelayAtUnitSpeed / std::max(speed, MinBattleSpeed);
}

void CombatManager::ForceStopCombatAndIntermission() {
    StopAndRest();
    ClearBossFlags();
    // The stage itself is kept, so its boss can be requested again afterwards.
    _isStageCleared = false;
    EventCenter::Publish(BattleLayoutResetEvent);
}

// Leaves the boss flags alone: ChallengeBoss sets its own afterwards, and a forced stop clears
// them.
void CombatManager::StopAndRest() {
    _battleRoutine.Stop();
    _continueRoutine.Stop();
    _currentState = BattleState::Idle;
    RestorePlayerUnits();
}

void CombatManager::ClearBossFlags() {
    _isBossFight = false;
    _queuedBossAfterNormalWin = false;
}

void CombatManager::StartFight() {
    _currentState = BattleState::Loading;
    _turnCount = 0;
    RefreshPlayerUnitsFromAttributes();
    RefreshEnemyUnits();
    _turnQueue.Initialize(LivingUnitsOfBothSides());
    // Only after the queue has taken the new units may the old ones go, since until then it may
    // still point at them.
    _replacedUnits.clear();
    // With nobody to fight, no battle routine starts and the state returns to Idle, so a later
    // StartBattle is accepted.
    if (_enemyUnits.empty()) {
        _currentState = BattleState::Idle;
        return;
    }
    ArmFormationPassives();
    EventCenter::Publish(BattleLayoutResetEvent);
    _currentState = BattleState::InProgress;
    // Some callers come here without StopAndRest, and two battle loops must not work on the same
    // units.
    _battleRoutine.Stop();
    _battleRoutine = StartRoutine(BattleLoop());
}

void CombatManager::EndBattle(BattleState state) {
    _currentState = state;
    // Set before the rewards: FinishBossVictory clears the boss flag that this reads, and a
    // listener that starts the next stage resets this mark, which must then stay reset.
    _isStageCleared = state == BattleState::Victory && _isBossFight;
    RestorePlayerUnits();
    EventCenter::Publish(BattleLayoutResetEvent);
    if (state == BattleState::Defeat)
        FinishDefeat();
    else if (_isBossFight)
        FinishBossVictory();
    else
        FinishNormalVictory();
}

void CombatManager::FinishBossVictory() {
    // A listener may start the next stage while others are still reading this one.
    const std::shared_ptr<const StageData> stage = _currentStage;
    Grant(stage->BossReward);
    TryDropEquipment(BossDropChance);
    EventCenter::Publish(Events::CombatBattleWon, *stage);
    ClearBossFlags();
}

void CombatManager::FinishNormalVictory() {
    // Read once, so that the reward announced is the one that was granted.
    const StageReward reward = _currentStage->GetNormalReward();
    Grant(reward);
    EventCenter::Publish(Events::CombatRewardGained, reward);
    TryDropEquipment(NormalDropChance);
    EventCenter::Publish(Events::CombatWaveCleared, 0);
    StartIntermission(_isAutoChallenge || _queuedBossAfterNormalWin ? ContinueToBoss() : ContinueNormal());
}

void CombatManager::FinishDefeat() {
    EventCenter::Publish(Events::CombatBattleLost);
    // Clearing first drops a queued boss. The next fight is a normal one even with the automatic
    // challenge on, which tries again after the next normal victory.
    ClearBossFlags();
    StartIntermission(ContinueNormal());
}

void CombatManager::TryDropEquipment(float chance) {
    // With a chance of 0.06, a roll of 0.05 goes on and a roll of 0.07 drops nothing.
    if (Random::Value() > chance)
        return;
    const int slot = Random::Range(0, static_cast<int>(EquipmentDatabase::Slots.size()));
    const std::optional<EquipmentData> piece = EquipmentDatabase::CreateEquipment(DropRealm(), slot);
    if (piece && InventoryManager::Get().AddEquipmentItem(*piece) > 0)
        EventCenter::Publish(Events::CombatEquipDrop, *piece);
}

void CombatManager::StartIntermission(Routine intermission) {
    // At most one countdown is pending; a newer one replaces it.
    _continueRoutine.Stop();
    _continueRoutine = StartRoutine(std::move(intermission));
}

Routine CombatManager::ContinueNormal() {
    co_await CountDownToNormalFight(_currentStage->StageName);
    StartFightAfterIntermission(false);
}

// Not a coroutine itself, so the queued flag is used up at once, before the countdown. A queued
// boss then counts as asked for by button and comes even if the automatic challenge is switched
// off meanwhile.
Routine CombatManager::ContinueToBoss() {
    return ContinueBossFromIntermission(std::exchange(_queuedBossAfterNormalWin, false));
}

Routine CombatManager::ContinueBossFromIntermission(bool fromExplicitChallengeButton) {
    co_await CountDownToBossFight();
    // Read only now: switching the automatic challenge off during the countdown calls the boss off.
    StartFightAfterIntermission(fromExplicitChallengeButton || _isAutoChallenge);
}

void CombatManager::StartFightAfterIntermission(bool againstBoss) {
    // StartBattle does not stop a pending countdown. If it has begun a fight in the meantime, the
    // countdown ends here without disturbing it.
    if (_isBossFight || _currentState == BattleState::InProgress)
        return;
    if (againstBoss)
        ChallengeBoss();
    else
        StartFight();
}

} // namespace Qavo
