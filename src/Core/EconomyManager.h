#pragma once

#include "Core/Singleton.h"

#include <cstdint>

namespace Qavo {

/// The two currencies: spirit coins (灵币) and immortal fate (仙缘). Sums saturate.
class EconomyManager final : public Singleton<EconomyManager> {
public:
    [[nodiscard]] std::int64_t LingBi() const { return _lingBi; }
    [[nodiscard]] std::int64_t XianYuan() const { return _xianYuan; }
    /// The setters announce nothing.
    void SetLingBi(std::int64_t balance) { _lingBi = balance; }
    void SetXianYuan(std::int64_t balance) { _xianYuan = balance; }

    /// Whoever pays in coins checks the balance and adds the negated price.
    void AddLingBi(std::int64_t amount);
    void AddXianYuan(std::int64_t amount);
    [[nodiscard]] bool SpendXianYuan(std::int64_t amount);

private:
    std::int64_t _lingBi = 0;
    std::int64_t _xianYuan = 0;
};

} // namespace Qavo
