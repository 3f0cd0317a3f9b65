#include "Save/SaveIntake.h"

#include "Engine/Strings.h"
#include "Equipment/EquipmentDatabase.h"
#include "Save/SaveLimits.h"
#include "Save/SavedItems.h"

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

/// An item that the game does not know is left out by the restore; until then it is bounded like every stack.
int StackLimitOf(const SaveItemSlot& slot) {
    const EquipmentQuality quality =
        EquipmentDatabase::QualityFromSaveInt(slot.EquipInstance ? slot.EquipInstance->Quality : 0);
    const std::optional<ItemData> item = SavedItems::FindItemById(slot.ItemId, quality);
    return item ? item->MaxStack() : ItemData::StackLimit;
}

/// The restore learns each skill once, and the migration refunds each once, so an older save's repeats go before the
/// bound is counted.
void KeepLearnedOnce(std::vector<std::string>& ids) {
    ids = WithoutRepeats(ids);
    if (ids.size() > SaveLimits::MaxLearnedSkills)
        ids.resize(SaveLimits::MaxLearnedSkills);
}

void KeepKnownElements(std::vector<std::string>& elements) {
    std::erase_if(elements, [](const std::string& name) {
        return ParseEnum<FiveElement>(name).value_or(FiveElement::None) == FiveElement::None;
    });
    if (elements.size() > SaveLimits::MaxSpiritRootElements)
        elements.resize(SaveLimits::MaxSpiritRootElements);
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
        Clip(id,
             id.starts_with(EquipmentDatabase::IdPrefix) ? EquipmentDatabase::MaxIdBytes : SaveLimits::MaxTableIdBytes,
             BytesOf);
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

    [[nodiscard]] std::size_t Changed() const { return _changed; }

private:
    static std::size_t BytesOf(char32_t, std::size_t bytes) { return bytes; }

    template <class Measure>
    void Clip(std::string& text, std::size_t bound, const Measure& measure) {
        if (!IsUtf8(text))
            text = MendUtf8(text);
        // Reading stops at the bound, however long the text is.
        std::string clipped;
        std::size_t length = 0;
        for (auto next = text.begin(); next != text.end();) {
            const auto start = next;
            const char32_t character = utf8::unchecked::next(next);
            if (IsControl(character))
                continue;
            length += measure(character, static_cast<std::size_t>(next - start));
            if (length > bound)
                break;
            clipped.append(start, next);
        }
        if (clipped != text) {
            text = std::move(clipped);
            ++_changed;
        }
    }

    std::size_t _changed = 0;
};

} // namespace

void BringIntoRange(SaveData& data) {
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
    for (SaveItemSlot& slot : data.InventorySlots)
        if (!slot.ItemId.empty())
            slot.Count = std::clamp(slot.Count, 0, StackLimitOf(slot));
    KeepLearnedOnce(data.LearnedSkillIds);
    KeepKnownElements(data.PlayerSpiritRootElements);
}

std::size_t BoundTexts(SaveData& data) {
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
    return bound.Changed();
}

} // namespace Qavo::SaveIntake
