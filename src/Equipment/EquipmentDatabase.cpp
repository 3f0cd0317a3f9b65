/*
 * Builds pieces of equipment from a realm, a slot and a quality. Define makes all that follows
 * from these three; CreateEquipment rolls the quality, then adds an id suffix and a variance to
 * the main values. An id holds the realm and the slot but neither the quality nor the rolled
 * values, so loading takes FindById with the saved quality, followed by
 * TryApplySavedMainAttributes.
 */
#include "Equipment/EquipmentDatabase.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Engine/Strings.h"
#include "Equipment/AffixSystem.h"
#include "Save/SaveData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Qavo::EquipmentDatabase {
namespace {

// From the first realm above the mortal one.
constexpr std::array SetNames{"伊始", "名光", "玄黄", "太初", "化元", "虚灵", "合道", "大衍", "劫渡", "仙临",
                              "上清", "玄微", "玉华", "金阙", "天枢", "真元", "王极", "帝尊", "至尊"};
// Indexed by slot index, like Slots. GetSlotMainAttributes compares the same index with the enum's
// number, so all three must keep one order.
constexpr std::array SlotSuffix{"冠", "链", "袍", "剑", "靴"};
// 19. A further name adds a realm, and also flattens the fall of the quality premium in
// CalcSellPrice.
constexpr int LastRealm = SetNames.size();

struct MainAttribute {
    EquipmentSlot Slot;
    AttributeType Attribute;
    float Factor;
};

constexpr MainAttribute MainAttributes[] = {
    {.Slot = EquipmentSlot::Helmet, .Attribute = AttributeType::MaxHP, .Factor = 200},
    {.Slot = EquipmentSlot::Helmet, .Attribute = AttributeType::PhysicalDefense, .Factor = 20},
    {.Slot = EquipmentSlot::Necklace, .Attribute = AttributeType::MagicalAttack, .Factor = 50},
    {.Slot = EquipmentSlot::Necklace, .Attribute = AttributeType::MaxMP, .Factor = 100},
    {.Slot = EquipmentSlot::Chest, .Attribute = AttributeType::MaxHP, .Factor = 350},
    {.Slot = EquipmentSlot::Chest, .Attribute = AttributeType::PhysicalDefense, .Factor = 30},
    {.Slot = EquipmentSlot::Chest, .Attribute = AttributeType::MagicalDefense, .Factor = 25},
    {.Slot = EquipmentSlot::Weapon, .Attribute = AttributeType::PhysicalAttack, .Factor = 80},
    {.Slot = EquipmentSlot::Weapon, .Attribute = AttributeType::MagicalAttack, .Factor = 35},
    {.Slot = EquipmentSlot::Boots, .Attribute = AttributeType::Speed, .Factor = 30},
    {.Slot = EquipmentSlot::Boots, .Attribute = AttributeType::DodgeRate, .Factor = 0.01f},
};

constexpr float MinVariance = 0.75f;
constexpr float MaxVariance = 1.25f;
constexpr std::size_t IdSuffixLength = 6;
// The longest id has a realm of two digits, a slot of one and the random suffix. Changing the
// prefix, the suffix length or the number of digits means changing MaxIdBytes too.
static_assert(IdPrefix.size() + (LastRealm < 10 ? 1 : 2) + std::string_view("_s4_").size() + IdSuffixLength ==
              MaxIdBytes);

constexpr float BasePrice = 110;
constexpr float PriceGrowthPerRealm = 1.4f;
constexpr float PremiumPerQuality = 0.165f;
// The premium for quality shrinks evenly to this share of itself by the last realm.
constexpr float LastRealmPremiumShare = 0.78f;
constexpr int MinSellPrice = 50;

// The factor drops at realms 6 and 16, yet by less than a realm's growth, so prices still rise:
// from realm 5 to 6 the base gains 1.4 * 2.55 / 2.95, about 1.21.
float PriceFactor(int realmIndex) {
    return realmIndex < 6 ? 2.95f : realmIndex < 16 ? 2.55f : 2.14f;
}

bool Exists(int realmIndex, int slotIndex) {
    return realmIndex >= 1 && realmIndex <= LastRealm && slotIndex >= 0 && slotIndex < std::ssize(Slots);
}

EquipmentBaseAttribute BA(AttributeType attribute, ModifierType type, float value) {
    return {.Attribute = attribute, .Type = type, .BaseValue = value};
}

/// The piece before anything is drawn for it.
EquipmentData Define(int realmIndex, int slotIndex, EquipmentQuality quality) {
    // Neither index is checked here, so callers must make sure that Exists holds. Realms count
    // from 1, slots from 0.
    const char* const setName = SetNames[realmIndex - 1];
    const char* const suffix = SlotSuffix[slotIndex];
    const float multiplier = AffixSystem::GetRealmMultiplier(realmIndex) * AffixSystem::GetQualityMultiplier(quality);
    return {.Id = fmt::format("{}{}_s{}", IdPrefix, realmIndex, slotIndex),
            .EquipmentName = fmt::format("{}{}", setName, suffix),
            .Description = fmt::format("{}套装·{}，{}品质。", setName, suffix, GetQualityName(quality)),
            .Slot = Slots[slotIndex],
            .Quality = quality,
            .BaseAttributes = GetSlotMainAttributes(slotIndex, multiplier),
            .RequiredRealmIndex = realmIndex,
            .SellPrice = CalcSellPrice(realmIndex, quality)};
}

/// 3 from "r3".
std::optional<int> NumberAfterLetter(std::string_view part) {
    return part.empty() ? std::nullopt : ParseInt(part.substr(1));
}

} // namespace

