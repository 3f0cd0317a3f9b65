/*
 * Defines the items that need no other definition behind them, and the lookups over them. Each is
 * a constant that lives for the whole run, so the lookups hand out plain pointers that callers
 * must not free. Three tables of pointers index the same objects: FixedItems serves All and
 * FindFixedById, RealmPills serves GetRealmDan by position, and CaveMaterials serves
 * GetItemNameOrId. A new item therefore needs its definition, its extern declaration in the header
 * and an entry in FixedItems; without that entry it can be used by its C++ name but not found by
 * id.
 */
#include "Inventory/ItemDatabase.h"

#include <algorithm>

namespace Qavo::ItemDatabase {

using enum EquipmentQuality;

// clang-format off
// Materials.
const ItemData TaiYiZhenShui{.Id = "mat_001", .Name = "太一真水", .Type = ItemType::Material, .Quality = Treasure,
    .Description = "蕴含天地灵气的真水，炼丹必备材料。", .SellPrice = 5};
// A const object at namespace scope is private to its source file unless it was declared extern
// before, so the header's declaration is what lets other files link to these. The designated
// initializers must keep the member order of ItemData, or the code does not compile.
const ItemData JingLianShi{.Id = "mat_002", .Name = "精炼石", .Type = ItemType::Material, .Quality = Immortal,
    .Description = "用于强化装备的珍贵矿石。", .SellPrice = 15};
const ItemData TianXianShi{.Id = "mat_003", .Name = "天仙石", .Type = ItemType::Material, .Quality = Legendary,
    .Description = "蕴含着神秘灵力的灵石，修真之人通过各种秘法炼制出新器宝的材料。", .SellPrice = 50};
const ItemData XianLingShi{.Id = "mat_004", .Name = "仙灵石", .Type = ItemType::Material, .Quality = Treasure,
    .Description = "蕴含仙灵之气的石头，可用于阵法布置。", .SellPrice = 8};
const ItemData NanMingLiHuo{.Id = "mat_005", .Name = "南明离火", .Type = ItemType::Material, .Quality = Immortal,
    .Description = "天地异火之一，炼器炼丹皆可。", .SellPrice = 30};
const ItemData BuMieShi{.Id = "mat_006", .Name = "不灭石", .Type = ItemType::Material, .Quality = Legendary,
    .Description = "万劫不灭之石，极其稀有。", .SellPrice = 100};
const ItemData JinWenShi{.Id = "mat_007", .Name = "金纹石", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "带有金色纹路的矿石，可用于锻造。", .SellPrice = 3};
const ItemData MoJunJingHun{.Id = "mat_008", .Name = "魔君精魂", .Type = ItemType::Material, .Quality = Immortal,
    .Description = "魔君陨落后残留的精魂，蕴含强大魔力。", .SellPrice = 25};

// For the cave and its spirit gathering array.
const ItemData CaveMatTier1{.Id = "cave_mat_t1", .Name = "洞府灵材·甲", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "用于提升洞府（前期）。", .SellPrice = 0};
// The price is 0 for all nine cave and array items, so a sale at SellPrice brings nothing.
const ItemData CaveMatTier2{.Id = "cave_mat_t2", .Name = "洞府灵材·乙", .Type = ItemType::Material, .Quality = Treasure,
    .Description = "用于提升洞府（中期）。", .SellPrice = 0};
const ItemData CaveMatTier3{.Id = "cave_mat_t3", .Name = "洞府灵材·丙", .Type = ItemType::Material, .Quality = Immortal,
    .Description = "用于提升洞府（后期）。", .SellPrice = 0};
const ItemData CaveMatSecA{.Id = "cave_mat_sec_a", .Name = "洞府辅材·星屑", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "洞府升阶辅材。", .SellPrice = 0};
// The three secondary materials share quality and description; only id and name tell them apart.
const ItemData CaveMatSecB{.Id = "cave_mat_sec_b", .Name = "洞府辅材·月华", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "洞府升阶辅材。", .SellPrice = 0};
const ItemData CaveMatSecC{.Id = "cave_mat_sec_c", .Name = "洞府辅材·地髓", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "洞府升阶辅材。", .SellPrice = 0};
const ItemData ArrayMatA{.Id = "array_mat_a", .Name = "阵基灵玉", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "聚灵阵升级材料。", .SellPrice = 0};
const ItemData ArrayMatB{.Id = "array_mat_b", .Name = "阵纹灵砂", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "聚灵阵升级材料。", .SellPrice = 0};
const ItemData ArrayMatC{.Id = "array_mat_c", .Name = "阵心灵髓", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "聚灵阵升级材料。", .SellPrice = 0};

// Pills.
const ItemData HuiQiDan{.Id = "con_001", .Name = "回气丹", .Type = ItemType::Consumable, .Quality = Common,
    .Description = "恢复少量法力值。", .SellPrice = 2};
// This pill has the same display name as DuJieDanItem, con_018, but is another item: its text
// speaks of the next breakthrough in general, and it is not in RealmPills. Tell the two apart by
// id, never by name.
const ItemData DuJieDan{.Id = "con_002", .Name = "渡劫丹", .Type = ItemType::Consumable, .Quality = Treasure,
    .Description = "使用后提高下次突破成功率10%。", .SellPrice = 20};
// The numbers in the ids have gaps, here from con_002 to con_004, so an id cannot be worked out by
// counting.
const ItemData HuiXueDan{.Id = "con_004", .Name = "回血丹", .Type = ItemType::Consumable, .Quality = Common,
    .Description = "恢复少量生命值。", .SellPrice = 2};
const ItemData XiuWeiDan{.Id = "con_005", .Name = "修为丹", .Type = ItemType::Consumable, .Quality = Spiritual,
    .Description = "使用后获得100修为。", .SellPrice = 10};

// Breakthrough pills, by major realm.
const ItemData LianQiDan{.Id = "con_010", .Name = "炼气丹", .Type = ItemType::Consumable, .Quality = Common,
    .Description = "提升炼气境突破成功率3%。", .SellPrice = 5};
// The 3% in the nineteen breakthrough pills is display text, and nothing in these definitions
// applies it. A change to the real bonus has to be repeated in each description by hand.
const ItemData ZhuJiDan{.Id = "con_011", .Name = "筑基丹", .Type = ItemType::Consumable, .Quality = Spiritual,
    .Description = "提升筑基境突破成功率3%。", .SellPrice = 15};
const ItemData JinDanDan{.Id = "con_012", .Name = "金丹丹", .Type = ItemType::Consumable, .Quality = Treasure,
    .Description = "提升金丹境突破成功率3%。", .SellPrice = 30};
const ItemData YuanYingDan{.Id = "con_013", .Name = "元婴丹", .Type = ItemType::Consumable, .Quality = Treasure,
    .Description = "提升元婴境突破成功率3%。", .SellPrice = 60};
const ItemData HuaShenDan{.Id = "con_014", .Name = "化神丹", .Type = ItemType::Consumable, .Quality = Immortal,
    .Description = "提升化神境突破成功率3%。", .SellPrice = 100};
const ItemData LianXuDan{.Id = "con_015", .Name = "炼虚丹", .Type = ItemType::Consumable, .Quality = Immortal,
    .Description = "提升炼虚境突破成功率3%。", .SellPrice = 200};
const ItemData HeTiDan{.Id = "con_016", .Name = "合体丹", .Type = ItemType::Consumable, .Quality = Immortal,
    .Description = "提升合体境突破成功率3%。", .SellPrice = 400};
const ItemData DaChengDan{.Id = "con_017", .Name = "大乘丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升大乘境突破成功率3%。", .SellPrice = 800};
const ItemData DuJieDanItem{.Id = "con_018", .Name = "渡劫丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升渡劫境突破成功率3%。", .SellPrice = 1500};
// The ids jump from con_018 to con_030, with con_020 to con_022 taken by the ring stones.
// GetRealmDan goes by the place in RealmPills and not by the id, so the jump does not matter:
// realm 9 gives con_018 and realm 10 gives con_030.
const ItemData RenXianDan{.Id = "con_030", .Name = "人仙丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升人仙境突破成功率3%。", .SellPrice = 3000};
const ItemData ShangXianDan{.Id = "con_031", .Name = "上仙丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升上仙境突破成功率3%。", .SellPrice = 5000};
const ItemData XuanXianDan{.Id = "con_032", .Name = "玄仙丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升玄仙境突破成功率3%。", .SellPrice = 8000};
const ItemData YuXianDan{.Id = "con_033", .Name = "玉仙丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升玉仙境突破成功率3%。", .SellPrice = 12000};
const ItemData JinXianDan{.Id = "con_034", .Name = "金仙丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升金仙境突破成功率3%。", .SellPrice = 18000};
const ItemData TianXianDanItem{.Id = "con_035", .Name = "天仙丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升天仙境突破成功率3%。", .SellPrice = 25000};
const ItemData ZhenXianDan{.Id = "con_036", .Name = "真仙丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升真仙境突破成功率3%。", .SellPrice = 35000};
const ItemData XianWangDan{.Id = "con_037", .Name = "仙王丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升仙王境突破成功率3%。", .SellPrice = 50000};
const ItemData XianDiDan{.Id = "con_038", .Name = "仙帝丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升仙帝境突破成功率3%。", .SellPrice = 80000};
// The highest price in the table. A full stack of 999 is worth 119,880,000, which still fits a
// 32-bit int; sums over many stacks need 64 bits.
const ItemData XianZunDan{.Id = "con_039", .Name = "仙尊丹", .Type = ItemType::Consumable, .Quality = Legendary,
    .Description = "提升仙尊境突破成功率3%。", .SellPrice = 120000};

// Stones that expand the storage ring.
const ItemData KongMingShi{.Id = "con_020", .Name = "空鸣石", .Type = ItemType::Consumable, .Quality = Spiritual,
    .Description = "使用后纳戒每颗扩容1格；仅在容量100~200格阶段可用（最高扩到201格）。", .SellPrice = 100};
// The capacities in the text repeat DiGangCapMin and DiGangCapMaxExclusive of InventoryManager and
// must change with them. The last stone works at 350 and brings the ring to 351, where TianXingShi
// takes over; in the same way KongMingShi ends at 201, where this one begins.
const ItemData DiGangShi{.Id = "con_021", .Name = "地罡石", .Type = ItemType::Consumable, .Quality = Treasure,
    .Description = "使用后纳戒每颗扩容1格；仅在容量201~350格阶段可用（最高扩到351格）。", .SellPrice = 500};
// The range starts at TianXingCapMin and ends one below MaxSlots: a stone used at 999 fills the
// ring to its limit of 1000.
const ItemData TianXingShi{.Id = "con_022", .Name = "天星石", .Type = ItemType::Consumable, .Quality = Immortal,
    .Description = "使用后纳戒每颗扩容1格；仅在容量351~999格阶段可用（最高1000格）。", .SellPrice = 3000};

// Gem essences and herbs.
const ItemData GemEssence1{.Id = "mat_013", .Name = "初级宝石精华", .Type = ItemType::Material, .Quality = Common,
    .Description = "用于合成低级宝石的精华。", .SellPrice = 5};
const ItemData GemEssence2{.Id = "mat_014", .Name = "中级宝石精华", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "用于合成中级宝石的精华。", .SellPrice = 15};
const ItemData GemEssence3{.Id = "mat_015", .Name = "高级宝石精华", .Type = ItemType::Material, .Quality = Treasure,
    .Description = "用于合成高级宝石的精华。", .SellPrice = 40};
const ItemData RenShen{.Id = "mat_016", .Name = "人参", .Type = ItemType::Material, .Quality = Common,
    .Description = "百年人参，炼丹常用药材。", .SellPrice = 3};
const ItemData HeShouWu{.Id = "mat_017", .Name = "何首乌", .Type = ItemType::Material, .Quality = Common,
    .Description = "乌发驻颜的灵药。", .SellPrice = 3};
const ItemData BaiZhi{.Id = "mat_018", .Name = "白芷", .Type = ItemType::Material, .Quality = Common,
    .Description = "清香扑鼻的药草。", .SellPrice = 2};
const ItemData LingYuanCao{.Id = "mat_019", .Name = "灵元草", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "蕴含灵元之力的仙草。", .SellPrice = 6};
const ItemData QingMuZhi{.Id = "mat_020", .Name = "青木枝", .Type = ItemType::Material, .Quality = Spiritual,
    .Description = "千年青木上折下的灵枝。", .SellPrice = 8};
const ItemData LongLinCao{.Id = "mat_021", .Name = "龙鳞草", .Type = ItemType::Material, .Quality = Treasure,
    .Description = "叶片如龙鳞般坚韧的灵草。", .SellPrice = 15};

// Stones that roll affixes again.
const ItemData ReforgeStone{.Id = "con_reforge_stone", .Name = "重铸石", .Type = ItemType::Consumable, .Quality = Immortal,
    .Description = "用于装备重铸，全部随机。", .SellPrice = 200};
// Unlike ReforgeStone, whose text promises that everything is random, this one is described as
// keeping locked affixes.
const ItemData RefineStone{.Id = "con_refine_stone", .Name = "洗练石", .Type = ItemType::Consumable, .Quality = Treasure,
    .Description = "用于装备洗练，保留已锁定词缀，重新随机未锁定词缀。", .SellPrice = 60};

namespace {

// The addresses of these objects are compile-time constants, so the table can be constexpr
// although the strings behind it are built at startup. The order is the one All promises, so a new
// item goes in at the same place as in the header.
constexpr std::array FixedItems{
    &TaiYiZhenShui, &JingLianShi, &TianXianShi, &XianLingShi, &NanMingLiHuo, &BuMieShi, &JinWenShi, &MoJunJingHun,
    &CaveMatTier1, &CaveMatTier2, &CaveMatTier3, &CaveMatSecA, &CaveMatSecB, &CaveMatSecC, &ArrayMatA, &ArrayMatB,
    &ArrayMatC, &HuiQiDan, &DuJieDan, &HuiXueDan, &XiuWeiDan, &LianQiDan, &ZhuJiDan, &JinDanDan, &YuanYingDan,
    &HuaShenDan, &LianXuDan, &HeTiDan, &DaChengDan, &DuJieDanItem, &RenXianDan, &ShangXianDan, &XuanXianDan,
    &YuXianDan, &JinXianDan, &TianXianDanItem, &ZhenXianDan, &XianWangDan, &XianDiDan, &XianZunDan, &KongMingShi,
    &DiGangShi, &TianXingShi, &GemEssence1, &GemEssence2, &GemEssence3, &RenShen, &HeShouWu, &BaiZhi, &LingYuanCao,
    &QingMuZhi, &LongLinCao, &ReforgeStone, &RefineStone,
};

// From the first realm above the mortal one.
constexpr std::array RealmPills{
    &LianQiDan, &ZhuJiDan, &JinDanDan, &YuanYingDan, &HuaShenDan, &LianXuDan, &HeTiDan, &DaChengDan, &DuJieDanItem,
    &RenXianDan, &ShangXianDan, &XuanXianDan, &YuXianDan, &JinXianDan, &TianXianDanItem, &ZhenXianDan, &XianWangDan,
    &XianDiDan, &XianZunDan,
};

// Only these nine get a display name from GetItemNameOrId; an item added to the cave or array
// recipes shows its bare id until it is listed here as well.
constexpr std::array CaveMaterials{
    &CaveMatTier1, &CaveMatTier2, &CaveMatTier3, &CaveMatSecA, &CaveMatSecB, &CaveMatSecC, &ArrayMatA, &ArrayMatB,
    &ArrayMatC,
};
// clang-format on

const ItemData* FindIn(std::span<const ItemData* const> items, std::string_view id) {
    // The projection reads Id through each pointer and compares it with the view, so no temporary
    // string is made. The search is linear and stops at the first match, which means that a
    // repeated id would hide the later item.
    const auto found = std::ranges::find(items, id, &ItemData::Id);
    // An iterator of the table points at a pointer, so one dereference gives the item's address.
    return found != items.end() ? *found : nullptr;
}

} // namespace

// The span refers to a static array and stays valid for the whole run.
std::span<const ItemData* const> All() {
    return FixedItems;
}

// Null for an unknown id, and that includes books, gems and equipment, whose items are made on
// demand.
const ItemData* FindFixedById(std::string_view id) {
    return FindIn(FixedItems, id);
}

// Realm 0 is the mortal one, hence the shift by one: 1 gives RealmPills[0], LianQiDan, and 19
// gives the last, XianZunDan. Anything else, such as 0, -1 or 20, gives null. Inserting a pill in
// the middle of the table moves every later realm to another pill.
const ItemData* GetRealmDan(int realmIndex) {
    return realmIndex >= 1 && realmIndex <= std::ssize(RealmPills) ? RealmPills[realmIndex - 1] : nullptr;
}

// The id "array_mat_a" becomes "阵基灵玉", while "mat_001" comes back unchanged although FixedItems
// knows its name. The result is a copy, so it does not depend on the caller's view.
std::string GetItemNameOrId(std::string_view id) {
    const ItemData* const material = FindIn(CaveMaterials, id);
    return material ? material->Name : std::string(id);
}

} // namespace Qavo::ItemDatabase
