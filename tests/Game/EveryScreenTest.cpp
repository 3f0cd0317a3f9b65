/*
 * Opens the game's screens in three window shapes, for a new game and for a late one, and looks
 * for layout faults. A run creates a character, restarts after eight hours away, follows the
 * shared routes and then visits states that need steps of their own. Faults are gathered in a set
 * and reported at the end, so one bad screen does not hide the next. The template watch is told of
 * each new run and must finally have seen every template.
 */
#include "Engine/Scene.h"
#include "Engine/Ui/ScrollView.h"
#include "Equipment/EquipmentManager.h"
#include "Support/GameTest.h"
#include "Support/LateGame.h"
#include "Support/ScreenFaults.h"
#include "Support/ScreenRoutes.h"
#include "Support/Shorthand.h"
#include "Support/TemplateWatch.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::IsEmpty;

/// A longer list is looked at in that many places.
constexpr float MostPages = 12;

struct WindowShape {
    const char* Name;
    int Width;
    int Height;

    // GoogleTest finds this function by argument-dependent lookup and prints the name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.Name; }
};

/// The reference, the tallest phone and the widest tablet.
constexpr WindowShape Shapes[]{{"Reference", 1080, 1920}, {"Tall", 600, 1400}, {"Wide", 1200, 1600}};

class EveryScreenTest : public GameTest, public testing::WithParamInterface<WindowShape> {
protected:
    void VisitEveryScreen(std::string_view playerName, void (*grow)()) {
        SetWindowSize(GetParam().Width, GetParam().Height);
        Begin();
        Wait(1.5);
        Inspect("CreateCharPanel");
        Tap("CreateCharPanel/Input");
        Type(playerName);
        Tap("CreateCharPanel/Confirm");
        // Growth needs the character to exist and comes before the restart, so the screens are
        // later seen with data that has been through a save.
        grow();
        FurnishForRoutes();

        Begin(8 * 3600);
        Wait(1);
        Inspect("OfflineRewardPopup");
        for (const ScreenRoute& route : ScreenRoutes()) {
            ReturnToMainScreen(*this);
            Follow(*this, route);
            Inspect(route.Screen);
        }
        ReturnToMainScreen(*this);
        VisitPieceForBareSlot();
        VisitVictory();
        VisitImportResults();
        VisitSpareParts();

        EXPECT_THAT(_templates.NeverShown(), IsEmpty());
        for (const std::string& fault : _faults)
            ADD_FAILURE() << fault;
    }

private:
    void Begin(
        double secondsAway = 0, const std::function<void()>& prepare = [] {}) {
        // The order matters: the old game ends first, the clock moves while nothing runs, so that
        // the gap counts as absence, and files are changed before the new run reads them. The
        // watch begins ahead of the launch so that it catches the first templates too.
        Quit();
        Clock.Elapsed += secondsAway;
        prepare();
        Start();
        _templates.WatchThisRun();
        Launch();
    }

    void Inspect(std::string_view path) {
        const SceneObject* const screen = Find(path);
        ASSERT_TRUE(screen) << path << " did not open";
        NoteFaults(*screen);
        std::vector<ScrollView*> lists;
        for (const PlacedWidget& widget : PlaceWidgets())
            if (auto* const list = dynamic_cast<ScrollView*>(widget.Source); list && list->Owner().IsUnder(*screen))
                lists.push_back(list);
        for (ScrollView* const list : lists) {
            // A step is one view height, or a twelfth of the range if that is more. A view of 500
            // over a range of 1200 asks for 500, 1000 and 1500, so the last step reaches the end.
            // A range of 9000 gives twelve steps of 750, and a list that cannot scroll skips the
            // loop.
            const float page = std::max(list->Viewport().Size().Y, list->MaxOffset() / MostPages);
            for (int turned = 0; page * static_cast<float>(turned) < list->MaxOffset(); ++turned) {
                list->ScrollTo(page * static_cast<float>(turned + 1));
                RunFrame();
                NoteFaults(*screen);
            }
        }
    }

    void NoteFaults(const SceneObject& screen) {
        for (std::string& fault : FindScreenFaults(screen))
            _faults.insert(std::move(fault));
    }

    /// The only tooltip with action buttons.
    void VisitPieceForBareSlot() {
        std::ignore = EquipmentManager::Get().Unequip(EquipmentSlot::Weapon);
        Follow(*this, {.Taps = {"CharSlot_0", "EquipSlot_3", "EquipmentPickerCell_0"}});
        Inspect("EquipmentTooltipPanel");
        ReturnToMainScreen(*this);
    }

    void VisitVictory() {
        Tap("ChallengeBtn");
        for (int frame = 0; frame < 600 && !Find("VictoryPopup"); ++frame) {
            // Enemies are struck down on each frame, so that a new character wins as surely as a
            // late one.
            StrikeDownEnemies();
            RunFrame(0.1);
        }
        RunFrame();
        Inspect("VictoryPopup");
        // It lies above every dialog until it closes by itself.
        for (int frame = 0; frame < 100 && Find("VictoryPopup"); ++frame)
            RunFrame(0.1);
    }

    void VisitImportResults() {
        for (const char* control : {"SettingsBtn", "ExportSaveCodeButton", "ImportSaveCodeButton", "CodeInput"})
            Tap(control);
        // This is no valid code, so the failure popup comes first. PasteBtn then replaces it with
        // a code that imports.
        Type("x");
        Tap("ConfirmBtn");
        Inspect("SaveTransferImportFailPopup");
        for (const char* control : {"CloseBtn", "PasteBtn", "ConfirmBtn"})
            Tap(control);
        Inspect("SaveTransferImportSuccessPopup");
    }

    /// Three templates are used only where the scene or another template lacks an element.
    void VisitSpareParts() {
        Begin(0, [this] {
            // The new text closes the name attribute early and adds a second one, giving
            // name="Unused" active="false". The element is hidden and can no longer be found by
            // its old name.
            Rename("Scenes/Main.xml", "LingBiExchangeBtn", "Unused\" active=\"false");
            Rename("UI/Prefabs/EquipmentTooltipPanel.xml", "SocketRow{i}", "Unused\" active=\"false");
            Rename("UI/Prefabs/EquipmentTooltipPanel.xml", "Action{i}", "Unused\" active=\"false");
        });
        Wait(1);
        ReturnToMainScreen(*this);
        Inspect("TopResourceBar");
        VisitPieceForBareSlot();
    }

    void Rename(const std::string& file, std::string_view name, std::string_view newName) {
        std::string xml = Assets.Read(file);
        // Only the first match is replaced. If the name is missing, find returns npos and replace
        // throws, so a changed template cannot slip by unnoticed.
        Assets.Write(file, xml.replace(xml.find(name), name.size(), newName));
    }

    TemplateWatch _templates;
    std::set<std::string> _faults;
};

TEST_P(EveryScreenTest, IsSoundInANewGame) {
    VisitEveryScreen("云😀𪚥", [] {});
}

TEST_P(EveryScreenTest, IsSoundAtItsFullest) {
    // Eight characters, the most that the character panel accepts.
    VisitEveryScreen("太上忘情逍遥道尊", BuildLateGame);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<WindowShape>& shape) { return shape.param.Name; });

} // namespace
} // namespace Qavo
