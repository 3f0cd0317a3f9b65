/*
 * Drives the user interface toolkit as a player would, from template text through layout and
 * pointer or key input to the drawn pixels. Most tests write a small template, put it on a canvas,
 * act through the driver or the Input object, and read back bounds, text, clicks or pixels. World
 * positions have y pointing up on a screen of 1080 by 1920 units unless the window is resized.
 * TapAt and Drag measure y from the top instead, so the same pair of numbers means different
 * places in the two.
 */
#include "Engine/Resources.h"
#include "Engine/Scene.h"
#include "Engine/Strings.h"
#include "Engine/Ui/CellGrid.h"
#include "Engine/Ui/TextLayout.h"
#include "Engine/Ui/Viewport.h"
#include "Platform/OffscreenDisplay.h"
#include "Support/GameTest.h"
#include "UI/Refs/RefKinds.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds the helpers shared by the tests below. The fixture is built anew for each test, so the
// click count starts at 0.
class ToolkitTest : public GameTest {
protected:
    /// Puts the elements on a canvas.
    SceneObject& Show(const std::string& elements) {
        // The elements have to form a valid template, since the loaded result is used without a
        // check. The returned object is the canvas itself, so paths given to its Find start below
        // it.
        Assets.Write("Test.xml", R"(<Node name="Canvas" canvas="0">)" + elements + "</Node>");
        return Scene::Current().Top().Instantiate(*Resources::LoadTemplate("Test"));
    }

    void CountClicks(Button* button) {
        // The button owns the connection, so a click is no longer counted once the button is
        // destroyed, even in the middle of that click.
        button->OnClick.Connect(*button, [this] { ++_clicks; });
    }

    // Reads the glyphs that were laid out, not the text that was set, so tags are gone, an
    // ellipsis is included and a line break stays at the end of its line.
    static std::vector<std::string> LinesOf(const Text& text) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : text.Layout().Lines) {
            std::u32string characters;
            for (std::size_t i = line.First; i < line.End; ++i)
                characters += text.Layout().Glyphs[i].Style.Character;
            lines.push_back(EncodeUtf8(characters));
        }
        return lines;
    }

    int _clicks = 0;
};

