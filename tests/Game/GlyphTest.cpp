#include "Companion/CompanionPool.h"
#include "Enemy/StageCalculator.h"
#include "Equipment/AffixPool.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmData.h"
#include "Skill/SkillDatabase.h"
#include "Support/ScreenFaults.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

using GlyphTest = WorldTest;

TEST_F(GlyphTest, TheFontHasEveryCharacterOfTheTables) {
    ASSERT_EQ(MissingGlyphs("仙😀"), "😀");

    std::string text;
    const auto addItem = [&](const ItemData& item) { text += item.Name + item.Description; };
    for (const ItemData* const item : ItemDatabase::All())
        addItem(*item);
    for (const GemData& gem : GemDatabase::All())
        addItem(ItemDatabase::CreateGemItem(gem));
    for (const auto skills : {SkillDatabase::AllActive(), SkillDatabase::AllPassive()})
        for (const SkillData* const skill : skills)
            text += skill->Name + skill->Description;
    for (const CompanionTemplate& companion : CompanionPool::All())
        text += companion.Name + companion.GetRarityName();
    for (const AffixData& affix : AffixPool::All())
        text += affix.AffixName;

    int realmIndex = 0;
    for (const RealmData& realm : LoadRealmConfigs("Realms")) {
        text += realm.RealmName;
        for (const EquipmentData& piece : EquipmentDatabase::GetRealmSet(realmIndex++, EquipmentQuality::Common))
            text += piece.EquipmentName + piece.Description;
    }
    // Neighbouring stages have the same enemies, so a stride meets them all.
    for (int index = 0; index < StageCalculator::TotalStages; index += 7) {
        const auto stage = StageCalculator::GetStage(index);
        text += stage->StageName;
        for (const auto* spawns : {&stage->NormalSpawns, &stage->BossSpawns})
            for (const EnemySpawnEntry& spawn : *spawns)
                text += spawn.Enemy->EnemyName + spawn.Enemy->Description;
    }
    EXPECT_EQ(MissingGlyphs(text), "");
}

} // namespace
} // namespace Qavo
