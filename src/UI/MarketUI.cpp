/*
 * Supplies what sets the market apart from other shops built on ShopUI: its look, the goods behind
 * a tab and the dressing of a cell for its kind of goods. MarketLook goes to the base class once,
 * at construction, and the rest is reached through the overrides GoodsOfTab and AdaptCell.
 * AdaptCell hands the cell to a helper for skills, gems or materials, and the skill helper also
 * wires the way into the detail popup. Tabs travel as plain numbers, so the enum and the label
 * array have to agree in order.
 */
#include "UI/MarketUI.h"

#include "Engine/Format.h"
#include "Engine/Strings.h"
#include "Equipment/GemDatabase.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "UI/Palette.h"
#include "UI/RealmText.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

// A tab's number is cast to this enum, so the order must match TabNames: tab 2 is labelled 主动秘籍
// and yields ActiveBooks.
enum class MarketTab { Items, Materials, ActiveBooks, PassiveBooks, Gems };
constexpr const char* TabNames[]{"道具", "材料", "主动秘籍", "被动秘籍", "宝石"};

constexpr ShopLook MarketLook{.LogName = "MarketUI",
                              .PanelName = "MarketPanel",
                              .Title = "坊市",
                              .Emblem = "NavMarket",
                              .Note = "所购之物存入纳戒",
                              .PaidIn = Currency::LingBi,
                              .CurrencyIcon = "IconLingBi",
                              .BalanceColor = "#d4a84b",
                              .TotalSuffix = "",
                              .TabNames = TabNames};

constexpr Color MaterialGround{0.1f, 0.12f, 0.14f, 0.92f};
constexpr Color LearnedGround{0.06f, 0.06f, 0.08f, 0.6f};
constexpr std::array GemNameColorByLevel{Color{0.6f, 0.6f, 0.6f}, Color{0.3f, 0.7f, 0.3f}, Color{0.3f, 0.5f, 0.9f},
                                         Color{0.8f, 0.4f, 0.9f}};

/// Leaves the end of the name's line to the label of the detail button.
void CentreBesideDetailLabel(Text& name) {
    constexpr float DetailLabelRoom = 84;
    // The right offset is set outright, not subtracted from the old one, so a second call on the
    // same cell does not narrow the name further.
    LayoutRect rect = name.SetAlign(TextAlign::Center).Owner().Rect();
    rect.SetOffsets(rect.OffsetMin(), {-DetailLabelRoom, rect.OffsetMax().Y});
    name.Owner().SetRect(rect);
}

std::string DescribeSkill(const SkillData& skill) {
    return fmt::format("境界：{}\n{}", MajorRealmName(skill.RequiredRealmIndex),
                       IsBlank(skill.Description) ? "（暂无描述）" : Trim(skill.Description));
}

} // namespace

MarketUI::MarketUI() : ShopUI(MarketLook) {}

Color MarketUI::SkillNameColor(const SkillData& skill) {
    return skill.Type == SkillType::Active ? Palette::ActiveSkill : Palette::PassiveSkill;
}

std::vector<Goods> MarketUI::GoodsOfTab(int tab) const {
    switch (static_cast<MarketTab>(tab)) {
    case MarketTab::Materials: return Shop::MarketMaterials();
    case MarketTab::ActiveBooks: return Shop::MarketSkillBooks(SkillDatabase::MarketActives());
    case MarketTab::PassiveBooks: return Shop::MarketSkillBooks(SkillDatabase::MarketPassives());
    case MarketTab::Gems: return Shop::MarketGems();
    case MarketTab::Items: break;
    }
    // Reached for the Items tab and for a number that matches no case.
    return Shop::MarketItems();
}

void MarketUI::AdaptCell(MarketItemCellRefs& cell, const Goods& goods) {
    // Goods that match no branch below keep this ground and whatever else the cell already shows.
    SetGround(cell, Palette::OfferGround);
    if (goods.Skill)
        AdaptSkillCell(cell, goods);
    else if (goods.Gem)
        AdaptGemCell(cell, *goods.Gem);
    else if (goods.Item.Type == ItemType::Material)
        AdaptMaterialCell(cell, goods);
}

void MarketUI::AdaptMaterialCell(MarketItemCellRefs& cell, const Goods& goods) {
    SetGround(cell, MaterialGround);
    SetText(cell.DescText, goods.Item.Description, MutedText);
    SetText(cell.BuyButtonLabel, Grouped(goods.Price) + "灵币");
}

void MarketUI::AdaptGemCell(MarketItemCellRefs& cell, const GemData& gem) {
    // A value below 1 is read as a share and shown as a percentage; from 1 up it is a flat figure
    // without decimals, so 12 ends as "+12".
    const std::string bonus = gem.Value < 1 ? Percentage(gem.Value) : Fixed(gem.Value, 0);
    // Levels start at 1 and the array at 0. Level 3 takes index 2, level 6 is held at the last
    // colour, and level 0 takes the first.
    SetText(cell.NameText, gem.GemName,
            GemNameColorByLevel[std::clamp<int>(gem.Level, 1, GemNameColorByLevel.size()) - 1]);
    SetText(cell.DescText, fmt::format("{} +{}", gem.GemType, bonus), Palette::Teal);
}

void MarketUI::AdaptSkillCell(MarketItemCellRefs& cell, const Goods& book) {
    const SkillData& skill = *book.Skill;
    const bool isLearned = SkillManager::Get().HasLearned(skill.Id);
    SetGround(cell, isLearned ? LearnedGround : Palette::OfferGround);
    SetText(cell.NameText, skill.Name, isLearned ? Palette::Owned : SkillNameColor(skill));
    if (cell.NameText)
        CentreBesideDetailLabel(*cell.NameText);
    SetText(cell.DescText, DescribeSkill(skill), MutedText);
    if (cell.DescText)
        cell.DescText->SetOverflow(TextOverflow::Truncate);
    SetShown(cell.CellDetailButton, true);
    // The handler holds a reference, so the skill data must live for as long as the button can be
    // clicked.
    SetOnClick(cell.CellDetailButton, *this, [this, &skill] { ShowSkillDetail(skill); });
    SetShown(cell.StatusText, isLearned);
    SetText(cell.StatusText, "已学会", Palette::Owned);
    SetShown(cell.BuyButton, !isLearned);
    // The goods are captured by value, because the list from GoodsOfTab is a temporary that may be
    // gone by the time of the click.
    SetOnClick(cell.BuyButton, *this, [this, book] { Buy(book, 1); });
}

} // namespace Qavo
