#pragma once

#include "Core/Outcome.h"
#include "Core/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

/// Gift codes. The table is a setting of the build; the codes already used travel with the save.
class RedeemCodeManager final : public Singleton<RedeemCodeManager> {
public:
    struct RedeemReward {
        std::int64_t LingBi = 0;
        std::int64_t XianYuan = 0;
        float XiuWei = 0;
        int EquipRealmIndex = 0;
        int EquipCount = 0;
    };

    struct [[nodiscard]] Redemption {
        Outcome Result;
        /// One for each part of the gift that was granted.
        std::vector<std::string> RewardLines;
    };

    /// Grants the gift and saves. A refusal changes nothing.
    Redemption TryRedeem(std::string_view typedCode);

    /// In the order in which they were used.
    [[nodiscard]] const std::vector<std::string>& RedeemedCodes() const { return _redeemed; }
    void RestoreFromSave(const std::vector<std::string>& codes);

    [[nodiscard]] static std::optional<RedeemReward> GetCodeRewards(std::string_view code);
    static Outcome TryVerifyCodeRestrictions(std::string_view code);
    /// Gives the lines to show.
    static std::vector<std::string> GrantRewards(const RedeemReward& reward);

private:
    [[nodiscard]] bool IsRedeemed(std::string_view code) const;

    std::vector<std::string> _redeemed;
};

} // namespace Qavo