TEST_F(ToolkitTest, ABadTemplateIsAnErrorThatNamesFileLineAndElement) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Text name="T" colour="Gold"/>)", R"(Bad.xml:2: <Text name="T">: colour means nothing here)"},
        {R"(<Image style="Nope"/>)", R"(Bad.xml:2: <Image>: the theme has no style "Nope")"},
        {R"(<Image sprite="Nope"/>)", "Bad.xml:2: <Image>: there is no sprite"},
        {R"(<Node width="wide"/>)", "Bad.xml:2: <Node>: \"wide\" is not a number"},
        {R"(<Node component="Nope"/>)", "Bad.xml:2: <Node>: no component"},
        {"<Picture/>", "Bad.xml:2: <Picture>: there is no such element"},
        {"<Text></Node>", "Bad.xml:2: "},
    };
    for (const auto& [element, message] : cases) {
        Assets.Write("Bad.xml", std::string("<Node>\n") + element + "\n</Node>");
        EXPECT_FALSE(Resources::LoadTemplate("Bad"));
        EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(ToolkitTest, RepeatedElementsStepThroughRowsAndTakeTheirOwnValues) {
    const SceneObject& canvas = Show(
        R"(<Text name="T{i}" text="甲|乙|丙" repeat="3" columns="2" step="110 60" left="10" top="20" width="100" height="50"/>)");
    EXPECT_EQ(TextOf("T2"), "丙");
    // T1 is in the second column, at 10 + 110 = 120, with its top at 1920 - 20 = 1900. T2 starts
    // the second row, so it is back at 10 and 60 lower.
    EXPECT_EQ(canvas.Find("T1")->WorldPlacement().Bounds(), (Box{{120, 1850}, {220, 1900}}));
    EXPECT_EQ(canvas.Find("T2")->WorldPlacement().Bounds(), (Box{{10, 1790}, {110, 1840}}));
}

// The screen is at least 1080 by 1920 units and grows along one side to match the window. A window
// of 720 by 1600 needs 1.5 units a pixel for its width, giving 1080 by 2400; one of 1200 by 1600
// needs 1.2 for its height, giving 1440 by 1920. The first shape returns at the end to show that
// nothing is left over from the others.
TEST_F(ToolkitTest, TheScreenTakesTheShapeOfTheWindowAtEachResize) {
    const SceneObject& canvas = Show(R"(<Node name="Content" width="1080">
        <Image name="Backdrop" screen="true"/>
        <Node name="Top" top="0" height="140"/>
        <Node name="Battle" top="140" bottom="1040"/>
        <Button name="Bar" bottom="0" height="150"/>
      </Node>)");
    CountClicks(canvas.Find<Button>("Content/Bar"));
    const struct {
        int Width;
        int Height;
        Vec2 Screen;
    } shapes[] = {{540, 960, {1080, 1920}},
                  {720, 1600, {1080, 2400}},
                  {600, 1400, {1080, 2520}},
                  {1200, 1600, {1440, 1920}},
                  {540, 960, {1080, 1920}}};
    for (const auto& [width, height, screen] : shapes) {
        SetWindowSize(width, height);
        EXPECT_EQ(Scene::Current().ScreenSize(), screen);
        // The content keeps its width of 1080 and is centred, so a screen of 1440 leaves 180 on
        // either side. The backdrop ignores this and fills the screen, though it is a child of the
        // content.
        const float left = (screen.X - 1080) / 2;
        EXPECT_EQ(canvas.Find("Content/Backdrop")->WorldPlacement().Bounds(), (Box{{}, screen}));
        EXPECT_EQ(canvas.Find("Content/Top")->WorldPlacement().Bounds(),
                  (Box{{left, screen.Y - 140}, {left + 1080, screen.Y}}));
        EXPECT_EQ(canvas.Find("Content/Battle")->Size(), (Vec2{1080, screen.Y - 1180}));
        Tap("Bar");

        // The window's corners are the screen's, with no bars.
        const Viewport view({static_cast<float>(width), static_cast<float>(height)});
        EXPECT_EQ(view.ScreenSize(), screen);
        // Pixels count downwards and world units upwards, so the top left pixel is at the full
        // screen height and the bottom right one is at 0.
        for (const auto& [pixel, world] : {std::pair{Vec2{}, Vec2{0, screen.Y}}, {view.PixelSize(), {screen.X, 0}}}) {
            EXPECT_NEAR(view.ToWorld(pixel).X, world.X, 0.01f);
            EXPECT_NEAR(view.ToWorld(pixel).Y, world.Y, 0.01f);
            EXPECT_NEAR(view.ToPixel(world).X, pixel.X, 0.01f);
            EXPECT_NEAR(view.ToPixel(world).Y, pixel.Y, 0.01f);
        }
    }
    // One tap for each of the five shapes shows that the bar can be hit wherever the resize puts
    // it.
    EXPECT_EQ(_clicks, 5);
}

TEST_F(ToolkitTest, AButtonMayDestroyItsOwnPopupInItsHandler) {
    const Handle<SceneObject> popup = Show(R"(<Node name="Popup"><Button name="Ok"/></Node>)").Find("Popup");
    Button* const ok = popup->Find<Button>("Ok");
    // Connected before the counter, so the popup and its button are already destroyed when the
    // counter's turn comes, and it is not called. The handle is captured by value and turns empty
    // with the popup.
    ok->OnClick.Connect(*popup, [popup] { popup->Destroy(); });
    CountClicks(ok);
    Tap("Ok");
    EXPECT_FALSE(popup);
    EXPECT_EQ(_clicks, 0);
}

// The modal has sorting order 5 and covers the later sibling Under. Turning off its interaction
// leaves nothing to tap, because it still catches the pointer; only with its receiver disabled
// does Under become reachable.
TEST_F(ToolkitTest, TapsFollowSortingOrdersReceiversAndGroups) {
    const SceneObject& canvas =
        Show(R"(<Node name="Modal" canvas="5" group="true"><Button name="Over"/></Node><Button name="Under"/>)");
    const auto reachable = [this] { return Controls().empty() ? "" : Controls().front().Path; };
    EXPECT_EQ(reachable(), "Canvas/Modal/Over");
    EXPECT_THROW(Tap("Under"), DriverError);
    canvas.Find<CanvasGroup>("Modal")->SetInteractable(false);
    EXPECT_EQ(reachable(), "");
    canvas.Find<PointerReceiver>("Modal")->SetEnabled(false);
    EXPECT_EQ(reachable(), "Canvas/Under");

    canvas.Find("Under")->Add<CanvasGroup>().SetBlocksPointer(false);
    canvas.Find("Under")->Add<Canvas>();
    canvas.Find("Under")->Add<PointerReceiver>();
    // Under now has its own canvas and receiver, yet its group still lets the pointer pass
    // through.
    EXPECT_EQ(reachable(), "") << "a canvas does not undo a group";
}

TEST_F(ToolkitTest, ADragScrollsAndNeverTapsAndAFlickGlidesToTheEnd) {
    ScrollView& list = *Show(R"(<Scroll name="List" top="0" height="1000" padding="0 0 0 0" content-height="2000">
                                  <Button name="Row"/></Scroll>)")
                            .Find<ScrollView>("List");
    CountClicks(list.Content().Find<Button>("Row"));
    Drag({500, 800}, {500, 500});
    // The finger moves up by 300, which scrolls the content by as much, and the button under it
    // must not count this as a tap.
    EXPECT_NEAR(list.Offset(), 300, 1);
    // The list shows the top 1000 units, so 1100 from the top is outside it although the row is
    // 2000 high.
    TapAt({500, 1100});
    EXPECT_EQ(_clicks, 0) << "the mask hides that part of the row";
    TapAt({500, 500});
    EXPECT_EQ(_clicks, 1);

    Input& input = Input::Get();
    // Input takes world positions, so a growing y moves the finger up. The moves add 300 to the
    // offset of 300, and the glide has to cover the rest to the end at 2000 - 1000 = 1000.
    input.PointerDown({500, 1000});
    for (const float y : {1100.0f, 1200.0f, 1300.0f}) {
        input.PointerMove({500, y});
        RunFrame();
    }
    input.PointerUp({500, 1300});
    Wait(2);
    EXPECT_EQ(list.Offset(), 1000);

    // The wheel brings the list back to its start, so that the next drag pulls it past the edge
    // and makes the offset negative.
    input.Wheel({500, 1500}, 100);
    Drag({500, 200}, {500, 600});
    const float stretched = list.Offset();
    EXPECT_LT(stretched, 0);
    input.PointerDown({500, 1500});
    input.PointerUp({500, 1480});
    // The finger moved by 20 while holding the list, so the offset may differ from the stretched
    // one by no more than that.
    EXPECT_NEAR(list.Offset(), stretched, 20) << "caught as it springs back, it does not jump";
    Wait(1);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(ToolkitTest, AGridHasOnlyTheCellsInView) {
    ScrollView& list = *Show(R"(<Scroll name="List" height="300" padding="0 0 0 0"/>)").Find<ScrollView>("List");
    SceneObject cell("Cell");
    cell.Add<Text>();
    const auto fill = [](SceneObject& made, int index) { made.Get<Text>()->SetText(std::to_string(index)); };
    CellGrid::Show(list.Content(), cell, {.Columns = 2, .RowHeight = 100}, 1001, fill);
    // A height of 300 shows three rows of 100 with two cells each. At the end the last of the 501
    // rows holds a single cell, which leaves five.
    EXPECT_EQ(list.Content().ChildCount(), 6);
    // Far beyond the content, so the list has to stop at its end.
    list.ScrollTo(1e6);
    EXPECT_EQ(list.Content().ChildCount(), 5);
    EXPECT_EQ(TextOf("Cell_1000"), "1000");

    // The list is still scrolled to its end here; with three cells, the first one must be in view
    // again.
    CellGrid::Show(list.Content(), cell, {.Columns = 2, .RowHeight = 100}, 3, fill);
    EXPECT_EQ(TextOf("Cell_0"), "0");
}

TEST_F(ToolkitTest, TextFollowsTagsBreaksByChineseRulesAndShrinksToFit) {
    Text& text = *Show(R"(<Text name="T" width="121" height="200" font-size="30"/>)").Find<Text>("T");
    text.SetText("<b>一二</b>三四，五<color=#ff0000>六</color><i>\n");
    // Four characters of 30 fit into 121, but the comma may not begin a line, so 四 moves down with
    // it. The unknown tag stays as text, and the final line break opens an empty fourth line.
    EXPECT_THAT(LinesOf(text), ElementsAre("一二三", "四，五六", "<i>\n", ""));
    // Glyphs are counted without tags: the comma is number 4, which makes 六 number 6.
    EXPECT_EQ(text.Layout().Glyphs[6].Style.Tint, (Color{1, 0, 0}));
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 150);

    // Plain text shows its tag as characters. Without wrapping, the line is wider than the
    // rectangle at full size and fits because it shrinks.
    text.SetWraps(false).SetPlainText("<b>一二三");
    EXPECT_EQ(text.ShownText(), "<b>一二三");
    EXPECT_GT(text.PreferredWidth(), 121);
    EXPECT_TRUE(text.FitsItsRectangle());
}

// Two lines of four fit the rectangle. Eight characters therefore stay whole, while with nine the
// ellipsis takes the place of the eighth. In the last case it stands on the empty second line,
// since 二 would need a third.
TEST_F(ToolkitTest, TruncatedTextEndsInAnEllipsisOnlyWhereSomethingIsLeftOut) {
    Text& text = *Show(R"(<Text name="T" width="121" height="80" overflow="truncate"/>)").Find<Text>("T");
    EXPECT_THAT(LinesOf(text.SetText("一二三四五六七八")), ElementsAre("一二三四", "五六七八"));
    EXPECT_THAT(LinesOf(text.SetText("一二三四五六七八九")), ElementsAre("一二三四", "五六七…"));
    EXPECT_THAT(LinesOf(text.SetText("一\n\n二")), ElementsAre("一\n", "…"));
}

// Seven characters need 210 at size 30 but 196 at size 28, so they shrink to stay on one line of
// 200. Eight would need 224 even at 28, so the size goes back to 30 and they split into four and
// four. Without balancing, the first line is filled with six.
TEST_F(ToolkitTest, ABalancedLabelShrinksBeforeItWrapsAndThenBreaksEvenly) {
    Text& text = *Show(R"(<Text name="T" width="200" height="100" font-size="30" min-font-size="28" balance="true"/>)")
                      .Find<Text>("T");
    EXPECT_THAT(LinesOf(text.SetText("一二三四五六七")), ElementsAre("一二三四五六七"));
    EXPECT_FLOAT_EQ(text.Layout().Glyphs[0].Style.FontSize, 28);
    EXPECT_THAT(LinesOf(text.SetText("一二三四五六七八")), ElementsAre("一二三四", "五六七八"));
    EXPECT_FLOAT_EQ(text.Layout().Glyphs[0].Style.FontSize, 30);
    EXPECT_THAT(LinesOf(text.SetText("一二三四五六七八九十")), ElementsAre("一二三四五", "六七八九十"));

    text.SetBalanced(false);
    EXPECT_THAT(LinesOf(text.SetText("一二三四五六七八")), ElementsAre("一二三四五六", "七八"));
}

TEST_F(ToolkitTest, AFieldEditsAtItsCaretWithinItsRules) {
    const SceneObject& canvas = Show(R"(<Input name="Name" top="0" height="90" limit="4"/>
                                        <Input name="Count" top="100" height="90" integer="true"/>)");
    Input& input = Input::Get();
    Tap("Name");
    input.Compose("qing");
    // During a composition, Backspace must not delete from the field, so the composed letters
    // stay.
    input.PressKey(Key::Backspace);
    EXPECT_EQ(TextOf("Name"), "qing");
    // The line break is dropped, and Left then puts the caret between the two characters, where 白
    // goes in. The emoji is not taken.
    Type("青\n云");
    input.PressKey(Key::Left);
    Type("白😀");
    EXPECT_EQ(canvas.Find<InputField>("Name")->GetText(), "青白云");
    input.PressKey(Key::Backspace);
    EXPECT_EQ(TextOf("Name"), "青云");

    canvas.Find<InputField>("Count")->SetText("99");
    Tap("Count");
    // A refused character leaves the 99 alone, while the first accepted one replaces it. From
    // "-1a-2" the letter and the second minus are dropped, which gives "-12".
    Type("a");
    EXPECT_EQ(TextOf("Count"), "99");
    Type("-1a-2");
    input.PressKey(Key::Home);
    // At the very front, neither a second minus nor a digit before the minus is taken.
    Type("-3");
    EXPECT_EQ(TextOf("Count"), "-12");
    // A tap outside the field ends the editing, so there is nothing left to type into.
    TapAt({500, 900});
    EXPECT_THROW(Type("3"), DriverError);
}

TEST_F(ToolkitTest, AHugeTextIsKeptWholeButLaidOutOnlyAroundTheCaret) {
    const SceneObject& canvas = Show(R"(<Input name="Code" height="300" multi-line="true" limit="250000"/>)");
    // The text is one character over the limit of 250,000, so the c is cut off and the kept text
    // ends in "ab". The caret is there after the paste, so the short part that is laid out has the
    // same ending.
    Clipboard.Content = std::string(249'999, 'a') + "bc";
    Tap("Code");
    Input::Get().PressKey(Key::Paste);
    EXPECT_EQ(canvas.Find<InputField>("Code")->GetText().size(), 250'000U);
    EXPECT_LT(TextOf("Code").size(), 1000U);
    EXPECT_TRUE(TextOf("Code").ends_with("ab"));
    EXPECT_TRUE(canvas.Find<Text>("Code/Text")->FitsItsRectangle());
}

TEST_F(ToolkitTest, DrawingOnlyWhatChangedGivesTheSamePictureAndAStillScreenIsNotDrawn) {
    const SceneObject& canvas = Show(R"(<Image sprite="Backdrop"/><Image sprite="Cell" width="240" height="900"/>
        <Image name="Red" tint="#ff000080" width="300" height="300"/><Image tint="#00ff00" width="200" height="400"/>
        <Text name="T" text="青云jy" outline="3" font-size="60" height="100"/>)");
    // The changes run in this order on one scene and build on each other, so the one that destroys
    // Red has to be last. Red is half transparent, so whatever lies under its old and new place
    // has to be drawn again too.
    const std::function<void()> changes[] = {
        [&] { canvas.Find<Text>("T")->SetText("白鹿"); },
        [&] { canvas.Find("Red")->SetAsLastSibling(); },
        [&] {
            canvas.Find("T")->SetAnchoredPosition({40, 33});
        },
        [&] {
            canvas.Find("Red")->SetRect({.AnchorMin = {0.5f, 0.5f},
                                         .AnchorMax = {0.5f, 0.5f},
                                         .AnchoredPosition = {0, 300},
                                         .SizeDelta = {100, 2}});
        },
        [&] { canvas.Find("Red")->Destroy(); },
    };
    EXPECT_TRUE(Display().Draw());
    for (const auto& change : changes) {
        // Nothing has changed since the last drawing, so a true here would mean that a still
        // screen is redrawn.
        EXPECT_FALSE(Display().Draw());
        change();
        EXPECT_TRUE(Display().Draw());
        // Copied because DrawWhole draws the display again, and the comparison needs the pixels
        // from before.
        const std::string patched(Display().Pixels());
        Display().DrawWhole();
        // A stretched gradient may land one of its steps off.
        EXPECT_TRUE(std::ranges::equal(patched, Display().Pixels(),
                                       [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= 4; }));
    }
}

} // namespace
} // namespace Qavo
