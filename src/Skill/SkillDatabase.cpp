/*
 * Joins the core and companion skill tables into lists of pointers and looks skills up by id. The
 * lists and the index are built once, on first use, and the first lookup builds both lists through
 * BuildIndex. Nothing copies a row.
 */
#include "Skill/SkillDatabase.h"

#include "Skill/CompanionSkillsDefinitions.h"

#include <unordered_map>

namespace Qavo::SkillDatabase {
namespace {

using SkillsById = std::unordered_map<std::string_view, const SkillData*>;

// The spans are copied but their rows are not, so the pointers lead into the original tables.
std::vector<const SkillData*> Concatenate(std::span<const SkillData> first, std::span<const SkillData> second) {
    std::vector<const SkillData*> skills;
    for (const auto table : {first, second})
        for (const SkillData& skill : table)
            skills.push_back(&skill);
    return skills;
}

SkillsById BuildIndex() {
    SkillsById index;
    // The keys view the rows' own Id strings. emplace keeps the first entry, so on a duplicate id
    // an active skill wins over a passive one.
    for (const auto skills : {AllActive(), AllPassive()})
        for (const SkillData* skill : skills)
            index.emplace(skill->Id, skill);
    return index;
}

} // namespace

std::span<const SkillData> MarketActives() {
    return CoreActives();
}

std::span<const SkillData> MarketPassives() {
    return CorePassives();
}

std::span<const SkillData* const> AllActive() {
    static const std::vector<const SkillData*> skills = BuildAllActive();
    return skills;
}

std::vector<const SkillData*> BuildAllActive() {
    return Concatenate(CoreActives(), CompanionSkillsDefinitions::Actives());
}

std::span<const SkillData* const> AllPassive() {
    static const std::vector<const SkillData*> skills = BuildAllPassive();
    return skills;
}

std::vector<const SkillData*> BuildAllPassive() {
    return Concatenate(CompanionSkillsDefinitions::Passives(), CorePassives());
}

const SkillData* FindById(std::string_view id) {
    static const SkillsById index = BuildIndex();
    const auto found = index.find(id);
    return found != index.end() ? found->second : nullptr;
}

} // namespace Qavo::SkillDatabase
