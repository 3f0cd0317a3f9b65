#include "Save/SaveIntake.h"

#include "Engine/Numbers.h"
#include "Engine/Strings.h"
#include "Equipment/EquipmentDatabase.h"
#include "Save/SaveLimits.h"
#include "Save/SaveRestore.h"
#include "Save/SavedItems.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"

#include <utf8cpp/utf8/unchecked.h>

#include <algorithm>

namespace Qavo::SaveIntake {
namespace {

template <class Number>
void NotBelowZero(Number& value) {
    value = std::max<Number>(value, 0);
}

void NotBelowZero(std::vector<SaveStringInt>& points) {
    for (SaveStringInt& entry : points)
        NotBelowZero(entry.Value);
}

/// Keeps one entry of each place that `placeOf` gives: the last, standing where the first stood. The restore takes
/// the entries in order and a later one for a place replaces an earlier one there, so it ends with the same entries in
/// the same order (the spirit roots are kept in the order in which their elements first came).
template <class Entry, class PlaceOf>
void KeepLastInEachPlace(std::vector<Entry>& entries, const PlaceOf& placeOf) {
    std::vector<std::optional<std::size_t>> keptAt;
    std::vector<Entry> kept;
    for (Entry& entry : entries) {
        const std::optional<std::size_t> place = placeOf(entry);
        if (!place)
            continue;
        if (*place >= keptAt.size())
            keptAt.resize(*place + 1);
        if (keptAt[*place])
            kept[*keptAt[*place]] = std::move(entry);
        else {
            keptAt[*place] = kept.size();
            kept.push_back(std::move(entry));
        }
    }
    entries = std::move(kept);
}

std::optional<std::size_t> BaseAttributeOf(const SaveStringInt& entry) {
    const std::optional<AttributeType> attribute = ParseEnum<AttributeType>(entry.Key);
    return attribute && IsBaseAttribute(*attribute) ? std::optional(IndexOf(*attribute)) : std::nullopt;
}

std::optional<std::size_t> ElementOf(std::string_view name) {
    const FiveElement element = ParseEnum<FiveElement>(name).value_or(FiveElement::None);
    return element != FiveElement::None ? std::optional(IndexOf(element)) : std::nullopt;
}

/// Companions once took points in wisdom; the restore gives every such entry back to spend, so that is done here.
void GiveWisdomBack(SaveCompanion& companion) {
    for (const SaveStringInt& entry : companion.AllocatedPoints)
        if (ParseEnum<AttributeType>(entry.Key) == AttributeType::Wisdom)
            companion.AvailablePoints = SaturatingAdd(companion.AvailablePoints, entry.Value);
    std::erase_if(companion.AllocatedPoints,
                  [](const SaveStringInt& entry) { return entry.Key == NameOf(AttributeType::Wisdom); });
}

/// Whether the restore puts anything in the ring for the slot: not for an item that the game does not know, a piece
/// that it cannot rebuild or a stack of less than one. `piece` is the definition of the piece saved with it.
bool RestoresRingSlot(const SaveItemSlot& slot, const std::optional<EquipmentData>& piece) {
    const std::optional<ItemType> type = SavedItems::ItemTypeOf(slot);
    if (!type)
        return false;
    if (*type == ItemType::Equipment && SavedItems::HoldsPiece(slot.EquipInstance))
        return piece.has_value();
    return slot.Count >= 1;
}

/// The skills that the restore places in one kind of the player's slots, record after record: a slot takes a skill
/// of its kind that the player has learned and whose realm the player has reached, unless another slot of that kind
/// holds it already, as the skill manager decides. A later record thus replaces what an earlier one placed, and may
/// be refused for what an earlier one placed elsewhere.
template <std::size_t Count>
class PlacedSkills {
public:
    PlacedSkills(SkillType kind, const SaveData& data) : _realm(RealmOf(data)) {
        for (const std::string& id : data.LearnedSkillIds)
            if (const SkillData* const skill = SkillDatabase::FindById(id); skill && skill->Type == kind)
                _learned.push_back(skill);
        std::ranges::sort(_learned);
    }

    void Place(const std::vector<std::string>& ids) {
        for (std::size_t slot = 0; slot < std::min(ids.size(), Count); ++slot) {
            const SkillData* const skill = SkillDatabase::FindById(ids[slot]);
            if (skill && std::ranges::binary_search(_learned, skill) &&
                (skill->RequiredRealmIndex <= 0 || _realm >= skill->RequiredRealmIndex) &&
                (_placed[slot] == skill || std::ranges::find(_placed, skill) == _placed.end()))
                _placed[slot] = skill;
        }
    }

