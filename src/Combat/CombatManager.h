#pragma once

#include "Combat/CombatUnit.h"
#include "Combat/DamageResult.h"
#include "Combat/TurnQueue.h"
#include "Core/Events.h"
#include "Core/Singleton.h"

#include <span>

namespace Qavo {

struct Attack;
struct EnemyData;
struct EnemySpawnEntry;

enum class BossChallengeRequestResult {
    OkCountdownStarted,
    OkQueuedAfterThisFight,
    AlreadyInBossFight,
    AlreadyQueuedAfterThisFight,
    Invalid
};

/// How a skill picks among the units it may target.
enum class TargetPriority { Random, LowestHealth, HighestCombinedAttack };

/// Fights the current stage: one normal fight after another, and its boss when asked. After a boss victory it waits
/// for the next stage. The sources are split by the topics below.
class CombatManager final : public Singleton<CombatManager> {
public:
    static constexpr float BattleIntermissionSeconds = 1.2f;
    static constexpr Event<> BattleLayoutResetEvent = Events::CombatBattleLayoutReset;
    static constexpr int MaxTurns = 50;

    // The flow from fight to fight.

    [[nodiscard]] BattleState CurrentState() const { return _currentState; }
    [[nodiscard]] bool IsAutoChallenge() const { return _isAutoChallenge; }
    [[nodiscard]] int TurnCount() const { return _turnCount; }
    [[nodiscard]] bool IsBossFight() const { return _isBossFight; }
    [[nodiscard]] std::string CurrentStageName() const;

    /// Starts a normal fight of the stage, unless a fight is in progress.
    void StartBattle(std::shared_ptr<const StageData> stage);
    [[nodiscard]] BossChallengeRequestResult RequestBossChallenge(bool fromExplicitChallengeButton);
    /// Starts the boss fight at once.
    void ChallengeBoss();
    void SetAutoChallenge(bool enabled);
    void SetBattleSpeed(float speed);
    void ForceStopCombatAndIntermission();

    // The units.

    [[nodiscard]] UnitList GetPlayerUnits() const { return _playerUnits; }
    [[nodiscard]] UnitList GetEnemyUnits() const { return _enemyUnits; }
    /// Stands until the next fight builds its own.
    void SetPlayerUnits(UnitList units);
    void RestorePlayerUnits();
    [[nodiscard]] static std::shared_ptr<CombatUnit> CreatePlayerUnit();
    [[nodiscard]] static std::shared_ptr<CombatUnit> CreateFromEnemyData(const EnemyData& data, FormationRow row);

    // Targets.

    [[nodiscard]] static CombatUnit* GetTauntedOrDefault(const CombatUnit& actor, const UnitList& enemies);
    [[nodiscard]] static TargetList SelectTargets(const UnitList& pool, int count, TargetPriority priority);
    [[nodiscard]] static TargetList SelectFallen(const UnitList& pool, int count);
    [[nodiscard]] static TargetList SelectBossSkillTargets(const UnitList& enemies, int count);
    [[nodiscard]] bool TargetIsBossOrEliteForDamage(const CombatUnit& defender) const;

    // Damage.

    /// Calculates a hit and applies it. Returns its damage before shields and shares, 0 when it was dodged.
    float Strike(CombatUnit& attacker, CombatUnit& target, const Attack& attack, std::string_view skillName,
                 bool firstSingleTargetMitigationSkill);
    void ApplyDamage(CombatUnit* attacker, CombatUnit& target, const DamageResult& result, std::string_view skillName,
                     bool firstSingleTargetMitigationSkill);
    void KillUnitIgnoringDeathWards(CombatUnit& unit);
    void ReviveUnit(CombatUnit& unit, float health);

    // The companion passives.

    /// Whether a companion whose unit lives has the key in a passive slot, as the slots are now.
    [[nodiscard]] bool FormationHasPassiveMechanic(CompanionPassiveMechanicKey key) const;
    void TryCompanionEliteMarkFirstAttack(const CombatUnit& actor, const TargetList& enemyTargets,
                                          const SkillData& data) const;
    void TryCleanseOnHealIfLow(CombatUnit& unit) const;

