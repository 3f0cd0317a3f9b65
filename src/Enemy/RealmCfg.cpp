/*
 * Holds the table of enemy groups and turns a position among a group's stages into a fraction from
 * 0 to 1. Configs hands out the whole table, and Progress then works on one row of it. Rows are
 * ordered by RealmIndex, but that index is no unique key: two neighbouring rows have 5, and the
 * second carries on where the first ends, with Hp going from 45'500 to 109'200 and then on to
 * 175'500. Counted from 0, a row's place is one less than its RealmIndex up to the first of these
 * two and equal to it from the second on.
 */
#include "Enemy/RealmCfg.h"

#include "Engine/Numbers.h"

namespace Qavo {
namespace {

// The order decides who gets what, because each row takes a run from the front: heavy_strike is in
// every row, while remnant appears only in the rows that take all four, from RealmIndex 6 on. The
// ids repeat those of BossSkillPool as plain text, and the compiler does not compare them. An id
// changed in one place must be changed in the other, or BossSkillPool::FindById gives null for it.
constexpr std::string_view SkillsInOrder[] = {"heavy_strike", "demon_slash", "dream_break", "remnant"};

// Gives a view of the array, not a copy: FirstSkills(2) covers heavy_strike and demon_slash. The
// array lasts for the whole run, so the rows can keep these views. The count must not exceed the
// array's length, which span::first requires of its caller. Appending an id leaves the existing
// rows as they are, but inserting one nearer the front changes the skills of every row whose run
// reaches that far.
constexpr std::span<const std::string_view> FirstSkills(std::size_t count) {
    return std::span(SkillsInOrder).first(count);
}

// clang-format off
constexpr RealmCfg Rows[] = {
    {.BossName = "灵气野兽", .NormalName = "灵气小妖", .BossCount = 1, .StageCount = 50, .RealmIndex = 1,
     .Hp = {30, 800}, .Atk = {3, 80}, .Def = {1, 40},
     .MAtk = {2, 60}, .MDef = {1, 30}, .Spd = {15, 24},
     .Coin = {5, 30}, .XiuWei = {200, 490}, .Skills = FirstSkills(1)},
    {.BossName = "噬魂蛮兽", .NormalName = "蛮荒走兽", .BossCount = 2, .StageCount = 80, .RealmIndex = 2,
     .Hp = {900, 3000}, .Atk = {90, 280}, .Def = {45, 120},
     .MAtk = {70, 220}, .MDef = {35, 100}, .Spd = {26, 36},
     .Coin = {30, 70}, .XiuWei = {520, 1210}, .Skills = FirstSkills(2)},
    {.BossName = "赤焰妖王", .NormalName = "赤焰妖兵", .BossCount = 3, .StageCount = 120, .RealmIndex = 3,
     .Hp = {3200, 8000}, .Atk = {300, 650}, .Def = {130, 250},
     .MAtk = {240, 500}, .MDef = {110, 200}, .Spd = {38, 54},
     .Coin = {70, 130}, .XiuWei = {1600, 3750}, .Skills = FirstSkills(2)},
    {.BossName = "幽冥鬼将", .NormalName = "幽冥鬼卒", .BossCount = 4, .StageCount = 180, .RealmIndex = 4,
     .Hp = {22'100, 45'500}, .Atk = {1560, 2860}, .Def = {520, 910},
     .MAtk = {1300, 2340}, .MDef = {390, 715}, .Spd = {78, 105},
     .Coin = {130, 220}, .XiuWei = {6400, 14'800}, .Skills = FirstSkills(3)},
    {.BossName = "天魔先锋", .NormalName = "天魔斥候", .BossCount = 5, .StageCount = 120, .RealmIndex = 5,
     .Hp = {45'500, 109'200}, .Atk = {2860, 16'000}, .Def = {910, 4290},
     .MAtk = {2340, 11'700}, .MDef = {715, 3315}, .Spd = {105, 204},
     .Coin = {220, 220}, .XiuWei = {14'800, 28'000}, .Skills = FirstSkills(3)},
    {.BossName = "天魔战将", .NormalName = "天魔傀儡", .BossCount = 6, .StageCount = 250, .RealmIndex = 5,
     .Hp = {109'200, 175'500}, .Atk = {16'000, 23'400}, .Def = {4290, 6825},
     .MAtk = {11'700, 17'550}, .MDef = {3315, 4875}, .Spd = {204, 280},
     .Coin = {220, 345}, .XiuWei = {28'000, 67'000}, .Skills = FirstSkills(3)},
    {.BossName = "九幽魔尊", .NormalName = "九幽魔兵", .BossCount = 6, .StageCount = 350, .RealmIndex = 6,
     .Hp = {179'400, 273'000}, .Atk = {24'375, 35'100}, .Def = {6435, 8775},
     .MAtk = {17'550, 25'350}, .MDef = {4875, 6825}, .Spd = {284, 384},
     .Coin = {345, 520}, .XiuWei = {90'000, 215'000}, .Skills = FirstSkills(4)},
    {.BossName = "混沌凶兽", .NormalName = "混沌兽灵", .BossCount = 6, .StageCount = 450, .RealmIndex = 7,
     .Hp = {282'750, 429'000}, .Atk = {36'075, 52'650}, .Def = {9750, 14'625},
     .MAtk = {25'350, 39'000}, .MDef = {6825, 9750}, .Spd = {388, 520},
     .Coin = {520, 745}, .XiuWei = {280'000, 670'000}, .Skills = FirstSkills(4)},
    {.BossName = "劫雷天神", .NormalName = "劫雷神将", .BossCount = 6, .StageCount = 550, .RealmIndex = 8,
     .Hp = {438'750, 702'000}, .Atk = {54'600, 78'000}, .Def = {14'625, 22'425},
     .MAtk = {39'000, 58'500}, .MDef = {10'140, 14'625}, .Spd = {655, 850},
     .Coin = {745, 1020}, .XiuWei = {570'000, 1'350'000}, .Skills = FirstSkills(4)},
    {.BossName = "万劫魔帝", .NormalName = "万劫魔将", .BossCount = 6, .StageCount = 700, .RealmIndex = 9,
     .Hp = {711'750, 1'131'000}, .Atk = {81'900, 117'000}, .Def = {22'425, 34'125},
     .MAtk = {58'500, 87'750}, .MDef = {15'210, 21'450}, .Spd = {855, 1100},
     .Coin = {1020, 1370}, .XiuWei = {760'000, 1'790'000}, .Skills = FirstSkills(4)},
    {.BossName = "堕落仙人", .NormalName = "堕仙傀儡", .BossCount = 6, .StageCount = 850, .RealmIndex = 10,
     .Hp = {1'150'500, 1'852'500}, .Atk = {120'900, 175'500}, .Def = {35'100, 54'600},
     .MAtk = {87'750, 136'500}, .MDef = {23'400, 35'100}, .Spd = {1105, 1400},
     .Coin = {1370, 1795}, .XiuWei = {1'400'000, 3'260'000}, .Skills = FirstSkills(4)},
    {.BossName = "噬天妖圣", .NormalName = "噬天妖将", .BossCount = 6, .StageCount = 1000, .RealmIndex = 11,
     .Hp = {1'872'000, 2'925'000}, .Atk = {185'250, 273'000}, .Def = {54'600, 85'800},
     .MAtk = {136'500, 204'750}, .MDef = {35'100, 54'600}, .Spd = {1405, 1800},
     .Coin = {1795, 2295}, .XiuWei = {1'960'000, 4'600'000}, .Skills = FirstSkills(4)},
    {.BossName = "太古凶神", .NormalName = "太古凶灵", .BossCount = 6, .StageCount = 1200, .RealmIndex = 12,
     .Hp = {3'022'500, 4'875'000}, .Atk = {282'750, 409'500}, .Def = {85'800, 136'500},
     .MAtk = {214'500, 331'500}, .MDef = {54'600, 81'900}, .Spd = {1805, 2300},
     .Coin = {2295, 2895}, .XiuWei = {1'980'000, 4'630'000}, .Skills = FirstSkills(4)},
    {.BossName = "虚空古魔", .NormalName = "虚空魔将", .BossCount = 6, .StageCount = 1400, .RealmIndex = 13,
     .Hp = {5'070'000, 7'800'000}, .Atk = {429'000, 624'000}, .Def = {136'500, 214'500},
     .MAtk = {331'500, 507'000}, .MDef = {85'800, 128'700}, .Spd = {2305, 3000},
     .Coin = {2895, 3595}, .XiuWei = {2'450'000, 5'730'000}, .Skills = FirstSkills(4)},
    {.BossName = "灭世魔神", .NormalName = "灭世魔兵", .BossCount = 6, .StageCount = 1600, .RealmIndex = 14,
     .Hp = {7'995'000, 12'675'000}, .Atk = {663'000, 975'000}, .Def = {214'500, 331'500},
     .MAtk = {526'500, 780'000}, .MDef = {136'500, 204'750}, .Spd = {3005, 3800},
     .Coin = {3595, 4395}, .XiuWei = {6'480'000, 15'140'000}, .Skills = FirstSkills(4)},
    {.BossName = "鸿蒙巨兽", .NormalName = "鸿蒙兽灵", .BossCount = 6, .StageCount = 1800, .RealmIndex = 15,
     .Hp = {12'870'000, 20'475'000}, .Atk = {1'014'000, 1'482'000}, .Def = {341'250, 526'500},
     .MAtk = {819'000, 1'228'500}, .MDef = {214'500, 331'500}, .Spd = {3805, 4800},
     .Coin = {4395, 5295}, .XiuWei = {17'000'000, 39'660'000}, .Skills = FirstSkills(4)},
    {.BossName = "永恒魔主", .NormalName = "永恒魔将", .BossCount = 6, .StageCount = 2000, .RealmIndex = 16,
     .Hp = {21'060'000, 33'150'000}, .Atk = {1'560'000, 2'340'000}, .Def = {546'000, 858'000},
     .MAtk = {1'287'000, 2'047'500}, .MDef = {341'250, 526'500}, .Spd = {4805, 6000},
     .Coin = {5295, 6295}, .XiuWei = {35'640'000, 83'160'000}, .Skills = FirstSkills(4)},
    {.BossName = "天道执行者", .NormalName = "天道傀儡", .BossCount = 6, .StageCount = 2200, .RealmIndex = 17,
     .Hp = {34'125'000, 54'600'000}, .Atk = {2'437'500, 3'510'000}, .Def = {858'000, 1'365'000},
     .MAtk = {2'047'500, 3'120'000}, .MDef = {536'250, 819'000}, .Spd = {6005, 7500},
     .Coin = {6295, 7395}, .XiuWei = {63'000'000, 147'000'000}, .Skills = FirstSkills(4)},
    {.BossName = "混沌至尊", .NormalName = "混沌神将", .BossCount = 6, .StageCount = 2500, .RealmIndex = 18,
     .Hp = {56'550'000, 89'700'000}, .Atk = {3'705'000, 5'460'000}, .Def = {1'365'000, 2'145'000},
     .MAtk = {3'217'500, 4'875'000}, .MDef = {858'000, 1'287'000}, .Spd = {7505, 9500},
     .Coin = {7395, 8645}, .XiuWei = {100'000'000, 234'000'000}, .Skills = FirstSkills(4)},
    {.BossName = "轮回之主", .NormalName = "轮回守卫", .BossCount = 6, .StageCount = 2720, .RealmIndex = 19,
     .Hp = {91'650'000, 146'250'000}, .Atk = {5'655'000, 8'385'000}, .Def = {2'145'000, 3'315'000},
     .MAtk = {5'070'000, 7'605'000}, .MDef = {1'326'000, 1'989'000}, .Spd = {9505, 12'000},
     .Coin = {8645, 10'005}, .XiuWei = {240'000'000, 560'000'000}, .Skills = FirstSkills(4)},
};
// clang-format on

} // namespace

// The position counts from 0 within the row. With 50 stages, position 0 gives 0, position 7 gives
// 7 / 49, about 0.14, and position 49 gives 1; dividing by StageCount - 1 is what lets the last
// stage reach 1. A row of fewer than two stages gives 0, as the divisor would otherwise be 0 or
// negative. Positions outside the row are held to its ends, so 60 also gives 1. The casts matter:
// integer division would give 0 for every position before the last.
float RealmCfg::Progress(int position) const {
    return StageCount < 2 ? 0 : Clamp01(static_cast<float>(position) / static_cast<float>(StageCount - 1));
}

// The span views the constant table, so it stays valid for the whole run and copies nothing. Rows
// come in the order written above, and inserting or moving one shifts the place of those after it.
// To find a row by realm, compare RealmIndex and allow for the two rows that share 5.
std::span<const RealmCfg> StageCalculator::Configs() {
    return Rows;
}

} // namespace Qavo