    [[nodiscard]] bool Any() const {
        return std::ranges::any_of(_placed, [](const SkillData* skill) { return skill != nullptr; });
    }

    /// One id for each slot, empty where none is placed.
    [[nodiscard]] std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const SkillData* const skill : _placed)
            ids.push_back(skill ? skill->Id : "");
        return ids;
    }

private:
    static int RealmOf(const SaveData& data) { return SaveRestore::PlayerPositionOf(data).Major; }

    /// The learned skills of the kind, sorted.
    std::vector<const SkillData*> _learned;
    int _realm;
    std::array<const SkillData*, Count> _placed{};
};

/// The restore places the skills of every record of the player's in turn, so records that a game does not write,
/// several of them, are folded into the one that places what they place together, or none where they place nothing: a
/// later record counts however many come before it.
void FoldSkillRecords(SaveData& data) {
    PlacedSkills<SkillManager::ActiveSlotCount> actives(SkillType::Active, data);
    PlacedSkills<SkillManager::PassiveSlotCount> passives(SkillType::Passive, data);
    for (const SaveSkillSlot& slots : data.SkillSlots) {
        actives.Place(slots.ActiveIds);
        passives.Place(slots.PassiveIds);
    }
    data.SkillSlots.clear();
    if (actives.Any() || passives.Any())
        data.SkillSlots.push_back({.CharIndex = 0, .ActiveIds = actives.Ids(), .PassiveIds = passives.Ids()});
}

/// Counts the lists that it cuts.
class ListBound {
public:
    template <class Entry>
    void Cut(std::vector<Entry>& entries, std::size_t bound, std::string_view key) {
        if (entries.size() <= bound)
            return;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(bound), entries.end());
        if (std::ranges::find(_cut, key) == _cut.end())
            _cut.push_back(key);
    }

    /// The enhance level is brought into the range that enhancing reaches; the restore takes the main values only when
    /// there is one for each main attribute, and keeps each affix that the game still rolls. `definition` is the
    /// piece's, read once from its id, which may be megabytes long.
    void Piece(std::optional<SaveEquipment>& piece, const std::optional<EquipmentData>& definition) {
        if (!SavedItems::HoldsPiece(piece))
            return;
        if (definition)
            piece->EnhanceLevel = std::clamp(piece->EnhanceLevel, 0, definition->MaxEnhanceLevel);
        if (!definition || piece->MainAttrBaseValues.size() > definition->BaseAttributes.size())
            piece->MainAttrBaseValues.clear();
        std::erase_if(piece->Affixes, [](const SaveAffix& affix) { return !SavedItems::RestoredAffix(affix); });
        Cut(piece->Affixes, SaveLimits::MaxAffixes, "Affixes");
    }

    /// `ownSlotOnly`: a piece is worn only in its own slot, as the player wears it; a companion's is placed as saved.
    void Worn(std::vector<SaveStringEquip>& worn, bool ownSlotOnly) {
        // Each entry that stands comes with its piece's definition.
        std::vector<std::pair<SaveStringEquip, EquipmentData>> kept;
        for (SaveStringEquip& entry : worn) {
            const std::optional<EquipmentSlot> slot = ParseEnum<EquipmentSlot>(entry.SlotName);
            if (!slot || !SavedItems::HoldsPiece(entry.Equip))
                continue;
            std::optional<EquipmentData> definition = SavedItems::DefinitionOf(*entry.Equip);
            if (definition && (!ownSlotOnly || definition->Slot == *slot))
                kept.emplace_back(std::move(entry), std::move(*definition));
        }
        KeepLastInEachPlace(kept, [](const auto& entry) -> std::optional<std::size_t> {
            return IndexOf(*ParseEnum<EquipmentSlot>(entry.first.SlotName));
        });
        worn.clear();
        for (auto& [entry, definition] : kept) {
            Piece(entry.Equip, definition);
            worn.push_back(std::move(entry));
        }
    }

    void Companion(SaveCompanion& companion) {
        GiveWisdomBack(companion);
        KeepLastInEachPlace(companion.AllocatedPoints, BaseAttributeOf);
        Cut(companion.BreakthroughHistory, SaveLimits::MaxBreakthroughs, "BreakthroughHistory");
        Worn(companion.Equipment, false);
    }

    void Skills(SaveData& data) {
        std::erase_if(data.LearnedSkillIds, [](const std::string& id) { return !SkillDatabase::FindById(id); });
        EraseRepeats(data.LearnedSkillIds);
        // The restore places the player's skills and no one else's, in the slots that there are, record after record.
        std::erase_if(data.SkillSlots, [](const SaveSkillSlot& slots) { return slots.CharIndex != 0; });
        for (SaveSkillSlot& slots : data.SkillSlots) {
            Cut(slots.ActiveIds, static_cast<std::size_t>(SkillManager::ActiveSlotCount), "ActiveIds");
            Cut(slots.PassiveIds, static_cast<std::size_t>(SkillManager::PassiveSlotCount), "PassiveIds");
        }
        // A record of nothing else places nothing.
        std::erase_if(data.SkillSlots, [](const SaveSkillSlot& slots) {
            const auto placesNothing = [](const std::vector<std::string>& ids) {
                return std::ranges::none_of(ids, [](const std::string& id) { return SkillDatabase::FindById(id); });
            };
            return placesNothing(slots.ActiveIds) && placesNothing(slots.PassiveIds);
        });
        if (data.SkillSlots.size() > 1)
            FoldSkillRecords(data);
        Cut(data.SkillSlots, SaveLimits::MaxSkillRecords, "SkillSlots");
    }

    [[nodiscard]] std::vector<std::string_view> Taken() { return std::move(_cut); }

