/*
 * Picks the sprite names, and for a known companion the rim colour, that make up a fighter's
 * picture.
 */
#include "UI/FighterEmblem.h"

#include "Companion/CompanionPool.h"
#include "Engine/EnumNames.h"

namespace Qavo {

FighterEmblem PlayerEmblem() {
    return {.Picture = "EmblemPlayer"};
}

FighterEmblem CompanionEmblem(std::string_view name) {
    // Null for an unknown name, in which case the rim is left out.
    const CompanionTemplate* const origin = CompanionPool::TryGetTemplateByName(name);
    const bool castsSpells = CompanionPool::GetOffenseFocus(origin) == CompanionOffenseFocus::Magical;
    return {.Picture = castsSpells ? "EmblemCompanion" : "EmblemWarrior",
            .Rim = origin ? std::optional(origin->GetRarityColor()) : std::nullopt};
}

FighterEmblem EnemyEmblem(FiveElement element, bool isBoss) {
    if (element == FiveElement::None)
        return {.Picture = isBoss ? "EmblemBoss" : "EmblemEnemy"};
    // The enumerator's name becomes part of the sprite's name, so renaming an element means
    // renaming its sprites too.
    const std::string name(NameOf(element));
    if (isBoss)
        return {.Picture = "EmblemBoss", .Badge = "Element" + name};
    return {.Picture = "Beast" + name};
}

} // namespace Qavo
