/*
 * Derives what a normal fight pays from the boss reward of its stage.
 */
#include "Enemy/StageData.h"

#include "Engine/Numbers.h"

#include <algorithm>

namespace Qavo {

StageReward StageData::GetNormalReward() const {
    const auto share = [this](std::int64_t amount) {
        return TruncateToInt64(static_cast<float>(amount) * NormalRewardRatio);
    };
    // XianYuan has no minimum: 10 at a ratio of 0.05 is cut to 0.
    return {.LingShi = std::max<std::int64_t>(1, share(BossReward.LingShi)),
            .XiuWei = std::max<std::int64_t>(1, share(BossReward.XiuWei)),
            .XianYuan = share(BossReward.XianYuan)};
}

} // namespace Qavo
