#include "Save/SaveJson.h"

#include "Save/Json.h"
#include "Save/SaveLimits.h"

namespace Qavo {
namespace Json {

template <>
constexpr auto Fields<SaveIntPair> = std::tuple{
    Field{"A", &SaveIntPair::A},
    Field{"B", &SaveIntPair::B},
};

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

template <>
constexpr auto Fields<SaveEquipment> = std::tuple{
    Field{"DataId", &SaveEquipment::DataId},
    Field{"EnhanceLevel", &SaveEquipment::EnhanceLevel},
    Field{"Quality", &SaveEquipment::Quality},
    Field{"Affixes", &SaveEquipment::Affixes, SaveLimits::MaxAffixes},
    Field{"GemIds", &SaveEquipment::GemIds},
    Field{"MainAttrBaseValues", &SaveEquipment::MainAttrBaseValues, SaveLimits::MaxMainAttributes},
    Field{"RefineCount", &SaveEquipment::RefineCount},
};

template <>
constexpr auto Fields<SaveStringEquip> = std::tuple{
    Field{"SlotName", &SaveStringEquip::SlotName},
    Field{"Equip", &SaveStringEquip::Equip},
};

template <>
constexpr auto Fields<SaveSkillSlot> = std::tuple{
    Field{"CharIndex", &SaveSkillSlot::CharIndex},
    Field{"ActiveIds", &SaveSkillSlot::ActiveIds, SaveLimits::MaxSkillsPerRecord},
    Field{"PassiveIds", &SaveSkillSlot::PassiveIds, SaveLimits::MaxSkillsPerRecord},
};

template <>
constexpr auto Fields<SaveItemSlot> = std::tuple{
    Field{"ItemId", &SaveItemSlot::ItemId},
    Field{"Count", &SaveItemSlot::Count},
    Field{"EquipInstance", &SaveItemSlot::EquipInstance},
};

template <>
constexpr auto Fields<SaveCompanion> = std::tuple{
    Field{"Name", &SaveCompanion::Name},
    Field{"Aptitude", &SaveCompanion::Aptitude},
    Field{"IsInFormation", &SaveCompanion::IsInFormation},
    Field{"MajorIndex", &SaveCompanion::MajorIndex},
    Field{"MinorLevel", &SaveCompanion::MinorLevel},
    Field{"StarLevel", &SaveCompanion::StarLevel},
    Field{"AvailablePoints", &SaveCompanion::AvailablePoints},
    Field{"AllocatedPoints", &SaveCompanion::AllocatedPoints, SaveLimits::MaxPointEntries},
    Field{"BreakthroughHistory", &SaveCompanion::BreakthroughHistory, SaveLimits::MaxBreakthroughs},
    Field{"Equipment", &SaveCompanion::Equipment, SaveLimits::MaxWornPieces},
    Field{"ElixirSuccessBonus", &SaveCompanion::ElixirSuccessBonus},
    Field{"BreakthroughPityBonus", &SaveCompanion::BreakthroughPityBonus},
    Field{"InnateActiveSkillId", &SaveCompanion::InnateActiveSkillId},
    Field{"InnatePassiveSkillId", &SaveCompanion::InnatePassiveSkillId},
};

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
    Field{"BreakthroughHistory", &SaveData::BreakthroughHistory, SaveLimits::MaxBreakthroughs},
    Field{"AvailablePoints", &SaveData::AvailablePoints},
    Field{"AllocatedPoints", &SaveData::AllocatedPoints, SaveLimits::MaxPointEntries},
    Field{"PlayerStarLevel", &SaveData::PlayerStarLevel},
    Field{"CurrentStageIndex", &SaveData::CurrentStageIndex},
    Field{"InventoryCapacity", &SaveData::InventoryCapacity},
    Field{"InventorySlots", &SaveData::InventorySlots, SaveLimits::MaxRingSlots},
    Field{"Companions", &SaveData::Companions, SaveLimits::MaxCompanions},
    // Cut by the intake once the repeats of an older version are left out.
    Field{"LearnedSkillIds", &SaveData::LearnedSkillIds},
    Field{"SkillSlots", &SaveData::SkillSlots, SaveLimits::MaxSkillRecords},
    Field{"PlayerEquipment", &SaveData::PlayerEquipment, SaveLimits::MaxWornPieces},
    Field{"RecruitPoints", &SaveData::RecruitPoints},
    Field{"PlayerElixirSuccessBonus", &SaveData::PlayerElixirSuccessBonus},
    Field{"PlayerBreakthroughPityBonus", &SaveData::PlayerBreakthroughPityBonus},
    // Cut by the intake once the elements that the game does not know are left out.
    Field{"PlayerSpiritRootElements", &SaveData::PlayerSpiritRootElements},
    Field{"CaveLevel", &SaveData::CaveLevel},
    Field{"SpiritGatheringArrayLevel", &SaveData::SpiritGatheringArrayLevel},
    Field{"CurrentLingQi", &SaveData::CurrentLingQi},
    Field{"LastCaveCheckpointUtcUnix", &SaveData::LastCaveCheckpointUtcUnix},
    Field{"LastCaveReliableUtcUnix", &SaveData::LastCaveReliableUtcUnix},
    Field{"SpiritRootRanks", &SaveData::SpiritRootRanks, SaveLimits::MaxElementEntries},
    Field{"SpiritRootTiers", &SaveData::SpiritRootTiers, SaveLimits::MaxElementEntries},
    Field{"RedeemedCodes", &SaveData::RedeemedCodes, SaveLimits::MaxRedeemedCodes},
    Field{"BgmVolume", &SaveData::BgmVolume},
    Field{"BgmMuted", &SaveData::BgmMuted},
    Field{"AutoSellEquipmentEnabled", &SaveData::AutoSellEquipmentEnabled},
    Field{"AutoSellEquipmentQualityMask", &SaveData::AutoSellEquipmentQualityMask},
};

template <>
constexpr bool KeepsPlaceWhenNull<SaveItemSlot> = true;

} // namespace Json

std::string SaveJson::Write(const SaveData& data) {
    return Json::Write(data, Json::Layout::Indented);
}

SaveData SaveJson::Read(std::string_view text, std::vector<std::string_view>* cut) {
    std::optional<SaveData> data = Json::Read<SaveData>(text, cut);
    if (!data)
        throw Json::Error("The text holds no record.");
    return std::move(*data);
}

} // namespace Qavo