std::optional<EquipmentData> CreateEquipment(int realmIndex, int slotIndex) {
    if (!Exists(realmIndex, slotIndex))
        return std::nullopt;
    EquipmentData data = Define(realmIndex, slotIndex, RollQuality());
    // Tells apart pieces of the same realm and slot. ReadId ignores this part.
    data.Id += '_' + Random::UniqueId().substr(0, IdSuffixLength);
    // Comes after Define, whose values it scales. The sell price is already set, so a lucky roll
    // does not raise it.
    RollMainAttributeVariance(data);
    return data;
}

std::optional<EquipmentData> CreateRandomEquipment(int realmIndex, EquipmentSlot slot) {
    // An unknown slot falls back to the first one, but a realm out of range still gives nothing.
    return CreateEquipment(realmIndex, IndexOf(slot) < Slots.size() ? static_cast<int>(slot) : 0);
}

std::vector<EquipmentData> GetRealmSet(int realmIndex, EquipmentQuality quality) {
    std::vector<EquipmentData> set;
    // Exists also ends the loop, so a realm out of range gives an empty set.
    for (int slotIndex = 0; Exists(realmIndex, slotIndex); ++slotIndex)
        set.push_back(Define(realmIndex, slotIndex, quality));
    return set;
}

std::optional<PieceKind> ReadId(std::string_view id) {
    if (!id.starts_with(IdPrefix))
        return std::nullopt;
    // "r3" and then "s2": the parts after the first and the second '_', up to the next one. Each number is read after
    // its part's first character, whatever that is.
    const std::size_t realmStart = IdPrefix.size() - 1;
    const std::size_t realmEnd = id.find('_', realmStart);
    if (realmEnd == std::string_view::npos)
        return std::nullopt;
    // Without a third '_' the find gives npos and substr stops at the end of the id, so an id
    // without a suffix is read as well.
    const std::string_view slotPart = id.substr(realmEnd + 1, id.find('_', realmEnd + 1) - (realmEnd + 1));
    const std::optional<int> realmIndex = NumberAfterLetter(id.substr(realmStart, realmEnd - realmStart));
    const std::optional<int> slotIndex = NumberAfterLetter(slotPart);
    if (!realmIndex || !slotIndex || !Exists(*realmIndex, *slotIndex))
        return std::nullopt;
    return PieceKind{.RealmIndex = *realmIndex, .SlotIndex = *slotIndex};
}

