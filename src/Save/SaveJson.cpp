/*
 * Turns a save record into JSON text and back. A table for each record type pairs the keys of the
 * text with pointers to the members that hold their values, and Write and Read at the end
 * instantiate the Json templates for SaveData, which reach nested records through tables of their
 * own. The tables are visible in this source file alone, so other code converts a record by
 * calling SaveJson. No range is checked here: the values pass on as the text gives them.
 */
#include "Save/SaveJson.h"

#include "Save/Json.h"

namespace Qavo {
namespace Json {

// Json is reopened because a specialization of Fields has to be declared in a namespace that
// encloses the template. It must also stand before the first use that would instantiate it, so the
// tables come ahead of Write and Read.
template <>
constexpr auto Fields<SaveIntPair> = std::tuple{
    Field{"A", &SaveIntPair::A},
    Field{"B", &SaveIntPair::B},
};

// The keys are strings apart from the member names, so a member can be renamed in C++ while the
// text keeps its key. Changing a string changes the format, and saves already written still carry
// the old key.
template <>
constexpr auto Fields<SaveStringInt> = std::tuple{
    Field{"Key", &SaveStringInt::Key},
    Field{"Value", &SaveStringInt::Value},
};

template <>
constexpr auto Fields<SaveSpiritRootTier> = std::tuple{
    Field{"Element", &SaveSpiritRootTier::Element},
    Field{"QualityIndex", &SaveSpiritRootTier::QualityIndex},
    Field{"Grade", &SaveSpiritRootTier::Grade},
};

template <>
constexpr auto Fields<SaveAffix> = std::tuple{
    Field{"AffixName", &SaveAffix::AffixName},
    Field{"AttributeName", &SaveAffix::AttributeName},
    Field{"ModType", &SaveAffix::ModType},
    Field{"Value", &SaveAffix::Value},
};

// The tuple deduces its type from its entries, so members of different types can share one table:
// the number in EnhanceLevel stands beside the list in Affixes.
template <>
constexpr auto Fields<SaveEquipment> = std::tuple{
    Field{"DataId", &SaveEquipment::DataId},           Field{"EnhanceLevel", &SaveEquipment::EnhanceLevel},
    Field{"Quality", &SaveEquipment::Quality},         Field{"Affixes", &SaveEquipment::Affixes},
    Field{"GemIds", &SaveEquipment::GemIds},           Field{"MainAttrBaseValues", &SaveEquipment::MainAttrBaseValues},
    Field{"RefineCount", &SaveEquipment::RefineCount},
};

// A list of such pairs can name the same slot twice, which nothing here prevents. The intake
// settles it later by keeping the last entry for each place.
template <>
constexpr auto Fields<SaveStringEquip> = std::tuple{
    Field{"SlotName", &SaveStringEquip::SlotName},
    Field{"Equip", &SaveStringEquip::Equip},
};

template <>
constexpr auto Fields<SaveSkillSlot> = std::tuple{
    Field{"CharIndex", &SaveSkillSlot::CharIndex},
    Field{"ActiveIds", &SaveSkillSlot::ActiveIds},
    Field{"PassiveIds", &SaveSkillSlot::PassiveIds},
};

template <>
constexpr auto Fields<SaveItemSlot> = std::tuple{
    Field{"ItemId", &SaveItemSlot::ItemId},
    Field{"Count", &SaveItemSlot::Count},
    Field{"EquipInstance", &SaveItemSlot::EquipInstance},
};

// Some keys differ from those of the player's own progress: StarLevel and Equipment here are
// PlayerStarLevel and PlayerEquipment in SaveData. MajorIndex and MinorLevel are spelled alike in
// both, and the record type decides which member they reach.
template <>
constexpr auto Fields<SaveCompanion> = std::tuple{
    Field{"Name", &SaveCompanion::Name},
    Field{"Aptitude", &SaveCompanion::Aptitude},
    Field{"IsInFormation", &SaveCompanion::IsInFormation},
    Field{"MajorIndex", &SaveCompanion::MajorIndex},
    Field{"MinorLevel", &SaveCompanion::MinorLevel},
    Field{"StarLevel", &SaveCompanion::StarLevel},
    Field{"AvailablePoints", &SaveCompanion::AvailablePoints},
    Field{"AllocatedPoints", &SaveCompanion::AllocatedPoints},
    Field{"BreakthroughHistory", &SaveCompanion::BreakthroughHistory},
    Field{"Equipment", &SaveCompanion::Equipment},
    Field{"ElixirSuccessBonus", &SaveCompanion::ElixirSuccessBonus},
    Field{"BreakthroughPityBonus", &SaveCompanion::BreakthroughPityBonus},
    Field{"InnateActiveSkillId", &SaveCompanion::InnateActiveSkillId},
    Field{"InnatePassiveSkillId", &SaveCompanion::InnatePassiveSkillId},
};

// The root of the record. A member added to SaveData needs an entry here as well, or its value is
// lost between saving and loading.
template <>
constexpr auto Fields<SaveData> = std::tuple{
    Field{"Version", &SaveData::Version},
    Field{"SaveSchemaVersion", &SaveData::SaveSchemaVersion},
    Field{"TapTapOpenId", &SaveData::TapTapOpenId},
    Field{"PlayerName", &SaveData::PlayerName},
    Field{"SaveTime", &SaveData::SaveTime},
    Field{"LingBi", &SaveData::LingBi},
    Field{"XianYuan", &SaveData::XianYuan},
    Field{"Cultivation", &SaveData::Cultivation},
    Field{"MajorIndex", &SaveData::MajorIndex},
    Field{"MinorLevel", &SaveData::MinorLevel},
    Field{"BreakthroughHistory", &SaveData::BreakthroughHistory},
    Field{"AvailablePoints", &SaveData::AvailablePoints},
    Field{"AllocatedPoints", &SaveData::AllocatedPoints},
    Field{"PlayerStarLevel", &SaveData::PlayerStarLevel},
    Field{"CurrentStageIndex", &SaveData::CurrentStageIndex},
    Field{"InventoryCapacity", &SaveData::InventoryCapacity},
    Field{"InventorySlots", &SaveData::InventorySlots},
    Field{"Companions", &SaveData::Companions},
    Field{"LearnedSkillIds", &SaveData::LearnedSkillIds},
    Field{"SkillSlots", &SaveData::SkillSlots},
    Field{"PlayerEquipment", &SaveData::PlayerEquipment},
    Field{"RecruitPoints", &SaveData::RecruitPoints},
    Field{"PlayerElixirSuccessBonus", &SaveData::PlayerElixirSuccessBonus},
    Field{"PlayerBreakthroughPityBonus", &SaveData::PlayerBreakthroughPityBonus},
    Field{"PlayerSpiritRootElements", &SaveData::PlayerSpiritRootElements},
    Field{"CaveLevel", &SaveData::CaveLevel},
    Field{"SpiritGatheringArrayLevel", &SaveData::SpiritGatheringArrayLevel},
    Field{"CurrentLingQi", &SaveData::CurrentLingQi},
    Field{"LastCaveCheckpointUtcUnix", &SaveData::LastCaveCheckpointUtcUnix},
    Field{"LastCaveReliableUtcUnix", &SaveData::LastCaveReliableUtcUnix},
    Field{"SpiritRootRanks", &SaveData::SpiritRootRanks},
    Field{"SpiritRootTiers", &SaveData::SpiritRootTiers},
    Field{"RedeemedCodes", &SaveData::RedeemedCodes},
    Field{"BgmVolume", &SaveData::BgmVolume},
    Field{"BgmMuted", &SaveData::BgmMuted},
    Field{"AutoSellEquipmentEnabled", &SaveData::AutoSellEquipmentEnabled},
    Field{"AutoSellEquipmentQualityMask", &SaveData::AutoSellEquipmentQualityMask},
};

// Slots are told apart by their position in the list, so a null entry has to hold its place: in a
// list of slot, null, slot the last one stays at index 2 instead of moving up to 1.
template <>
constexpr bool KeepsPlaceWhenNull<SaveItemSlot> = true;

} // namespace Json

std::string SaveJson::Write(const SaveData& data) {
    return Json::Write(data, Json::Layout::Indented);
}

SaveData SaveJson::Read(std::string_view text) {
    std::optional<SaveData> data = Json::Read<SaveData>(text);
    // An empty result becomes an exception, so a caller has either a record or an error to handle
    // and never a blank game that looks loaded.
    if (!data)
        throw Json::Error("The text holds no record.");
    // The move is spelled out because *data is not the name of a local variable, and returning it
    // plainly would copy the whole record with its lists.
    return std::move(*data);
}

} // namespace Qavo
