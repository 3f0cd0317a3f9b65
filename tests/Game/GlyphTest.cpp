#include "Companion/CompanionPool.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Strings.h"
#include "Equipment/AffixPool.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/ItemDatabase.h"
#include "Platform/GameFont.h"
#include "Realm/RealmData.h"
#include "Skill/SkillDatabase.h"
#include "Support/ScreenFaults.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

using GlyphTest = WorldTest;

/// The characters of `text` that the game's own face lacks: a fallback face would draw them in another look.
std::string NotInOwnFace(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return c == '\n' || TestWorld::Font().HasOwnGlyph(c); });
    return EncodeUtf8(characters);
}

TEST_F(GlyphTest, SomeFaceHasWhatAPlayerTypes) {
    // A character that no face has is found.
    EXPECT_EQ(MissingGlyphs("仙😀𪚥\U0010FFFD"), "\U0010FFFD");
    // The emoji typed most, with the selectors and joiners of their sequences, and rare Chinese characters.
    EXPECT_EQ(MissingGlyphs("😂❤️🤣👍🏻😭🙏😘🥰😍😊🥺🥳👨‍👩‍👧🧧🐉🔥✨"),
              "");
    EXPECT_EQ(MissingGlyphs("㐆𠀾𪚥𫝀𬌗𰻞"), "");
}

TEST_F(GlyphTest, TheFontHasEveryCharacterOfTheTables) {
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
    EXPECT_EQ(NotInOwnFace(text), "");
}

} // namespace
} // namespace Qavo