// Takes `kind` unchecked: it must come from ReadId or be within the same ranges.
EquipmentData Definition(PieceKind kind, EquipmentQuality quality) {
    return Define(kind.RealmIndex, kind.SlotIndex, quality);
}

std::optional<EquipmentData> FindById(std::string_view id, EquipmentQuality quality) {
    const std::optional<PieceKind> kind = ReadId(id);
    if (!kind)
        return std::nullopt;
    EquipmentData data = Definition(*kind, quality);
    // Puts back the full id, since the one from Define lacks the suffix.
    data.Id = id;
    return data;
}

void TryApplySavedMainAttributes(EquipmentData& data, const SaveEquipment& saved) {
    // All or nothing: when the counts differ, the values of the definition stay. Values are
    // matched by position alone, so reordering a slot's rows in MainAttributes would give saved
    // numbers to the wrong attributes.
    if (saved.MainAttrBaseValues.size() != data.BaseAttributes.size())
        return;
    for (std::size_t i = 0; i < data.BaseAttributes.size(); ++i)
        data.BaseAttributes[i].BaseValue = saved.MainAttrBaseValues[i];
}

EquipmentQuality QualityFromSaveInt(int number) {
    const auto quality = static_cast<EquipmentQuality>(number);
    return IndexOf(quality) < EnumCount<EquipmentQuality> ? quality : EquipmentQuality::Common;
}

std::string GetQualityName(EquipmentQuality quality) {
    return QualityTable::Of(quality).ShortName;
}

EquipmentQuality RollQuality() {
    const float roll = Random::Value();
    // The bounds are running totals: with bounds of 0.5 and 0.8, a roll of 0.6 takes the second
    // quality, whose chance is 0.3. They must therefore rise in the order of the enum.
    for (const EquipmentQuality quality : EnumValues<EquipmentQuality>)
        if (roll < QualityTable::Of(quality).RollBound)
            return quality;
    return EquipmentQuality::Legendary;
}

// For realm 2 and quality number 1, the share is 1 - 0.22 / 18, about 0.988, and the premium
// 1.163. The base is 1.4 * 110 = 154, so the price is 2.95 * 154 * 1.163, rounded to 528. The
// premium uses the enum's number, so the order of the qualities sets prices.
int CalcSellPrice(int realmIndex, EquipmentQuality quality) {
    const float realmsAboveFirst = static_cast<float>(realmIndex) - 1;
    const float premiumShare = 1 + (LastRealmPremiumShare - 1) * Clamp01(realmsAboveFirst / (LastRealm - 1));
    const float premium = static_cast<float>(quality) * PremiumPerQuality * premiumShare + 1;
    const float base = std::pow(PriceGrowthPerRealm, realmsAboveFirst) * BasePrice;
    return std::max(RoundToInt(PriceFactor(realmIndex) * (base * premium)), MinSellPrice);
}

// A helmet with a multiplier of 2 gets 400 MaxHP and 40 PhysicalDefense. A slot index without rows
// gives an empty list.
std::vector<EquipmentBaseAttribute> GetSlotMainAttributes(int slotIndex, float multiplier) {
    std::vector<EquipmentBaseAttribute> attributes;
    for (const MainAttribute& row : MainAttributes)
        if (static_cast<int>(row.Slot) == slotIndex)
            attributes.push_back(BA(row.Attribute, ModifierType::Flat, row.Factor * multiplier));
    return attributes;
}

// Each value has its own draw, so 200 ends between 150 and 250. It scales in place, so a second
// call would vary the piece again.
void RollMainAttributeVariance(EquipmentData& data) {
    for (EquipmentBaseAttribute& attribute : data.BaseAttributes)
        attribute.BaseValue *= Random::Range(MinVariance, MaxVariance);
}

} // namespace Qavo::EquipmentDatabase
