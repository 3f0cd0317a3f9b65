/*
 * Builds the units of both sides and answers who stands with or against whom.
 * RefreshPlayerUnitsFromAttributes makes the player's character and the companions, then loads
 * their skills and passives; RefreshEnemyUnits makes the enemies from the spawns of the current
 * stage. The manager's lists own the units through shared pointers, while the target lists handed
 * around hold raw pointers. The order of the player list matters, since a unit's place in it is
 * also the key to its skill slots.
 */
#include "Attribute/AttributeSystem.h"
#include "Combat/CombatManager.h"
#include "Combat/CombatStatSync.h"
#include "Companion/CompanionManager.h"
#include "Enemy/StageData.h"
#include "Save/SaveManager.h"
#include "Skill/SkillManager.h"

namespace Qavo {
namespace {

constexpr float EnemyMana = 100;
constexpr float EnemyNormalAttackMultiplier = 0.7f;
constexpr float DefaultEnemyCritDamage = 1.5f;

} // namespace

void CombatManager::SetPlayerUnits(UnitList units) {
    // The old units are kept rather than destroyed, since raw pointers such as a taunt target may
    // still lead to them.
    _replacedUnits.insert(_replacedUnits.end(), _playerUnits.begin(), _playerUnits.end());
    _playerUnits = std::move(units);
}

void CombatManager::RestorePlayerUnits() {
    for (const auto& unit : _playerUnits)
        unit->Restore();
}

std::shared_ptr<CombatUnit> CombatManager::CreatePlayerUnit() {
    auto unit = std::make_shared<CombatUnit>(
        CombatUnit{.Name = SaveManager::Get().PlayerName(), .IsPlayerSide = true, .NormalAttackMultiplier = 1});
    CombatStatSync::ApplyStatsToCombatUnit(*unit, PlayerCombatStats(AttributeSystem::Get()));
    return unit;
}

std::shared_ptr<CombatUnit> CombatManager::CreateFromEnemyData(const EnemyData& data, FormationRow row) {
    const EnemyBaseStats& stats = data.BaseStats;
    auto unit = std::make_shared<CombatUnit>(CombatUnit{
        .Name = data.EnemyName,
        .Row = row,
        .MaxHP = stats.MaxHP,
        .MaxMP = EnemyMana,
        .PhysicalAttack = stats.PhysicalAttack,
        .MagicalAttack = stats.MagicalAttack,
        .PhysicalDefense = stats.PhysicalDefense,
        .MagicalDefense = stats.MagicalDefense,
        .Speed = stats.Speed,
        .CritRate = stats.CritRate,
        .CritDamage = stats.CritDamage > 0 ? stats.CritDamage : DefaultEnemyCritDamage,
        .DodgeRate = stats.DodgeRate,
        .ArmorBreak = stats.ArmorBreak,
        .Ignore = stats.Ignore,
        .Accuracy = stats.Accuracy,
        .Block = stats.Block,
        .Element = data.Element,
        .RealmMajorIndex = data.RealmIndex,
        .RealmMinorLevel = data.SubLevel,
        .NormalAttackMultiplier = EnemyNormalAttackMultiplier,
    });
    // Only the maximum values were set above, so this has to follow them to fill the current ones.
    unit->Restore();
    for (const SpellData* spell : data.Spells)
        if (spell)
            unit->SpellSlots.emplace_back(*spell);
    return unit;
}

void CombatManager::RefreshPlayerUnitsFromAttributes() {
    const CompanionManager& companions = CompanionManager::Get();
    // The character goes first and the companions follow in formation order, so that position 0 is
    // the character and the others match their skill slots.
    _playerUnits = {CreatePlayerUnit()};
    for (const auto& companion : companions.FormationCompanions())
        _playerUnits.push_back(companions.CreateCombatUnit(*companion));

    for (int charIndex = 0; charIndex < std::ssize(_playerUnits); ++charIndex) {
        LoadActiveSkills(*_playerUnits[charIndex], charIndex);
        InitUnitBattlePassives(*_playerUnits[charIndex], charIndex);
    }
    // Only now is it known which passives the formation has.
    for (const auto& unit : _playerUnits)
        ApplyCompanionBattleStartState(*unit);
}

// Copies the skills that a unit takes into the fight. The character at index 0 brings every filled
// slot, a companion just its first, which requires that at least one slot exists.
void CombatManager::LoadActiveSkills(CombatUnit& unit, int charIndex) {
    const std::span slots = SkillManager::Get().GetSlots(charIndex).ActiveSkills;
    for (const SkillSlot& slot : slots.first(charIndex == 0 ? slots.size() : 1))
        if (slot)
            unit.ActiveSkillSlots.emplace_back(*slot).CurrentCooldown = 0;
}

void CombatManager::RefreshEnemyUnits() {
    // A current stage must be set before this call, and the boss flag decides which of its spawns
    // are used.
    _enemyUnits = CreateEnemyUnitsFromSpawns(_isBossFight ? _currentStage->BossSpawns : _currentStage->NormalSpawns);
    if (!_isBossFight)
        return;
    // Each skill is given to every unit of a boss fight, in the order of the ids, which is also
    // the order in which FindReadyBossSkill tries them. An id that is not in the pool is skipped.
    for (const std::string& id : _currentStage->BossSkillIds)
        if (const BossSkillData* const skill = BossSkillPool::FindById(id))
            for (const auto& boss : _enemyUnits)
                boss->BossSkills.emplace_back(*skill);
}

UnitList CombatManager::CreateEnemyUnitsFromSpawns(std::span<const EnemySpawnEntry> spawns) {
    UnitList units;
    for (const EnemySpawnEntry& spawn : spawns)
        for (int made = 0; spawn.Enemy && made < spawn.Count; ++made)
            units.push_back(CreateFromEnemyData(*spawn.Enemy, spawn.Row));
    return units;
}

TargetList CombatManager::LivingUnitsOfBothSides() const {
    TargetList living = LivingUnits(_playerUnits);
    const TargetList enemies = LivingUnits(_enemyUnits);
    living.insert(living.end(), enemies.begin(), enemies.end());
    return living;
}

// The list is seen from the unit's own side, so it includes the unit itself and also the dead.
const UnitList& CombatManager::AlliesOf(const CombatUnit& unit) const {
    return unit.IsPlayerSide ? _playerUnits : _enemyUnits;
}

const UnitList& CombatManager::OpponentsOf(const CombatUnit& unit) const {
    return unit.IsPlayerSide ? _enemyUnits : _playerUnits;
}

} // namespace Qavo
