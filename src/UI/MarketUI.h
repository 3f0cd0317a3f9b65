#pragma once

#include "Core/AttributeType.h"
#include "UI/ShopUI.h"

namespace Qavo {

/// The spirit-coin market (坊市). It reopens on the tab that was chosen last.
class MarketUI final : public ShopUI {
public:
    MarketUI();

    /// The figures of the skill detail popup, one a line.
    [[nodiscard]] static std::string BuildMarketSkillDetailStats(const SkillData& skill);
    /// The market's own labels, which differ in places from those of the skill detail panel.
    [[nodiscard]] static std::string GetAttrName(AttributeType attribute);

private:
    [[nodiscard]] static Color SkillNameColor(const SkillData& skill);

    [[nodiscard]] std::vector<Goods> GoodsOfTab(int tab) const override;
    void AdaptCell(MarketItemCellRefs& cell, const Goods& goods) override;
    static void AdaptMaterialCell(MarketItemCellRefs& cell, const Goods& goods);
    static void AdaptGemCell(MarketItemCellRefs& cell, const GemData& gem);
    void AdaptSkillCell(MarketItemCellRefs& cell, const Goods& book);
    void ShowSkillDetail(const SkillData& skill);

    Opened<MarketSkillDetailPopupRefs> _detailPopup;
};

} // namespace Qavo