private:
    std::vector<std::string_view> _cut;
};

void BringNumbersIntoRange(SaveData& data) {
    NotBelowZero(data.LingBi);
    NotBelowZero(data.XianYuan);
    NotBelowZero(data.CurrentLingQi);
    NotBelowZero(data.Cultivation);
    NotBelowZero(data.AvailablePoints);
    NotBelowZero(data.AllocatedPoints);
    NotBelowZero(data.RecruitPoints);
    for (SaveCompanion& companion : data.Companions) {
        NotBelowZero(companion.AvailablePoints);
        NotBelowZero(companion.AllocatedPoints);
    }
    // A restored stack keeps its count, however large; one below 1 is an empty slot.
    for (SaveItemSlot& slot : data.InventorySlots)
        NotBelowZero(slot.Count);
}

std::vector<std::string_view> BoundLists(SaveData& data) {
    ListBound bound;
    // The restore drops the slots past the ring's size, which is at most this, and leaves empty those whose item it
    // does not know, before the texts are cut, so that no cut makes a known item of an unknown one.
    bound.Cut(data.InventorySlots, SaveLimits::MaxRingSlots, "InventorySlots");
    for (SaveItemSlot& slot : data.InventorySlots) {
        const std::optional<EquipmentData> piece =
            SavedItems::HoldsPiece(slot.EquipInstance) ? SavedItems::DefinitionOf(*slot.EquipInstance) : std::nullopt;
        if (!RestoresRingSlot(slot, piece))
            slot = {};
        else
            bound.Piece(slot.EquipInstance, piece);
    }
    bound.Cut(data.Companions, SaveLimits::MaxCompanions, "Companions");
    for (SaveCompanion& companion : data.Companions)
        bound.Companion(companion);
    bound.Cut(data.BreakthroughHistory, SaveLimits::MaxBreakthroughs, "BreakthroughHistory");
    KeepLastInEachPlace(data.AllocatedPoints, BaseAttributeOf);
    bound.Skills(data);
    bound.Worn(data.PlayerEquipment, true);

    std::erase_if(data.PlayerSpiritRootElements, [](const std::string& name) { return !ElementOf(name); });
    bound.Cut(data.PlayerSpiritRootElements, SaveLimits::MaxSpiritRootElements, "PlayerSpiritRootElements");
    KeepLastInEachPlace(data.SpiritRootTiers, [](const SaveSpiritRootTier& tier) { return ElementOf(tier.Element); });
    KeepLastInEachPlace(data.SpiritRootRanks, [](const SaveStringInt& rank) { return ElementOf(rank.Key); });

    EraseRepeats(data.RedeemedCodes);
    bound.Cut(data.RedeemedCodes, SaveLimits::MaxRedeemedCodes, "RedeemedCodes");
    return bound.Taken();
}

