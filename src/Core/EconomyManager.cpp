/*
 * Changes the balances with saturating sums and publishes EconomyChanged after the new value is
 * stored, so handlers, which run at once, already read it.
 */
#include "Core/EconomyManager.h"

#include "Core/EventCenter.h"
#include "Engine/Numbers.h"

namespace Qavo {

void EconomyManager::AddLingBi(std::int64_t amount) {
    _lingBi = SaturatingAdd(_lingBi, amount);
    EventCenter::Publish(Events::EconomyChanged);
}

void EconomyManager::AddXianYuan(std::int64_t amount) {
    _xianYuan = SaturatingAdd(_xianYuan, amount);
    EventCenter::Publish(Events::EconomyChanged);
}

// A balance equal to the price is enough. A refusal changes and publishes nothing.
bool EconomyManager::SpendXianYuan(std::int64_t amount) {
    if (_xianYuan < amount)
        return false;
    _xianYuan = SaturatingSubtract(_xianYuan, amount);
    EventCenter::Publish(Events::EconomyChanged);
    return true;
}

} // namespace Qavo
