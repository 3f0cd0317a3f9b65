#pragma once

#include "Core/EconomyManager.h"
#include "Engine/Time.h"
#include "Engine/Ui/Image.h"
#include "Support/GameTest.h"
#include "Support/GearTest.h"
#include "Support/Shorthand.h"

namespace Qavo {

/// The game with an empty ring and with time stopped, so that no fight and no cave adds to what a test counts.
class TradeTest : public WithGear<GameTest> {
protected:
    void SetUp() override {
        Files.Write("save.dat", BareSave("青云"));
        Launch();
        Time::SetScale(0);
        EconomyManager::Get().SetLingBi(0);
    }

    static std::int64_t Held(const ItemData& item) { return Ring().GetTotalCountOfItem(item.Id); }

    void TapEach(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths)
            Tap(path);
    }

    /// The tabs that are drawn at full strength, such as "2".
    [[nodiscard]] std::string LitTabs(const std::string& panel) const {
        std::string lit;
        for (const char tab : std::string_view("01234"))
            if (const SceneObject* const object = Find(panel + "/Tab_" + tab))
                if (object->Get<Image>()->GetColor().A == 1)
                    lit += tab;
        return lit;
    }
};

} // namespace Qavo