/// Counts the texts that it changes.
class TextBound {
public:
    /// A name is measured as the player types it.
    void Name(std::string& name, std::size_t bound = MaxNameLength) {
        Clip(name, bound, [](char32_t c, std::size_t) { return Utf16Length(c); });
    }
    void Id(std::string& id) { Clip(id, SaveLimits::MaxTableIdBytes, BytesOf); }
    void Account(std::string& id) { Clip(id, SaveLimits::MaxAccountTextBytes, BytesOf); }
    void GiftCodes(std::vector<std::string>& codes) {
        for (std::string& code : codes)
            Clip(code, SaveLimits::MaxGiftCodeBytes, BytesOf);
    }
    void ItemId(std::string& id) {
        if (!id.starts_with(EquipmentDatabase::IdPrefix)) {
            Clip(id, SaveLimits::MaxTableIdBytes, BytesOf);
            return;
        }
        // The id of a piece tells its realm and slot, and the restore reads them from ids of any length and spelling.
        // One that the cut would make another piece's, or no piece's, becomes the plain id of its own.
        const std::optional<EquipmentDatabase::PieceKind> piece = EquipmentDatabase::ReadId(id);
        if (!Clip(id, EquipmentDatabase::MaxIdBytes, BytesOf))
            return;
        if (piece && EquipmentDatabase::ReadId(id) != piece)
            id = EquipmentDatabase::Definition(*piece, EquipmentQuality::Common).Id;
    }
    void Piece(std::optional<SaveEquipment>& piece) {
        if (!piece)
            return;
        ItemId(piece->DataId);
        for (std::string& gem : piece->GemIds)
            Id(gem);
    }
    void Pieces(std::vector<SaveStringEquip>& worn) {
        for (SaveStringEquip& entry : worn)
            Piece(entry.Equip);
    }
    void Ids(std::vector<std::string>& ids) {
        for (std::string& id : ids)
            Id(id);
    }

    [[nodiscard]] std::size_t Cut() const { return _cut; }
    [[nodiscard]] std::size_t Cleaned() const { return _cleaned; }

private:
    static std::size_t BytesOf(char32_t, std::size_t bytes) { return bytes; }

    /// Whether the text changed.
    template <class Measure>
    bool Clip(std::string& text, std::size_t bound, const Measure& measure) {
        const bool mended = !IsUtf8(text);
        if (mended)
            text = MendUtf8(text);
        // Reading stops at the bound, however long the text is.
        std::string clipped;
        std::size_t length = 0;
        bool cut = false;
        for (auto next = text.begin(); next != text.end();) {
            const auto start = next;
            const char32_t character = utf8::unchecked::next(next);
            if (IsControl(character))
                continue;
            length += measure(character, static_cast<std::size_t>(next - start));
            if (length > bound) {
                cut = true;
                break;
            }
            clipped.append(start, next);
        }
        if (cut)
            ++_cut;
        else if (mended || clipped != text)
            ++_cleaned;
        if (clipped == text)
            return mended;
        text = std::move(clipped);
        return true;
    }

    std::size_t _cut = 0;
    std::size_t _cleaned = 0;
};

TextBound BoundTexts(SaveData& data) {
    TextBound bound;
    bound.Account(data.TapTapOpenId);
    bound.Name(data.PlayerName);
    for (SaveItemSlot& slot : data.InventorySlots) {
        bound.ItemId(slot.ItemId);
        bound.Piece(slot.EquipInstance);
    }
    bound.Pieces(data.PlayerEquipment);
    for (SaveCompanion& companion : data.Companions) {
        bound.Name(companion.Name, SaveLimits::MaxCompanionNameLength);
        bound.Id(companion.InnateActiveSkillId);
        bound.Id(companion.InnatePassiveSkillId);
        bound.Pieces(companion.Equipment);
    }
    bound.Ids(data.PlayerSpiritRootElements);
    for (SaveSpiritRootTier& tier : data.SpiritRootTiers)
        bound.Id(tier.Element);
    bound.GiftCodes(data.RedeemedCodes);
    return bound;
}

} // namespace

Report TakeIn(SaveData& data) {
    BringNumbersIntoRange(data);
    Report report{.CutLists = BoundLists(data)};
    const TextBound texts = BoundTexts(data);
    report.CutTexts = texts.Cut();
    report.CleanedTexts = texts.Cleaned();
    return report;
}

} // namespace Qavo::SaveIntake