    // Skills. The mechanics themselves are in SkillCast.

    /// Pays no mana and starts no cooldown.
    void ExecutePlayerSkill(CombatUnit& actor, const SkillSlotInstance& skill, const UnitList& enemies,
                            const UnitList& allies);
    /// Takes the pact's price if the skill has uses of it left, and returns the multiplier that it buys.
    [[nodiscard]] static float ApplyBloodPact(CombatUnit& actor, const SkillData& data, float damageMultiplier);
    static void ApplySameTargetControls(CombatUnit& actor, const TargetList& hit, const SkillData& data);
    static void ApplySkillLifeSteal(CombatUnit& actor, const SkillData& data, float totalRawDamageDealt);
    /// Whether the mechanic strikes its targets. Self-destruction does not count.
    [[nodiscard]] static bool IsAttackMechanic(SkillMechanic mechanic);
    [[nodiscard]] static bool SkillQualifiesWindGuard(const SkillData& data);
    [[nodiscard]] static float GetScalingAtk(const CombatUnit& actor, DamageType type);
    [[nodiscard]] static float GetDoTScalingAttack(const CombatUnit& actor, const SkillData& data);
    [[nodiscard]] static float GetTotalSkillMultiplier(const CombatUnit& actor);
    [[nodiscard]] static float GetHealSkillMultiplier(const CombatUnit& unit);
    [[nodiscard]] static float GetSkillElementMultiplier(const CombatUnit& actor, FiveElement element);
    [[nodiscard]] static float GetHealShieldUtilityMultiplier(const CombatUnit& actor, FiveElement element);
    [[nodiscard]] static float GetTagBonus(const CombatUnit& actor, SpellTag tags);
    [[nodiscard]] static float GetBuffPotencyMultiplier(const CombatUnit& actor, const SkillData& data);
    [[nodiscard]] static float ComputeShieldAmount(const CombatUnit& actor, const CombatUnit& target,
                                                   const SkillData& data, float scalingAtk, float utilityMul);

    // Temporary changes of stats.

    static void ApplyTempBuffImmediate(CombatUnit& unit, AttributeType attribute, ModifierType modType, float value);
    static void RevertTempBuffStat(CombatUnit& unit, const TempBuff& buff);
    static bool TryStripOneNegativeTempBuff(CombatUnit& unit);

    // What the battle view shows.

    static void PublishEffect(const CombatUnit& target, const CombatUnit* attacker, std::string_view skillName);
    static void PublishGain(const CombatUnit& target, const CombatUnit& giver, float amount, std::string_view label);
    static void PublishDamage(const CombatUnit& target, const CombatUnit* attacker, float damage, DamageType type,
                              std::string_view label);

private:
    /// A single blow gets a frame to be seen in before the actor's timers move on.
    enum class ActionEnd { AtOnce, NextFrame };

    // The flow from fight to fight.
    void StopAndRest();
    void StartFight();
    void EndBattle(BattleState state);
    void FinishBossVictory();
    void FinishNormalVictory();
    void FinishDefeat();
    void ClearBossFlags();
    static void TryDropEquipment(float chance);
    void StartIntermission(Routine intermission);
    Routine ContinueNormal();
    Routine ContinueToBoss();
    Routine ContinueBossFromIntermission(bool fromExplicitChallengeButton);
    void StartFightAfterIntermission(bool againstBoss);

    // The units.
    void RefreshPlayerUnitsFromAttributes();
    void RefreshEnemyUnits();
    static void LoadActiveSkills(CombatUnit& unit, int charIndex);
    [[nodiscard]] static UnitList CreateEnemyUnitsFromSpawns(std::span<const EnemySpawnEntry> spawns);
    [[nodiscard]] TargetList LivingUnitsOfBothSides() const;
    [[nodiscard]] const UnitList& AlliesOf(const CombatUnit& unit) const;
    [[nodiscard]] const UnitList& OpponentsOf(const CombatUnit& unit) const;

