#pragma once

#include "Core/AttributeType.h"
#include "Inventory/ItemData.h"

#include <span>

namespace Qavo {

struct EquipmentData;
struct GemData;
struct SkillData;

/// The fixed items, and the items that stand for skills, gems and pieces.
namespace ItemDatabase {

inline constexpr std::string_view SkillBookIdPrefix = "book_";

// A table at namespace scope may point at these but not copy them: they may not have been built yet.

// Materials.
extern const ItemData TaiYiZhenShui, JingLianShi, TianXianShi, XianLingShi, NanMingLiHuo, BuMieShi, JinWenShi,
    MoJunJingHun;
// For the cave and its spirit gathering array.
extern const ItemData CaveMatTier1, CaveMatTier2, CaveMatTier3, CaveMatSecA, CaveMatSecB, CaveMatSecC, ArrayMatA,
    ArrayMatB, ArrayMatC;
// Pills.
extern const ItemData HuiQiDan, DuJieDan, HuiXueDan, XiuWeiDan;
// Breakthrough pills, by major realm.
extern const ItemData LianQiDan, ZhuJiDan, JinDanDan, YuanYingDan, HuaShenDan, LianXuDan, HeTiDan, DaChengDan,
    DuJieDanItem, RenXianDan, ShangXianDan, XuanXianDan, YuXianDan, JinXianDan, TianXianDanItem, ZhenXianDan,
    XianWangDan, XianDiDan, XianZunDan;
// Stones that expand the storage ring.
extern const ItemData KongMingShi, DiGangShi, TianXingShi;
// Gem essences and herbs.
extern const ItemData GemEssence1, GemEssence2, GemEssence3, RenShen, HeShouWu, BaiZhi, LingYuanCao, QingMuZhi,
    LongLinCao;
// Stones that roll affixes again.
extern const ItemData ReforgeStone, RefineStone;

/// The fixed items, in the order above.
[[nodiscard]] std::span<const ItemData* const> All();
[[nodiscard]] const ItemData* FindFixedById(std::string_view id);
/// The breakthrough pill of a major realm; the mortal realm has none.
[[nodiscard]] const ItemData* GetRealmDan(int realmIndex);
/// The name of a cave or array material; any other id as it is.
[[nodiscard]] std::string GetItemNameOrId(std::string_view id);

[[nodiscard]] ItemData CreateSkillBook(const SkillData& skill);
[[nodiscard]] ItemData CreateGemItem(const GemData& gem);
[[nodiscard]] ItemData CreateEquipmentItem(const EquipmentData& data);
[[nodiscard]] const SkillData* FindSkillByBookId(std::string_view itemId);

[[nodiscard]] std::string GetGemAttrName(AttributeType attribute);
/// "+70" or "+5.0%".
[[nodiscard]] std::string GetGemAttrDesc(const GemData& gem);

} // namespace ItemDatabase
} // namespace Qavo
