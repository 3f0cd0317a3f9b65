#pragma once

#include "Engine/SceneObject.h"
#include "Save/SaveData.h"
#include "Save/SaveManager.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace Qavo {

class MainScreenTest : public GameTest {
protected:
    /// Of the visible labels whose path contains `part`, bottom one first.
    [[nodiscard]] std::vector<std::string> TextsUnder(std::string_view part) const {
        std::vector<std::string> texts;
        for (const Label& label : Labels())
            if (label.Path.find(part) != std::string::npos)
                texts.push_back(label.Shown);
        return texts;
    }

    /// The save file, once a save that was asked for has been written.
    SaveData Saved() {
        RunFrames(3);
        return SaveManager::Get().Load().value();
    }
};

} // namespace Qavo
