#pragma once

#include "UI/ShopUI.h"

namespace Qavo {

/// The immortal-fate mall (仙缘商城): the stones that roll a piece's affixes again.
class XianYuanMallUI final : public ShopUI {
public:
    XianYuanMallUI();

private:
    [[nodiscard]] std::vector<Goods> GoodsOfTab(int /*tab*/) const override { return Shop::MallGoods(); }
    void AdaptCell(MarketItemCellRefs& cell, const Goods& goods) override;
};

} // namespace Qavo