    // Turns.
    Routine BattleLoop();
    [[nodiscard]] TargetList PrepareTurn();
    Routine ExecuteTurn(CombatUnit* actor);
    [[nodiscard]] ActionEnd ExecuteTurnCore(CombatUnit& actor);
    void SufferDamageOverTime(CombatUnit& actor);
    [[nodiscard]] ActionEnd Act(CombatUnit& actor);
    void UseBossSkill(CombatUnit& actor, BossSkillInstance& skill);
    void UsePlayerSkill(CombatUnit& actor, SkillSlotInstance& slot);
    void CastSpell(CombatUnit& actor, SpellInstance& spell);
    void MakeNormalAttack(CombatUnit& actor);
    [[nodiscard]] static BossSkillInstance* FindReadyBossSkill(CombatUnit& unit);
    [[nodiscard]] static SkillSlotInstance* FindReadyPlayerSkill(CombatUnit& actor);
    [[nodiscard]] static SpellInstance* FindAvailableSpell(CombatUnit& actor);
    static void TickBossSkillCooldowns(CombatUnit& unit);
    static void TickPlayerSkillCooldowns(CombatUnit& actor);
    static void TickSpellCooldowns(CombatUnit& actor);

    // Damage.
    /// Past every shield and ward, and with no reward for the kill.
    void TakeHealth(CombatUnit& unit, float amount);
    void DealTrueDamage(const CombatUnit& from, CombatUnit& to, float damage, std::string_view label);
    /// Both return the part of the damage that others took.
    [[nodiscard]] float ShareWithAbsorber(const CombatUnit* attacker, const CombatUnit& target, float damage,
                                          DamageType type);
    [[nodiscard]] float ShareWithParty(const CombatUnit& target, float damage);
    void Wound(CombatUnit* attacker, CombatUnit& target, float damage, float hpBefore, std::string_view skillName);
    void TryEscapeDeath(const CombatUnit* attacker, CombatUnit& target);
    void ResolveKill(CombatUnit* attacker, CombatUnit& target, float damage, std::string_view skillName);

    // The companion passives.
    static void InitUnitBattlePassives(CombatUnit& unit, int charIndex);
    void ApplyCompanionBattleStartState(CombatUnit& unit) const;
    void ArmFormationPassives();
    void ApplyFormationAccuracyDebuffToEnemies();
    void ApplyFormationPerAllyDeathWardCharges();
    void ApplyShieldOnCombatStartFromFormation();
    [[nodiscard]] float TryMitigateFirstSingleHit(CombatUnit& target, float damage) const;
    [[nodiscard]] bool TryConsumePlayerDeathWard(CombatUnit& target);
    static bool TryReviveOnceSelf(CombatUnit& unit);
    void TryCompanionHpCrossingShields(CombatUnit& unit, float hpBefore, float hpAfter) const;
    void ApplyTrueDamageRiderBonus(const CombatUnit& attacker, CombatUnit& target, float refDmg);
    void TryChaosKillSplash(CombatUnit& killer, float lastDmg);
    static void TryRampageOnKill(CombatUnit& killer);
    void ApplyPartyDamageOnAllyDeathBuffs();
    void TryDoTReboundOnDotKill(CombatUnit& killedEnemy);
    [[nodiscard]] CombatUnit* PickLivingEnemy() const;

    BattleState _currentState = BattleState::Idle;
    bool _isAutoChallenge = false;
    bool _queuedBossAfterNormalWin = false;
    /// The current stage's boss has fallen, and the game has not moved on yet.
    bool _isStageCleared = false;
    TurnQueue _turnQueue;
    UnitList _playerUnits;
    UnitList _enemyUnits;
    /// Kept until the next fight, because the turn, the queue and the enemies' effects may still point at them.
    UnitList _replacedUnits;
    int _deathWardPartyOnceRemaining = 1;
    int _chaosSplashRemaining = 0;
    int _dotReboundCharges = 0;
    std::shared_ptr<const StageData> _currentStage;
    RoutineHandle _battleRoutine;
    /// The seconds that the actions of one turn share.
    float _turnDelay = 3;
    int _turnCount = 0;
    bool _isBossFight = false;
    RoutineHandle _continueRoutine;
};

} // namespace Qavo
