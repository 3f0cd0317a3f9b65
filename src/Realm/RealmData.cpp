/*
 * Turns a folder of XML files into realm records sorted by major realm. Each file passes through
 * ReadRealm, which hands its children to ReadBonus or ReadLevel by element name. An AssetError
 * ends the reading of that one file, and the loop goes on with the next.
 */
#include "Realm/RealmData.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Resources.h"
#include "Engine/XmlAsset.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

template <class Enum>
Enum ReadEnum(const XmlAsset& file, pugi::xml_node element, const char* attribute, const char* fallback = "") {
    const char* const name = element.attribute(attribute).as_string(fallback);
    const std::optional<Enum> value = ParseEnum<Enum>(name);
    // Fail must not return, because the empty optional would be dereferenced below. A missing
    // attribute is looked up as the fallback, so a bonus without a type is Flat.
    if (!value)
        file.Fail(element, fmt::format("unknown {} \"{}\"", attribute, name));
    return *value;
}

AttributeBonus ReadBonus(const XmlAsset& file, pugi::xml_node bonus) {
    return {.Attribute = ReadEnum<AttributeType>(file, bonus, "attribute"),
            .Type = ReadEnum<ModifierType>(file, bonus, "type", "Flat"),
            .Value = file.Number(bonus, "value").value_or(0)};
}

RealmLevelConfig ReadLevel(const XmlAsset& file, pugi::xml_node level) {
    // A missing cost stays empty and so differs from a written 0, while missing rates become 0.
    return {.RequiredCultivation = file.Number(level, "cultivation"),
            .SuccessRate = file.Number(level, "successRate").value_or(0),
            .FailureLossRate = file.Number(level, "failureLossRate").value_or(0)};
}

RealmData ReadRealm(const XmlAsset& file) {
    const pugi::xml_node root = file.Root();
    RealmData realm;
    realm.RealmName = root.attribute("name").value();
    realm.Major = ReadEnum<RealmMajor>(file, root, "major");
    realm.BonusPointsPerLevel = RoundToInt(file.Number(root, "pointsPerLevel").value_or(0));
    realm.MajorBreakthroughBonusPoints = RoundToInt(file.Number(root, "pointsOnEntry").value_or(0));
    for (const pugi::xml_node element : root.children()) {
        const std::string_view kind = element.name();
        if (kind == "Bonus")
            realm.Bonuses.push_back(ReadBonus(file, element));
        else if (kind == "Level")
            realm.LevelConfigs.push_back(ReadLevel(file, element));
        else
            file.Fail(element, "a realm holds only Bonus and Level");
    }
    return realm;
}

} // namespace

std::vector<RealmData> LoadRealmConfigs(const std::string& folder) {
    std::vector<RealmData> realms;
    for (const std::string& path : Resources::ListXml(folder)) {
        try {
            // The record is added only once it is read whole, so a faulty file leaves no partial
            // realm.
            realms.push_back(ReadRealm(XmlAsset(path)));
        } catch (const AssetError& error) {
            Log::Error(fmt::format("[RealmManager] {}", error.what()));
        }
    }
    // Being stable, the sort keeps files of the same major realm in the order they were listed.
    std::ranges::stable_sort(realms, {}, &RealmData::Major);
    return realms;
}

} // namespace Qavo
