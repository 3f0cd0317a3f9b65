/*
 * Binds each transfer struct to its JSON keys and converts a whole payload to text and back. A
 * Fields specialisation pairs key strings with member pointers, and the payload's tuple reaches
 * the smaller records through its lists. The specialisations stand ahead of the functions that use
 * them, because C++ requires a specialisation to be declared before the first use that would
 * instantiate it. A new member therefore needs both a place in its struct and an entry in its
 * tuple.
 */
#include "Save/TransferPayload.h"

#include "Save/Json.h"

namespace Qavo {
namespace Json {

// Keys need to be distinct within one record only, since each struct has its own tuple. E, for
// example, is a string in TransferRootTier but an optional piece in TransferEquipSlot.
template <>
constexpr auto Fields<TransferIntPair> = std::tuple{
    Field{"A", &TransferIntPair::A},
    Field{"B", &TransferIntPair::B},
};

template <>
constexpr auto Fields<TransferStringInt> = std::tuple{
    Field{"K", &TransferStringInt::K},
    Field{"V", &TransferStringInt::V},
};

template <>
constexpr auto Fields<TransferRootTier> = std::tuple{
    Field{"E", &TransferRootTier::E},
    Field{"Q", &TransferRootTier::Q},
    Field{"G", &TransferRootTier::G},
};

template <>
constexpr auto Fields<TransferAffix> = std::tuple{
    Field{"N", &TransferAffix::N},
    Field{"V", &TransferAffix::V},
};

// MA is a bare list of numbers, so its meaning rests on the order of the entries. G is optional as
// a whole, but when present it has exactly three strings.
template <>
constexpr auto Fields<TransferEquip> = std::tuple{
    Field{"Id", &TransferEquip::Id}, Field{"EL", &TransferEquip::EL}, Field{"Q", &TransferEquip::Q},
    Field{"RC", &TransferEquip::RC}, Field{"MA", &TransferEquip::MA}, Field{"Af", &TransferEquip::Af},
    Field{"G", &TransferEquip::G},
};

template <>
constexpr auto Fields<TransferInvSlot> = std::tuple{
    Field{"I", &TransferInvSlot::I},
    Field{"Id", &TransferInvSlot::Id},
    Field{"N", &TransferInvSlot::N},
    Field{"Eq", &TransferInvSlot::Eq},
};

template <>
constexpr auto Fields<TransferSkillSlot> = std::tuple{
    Field{"Ci", &TransferSkillSlot::Ci},
    Field{"A", &TransferSkillSlot::A},
    Field{"Ps", &TransferSkillSlot::Ps},
};

template <>
constexpr auto Fields<TransferEquipSlot> = std::tuple{
    Field{"S", &TransferEquipSlot::S},
    Field{"E", &TransferEquipSlot::E},
};

// The keys MI, ML, AP, AL and BH also occur in TransferPayload with the same types; these belong
// to one companion.
template <>
constexpr auto Fields<TransferCompanion> = std::tuple{
    Field{"Nm", &TransferCompanion::Nm},   Field{"Apt", &TransferCompanion::Apt}, Field{"InF", &TransferCompanion::InF},
    Field{"MI", &TransferCompanion::MI},   Field{"ML", &TransferCompanion::ML},   Field{"AP", &TransferCompanion::AP},
    Field{"IAS", &TransferCompanion::IAS}, Field{"IPS", &TransferCompanion::IPS}, Field{"ES", &TransferCompanion::ES},
    Field{"BP", &TransferCompanion::BP},   Field{"AL", &TransferCompanion::AL},   Field{"BH", &TransferCompanion::BH},
    Field{"Eq", &TransferCompanion::Eq},
};

// Lists every member in the order of the struct. The key strings are what texts already written
// contain, so renaming a C++ member is harmless while its string stays the same.
template <>
constexpr auto Fields<TransferPayload> = std::tuple{
    Field{"V", &TransferPayload::V},
    Field{"Schema", &TransferPayload::Schema},
    Field{"Src", &TransferPayload::Src},
    Field{"SrcN", &TransferPayload::SrcN},
    Field{"Name", &TransferPayload::Name},
    Field{"Time", &TransferPayload::Time},
    Field{"LB", &TransferPayload::LB},
    Field{"XY", &TransferPayload::XY},
    Field{"Cu", &TransferPayload::Cu},
    Field{"MI", &TransferPayload::MI},
    Field{"ML", &TransferPayload::ML},
    Field{"BH", &TransferPayload::BH},
    Field{"AP", &TransferPayload::AP},
    Field{"AL", &TransferPayload::AL},
    Field{"Stage", &TransferPayload::Stage},
    Field{"InvCap", &TransferPayload::InvCap},
    Field{"Inv", &TransferPayload::Inv},
    Field{"Comps", &TransferPayload::Comps},
    Field{"Learned", &TransferPayload::Learned},
    Field{"Skills", &TransferPayload::Skills},
    Field{"PEq", &TransferPayload::PEq},
    Field{"RP", &TransferPayload::RP},
    Field{"PES", &TransferPayload::PES},
    Field{"PBP", &TransferPayload::PBP},
    Field{"Roots", &TransferPayload::Roots},
    Field{"CaveL", &TransferPayload::CaveL},
    Field{"SGL", &TransferPayload::SGL},
    Field{"LQ", &TransferPayload::LQ},
    Field{"LCC", &TransferPayload::LCC},
    Field{"LCR", &TransferPayload::LCR},
    Field{"RootT", &TransferPayload::RootT},
    Field{"Red", &TransferPayload::Red},
    Field{"Bgm", &TransferPayload::Bgm},
    Field{"Muted", &TransferPayload::Muted},
    Field{"ASE", &TransferPayload::ASE},
    Field{"ASM", &TransferPayload::ASM},
};

} // namespace Json

std::string WriteTransferJson(const TransferPayload& payload) {
    return Json::Write(payload, Json::Layout::Compact);
}

// V and Schema come back as read; nothing here compares them with a supported value.
std::optional<TransferPayload> ReadTransferJson(std::string_view text) {
    return Json::Read<TransferPayload>(text);
}

// Works on its own copy, so a caller that passes a named list keeps that list unchanged. The
// remaining ids keep their order, and duplicates stay.
std::vector<std::string> WithoutEmpty(std::vector<std::string> ids) {
    std::erase(ids, "");
    return ids;
}

} // namespace Qavo
