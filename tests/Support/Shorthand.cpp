/*
 * Reads and changes the running game through its managers, so that a test can arrange a state in
 * one call, and makes the texts and copies of saves that tests start from or compare.
 */
#include "Support/Shorthand.h"

#include "Attribute/AttributeSystem.h"
#include "Combat/CombatManager.h"
#include "Core/EconomyManager.h"
#include "Engine/Resources.h"
#include "Realm/RealmManager.h"
#include "Save/SaveJson.h"
#include "Save/SaveSchemaMigration.h"
#include "Skill/SkillDatabase.h"
#include "Support/Fakes.h"

namespace Qavo {

CombatManager& Combat() {
    return CombatManager::Get();
}

// The id has to exist, since the result of the lookup is dereferenced unchecked.
const SkillData& Skill(std::string_view id) {
    return *SkillDatabase::FindById(id);
}

std::int64_t Coins() {
    return EconomyManager::Get().LingBi();
}

float PlayerAttack() {
    return AttributeSystem::Get().GetValue(AttributeType::PhysicalAttack);
}

void ReachRealm(int major) {
    RealmManager::Get().RestoreState(major, 1, 0, {});
}

void StrikeDownEnemies() {
    for (const auto& enemy : Combat().GetEnemyUnits())
        enemy->CurrentHP = 0;
}

void DeleteRealmRecords(AssetOverlay& assets) {
    for (const std::string& path : Resources::ListXml("Realms"))
        assets.Delete(path);
}

std::string BareSave(std::string playerName) {
    return SaveJson::Write(
        {.SaveSchemaVersion = SaveSchemaMigration::CurrentSchemaVersion, .PlayerName = std::move(playerName)});
}

SaveData WithoutTimes(SaveData data) {
    // Works on the copy that was passed in. With the three times at zero, saves taken at different
    // moments compare equal when the rest agrees.
    data.SaveTime = data.LastCaveCheckpointUtcUnix = data.LastCaveReliableUtcUnix = 0;
    return data;
}

} // namespace Qavo
