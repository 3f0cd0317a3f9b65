#include "Platform/GameFont.h"

#include "Platform/DiskFileSystem.h"
#include "Support/Fakes.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <unistd.h>

namespace Qavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

constexpr std::uint16_t PixelSize = 40;

bool operator==(const GameFont::Bitmap& a, const GameFont::Bitmap& b) {
    return std::tie(a.Left, a.Top, a.Width, a.Height, a.Coverage) ==
           std::tie(b.Left, b.Top, b.Width, b.Height, b.Coverage);
}

/// The game's own two faces alone, as where the fallback fonts are not installed.
class OwnFacesOnly {
public:
    OwnFacesOnly() {
        fs::create_directories(_folder / "Fonts");
        for (const char* face : {"Regular.ttf", "Bold.ttf"})
            fs::create_symlink(fs::path(ProgramFolder()) / "assets/Fonts" / face, _folder / "Fonts" / face);
    }
    OwnFacesOnly(const OwnFacesOnly&) = delete;
    OwnFacesOnly& operator=(const OwnFacesOnly&) = delete;
    ~OwnFacesOnly() { fs::remove_all(_folder); }

    [[nodiscard]] std::string Path() const { return _folder.string(); }

private:
    fs::path _folder = fs::temp_directory_path() / ("qavo-fonts-" + std::to_string(getpid()));
};

TEST(GameFontTest, DrawsWhatItsOwnFaceLacksFromTheFirstFallbackThatHasIt) {
    RecordingLog log;
    GameFont font(ProgramFolder() + "/assets", log);
    const OwnFacesOnly bare;
    GameFont ownOnly(bare.Path(), log);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Symbols.ttf, RareHan.ttf, RarerHan.ttf, NewerSymbols.otf")));

    // Its own face, the outline symbols, the rare and the rarer Chinese characters, and the newer emoji.
    for (const char32_t character : {U'云', U'😀', U'㐆', U'𫝀', U'🥰'}) {
        const bool isOwn = character == U'云';
        EXPECT_TRUE(font.HasGlyph(character));
        EXPECT_EQ(ownOnly.HasGlyph(character), isOwn);
        for (const bool bold : {false, true}) {
            const GlyphKey key{.Character = character, .PixelSize = PixelSize, .Bold = bold};
            const GameFont::Bitmap glyph = font.Rasterize(key);
            // Without the fallbacks, the box of the game's own face as before.
            const GameFont::Bitmap own = ownOnly.Rasterize(key);
            EXPECT_GT(own.Width, 0);
            EXPECT_EQ(glyph == own, isOwn) << static_cast<int>(character);
            // Drawn at the size asked for, with its top above the baseline and its foot near it.
            EXPECT_GT(glyph.Height, PixelSize / 2);
            EXPECT_LE(glyph.Height, PixelSize);
            EXPECT_LT(glyph.Top, -PixelSize / 2);
            EXPECT_NEAR(glyph.Top + glyph.Height, 0, PixelSize / 4);
            EXPECT_GT(font.Advance(character, bold), 0.5f);
            EXPECT_LT(font.Advance(character, bold), 1.2f);
        }
        // A fallback face has one weight: made bold, a dense character would fill in.
        EXPECT_EQ(font.Rasterize({.Character = character, .PixelSize = PixelSize, .Bold = true}) ==
                      font.Rasterize({.Character = character, .PixelSize = PixelSize}),
                  !isOwn);
    }
    EXPECT_FALSE(font.HasGlyph(U'\U0010FFFD'));
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

} // namespace
} // namespace Qavo
