/*
 * Checks the background music through what the test sound output records: the clip, its volume,
 * the pause state and the number of starts. A clip set directly wins over one found by resource
 * path, and the volume comes from a fallback until a save or a setter decides it.
 */
#include "Flow/GlobalBgmManager.h"

#include "Engine/Scene.h"
#include "Save/SaveData.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

using GlobalBgmManagerTest = WorldTest;

TEST_F(GlobalBgmManagerTest, PlaysOnceAndPausesWhileOutOfFocus) {
    GlobalBgmManager::Get().StartDefaultBgmIfAny();
    GlobalBgmManager::Get().StartDefaultBgmIfAny();
    ASSERT_TRUE(Sound.Playing);
    EXPECT_TRUE(Sound.Playing->EncodedBytes.starts_with("OggS"));
    EXPECT_EQ(Sound.Volume, 0.7f);

    App().SetFocused(false);
    EXPECT_TRUE(Sound.IsPaused);
    App().SetFocused(true);
    EXPECT_FALSE(Sound.IsPaused);
    EXPECT_EQ(Sound.Starts, 1);
}

TEST_F(GlobalBgmManagerTest, StaysSilentWithoutAClipAndPrefersItsOwn) {
    GlobalBgmManager& music = GlobalBgmManager::Get();
    Assets.Move("Audio/MainBgm.ogg", "Audio/Elsewhere.ogg");
    music.StartDefaultBgmIfAny();
    EXPECT_FALSE(Sound.Playing);

    // The path is given without the .ogg ending that the moved file has.
    music.SetResourcesPath("Audio/Elsewhere");
    music.StartDefaultBgmIfAny();
    ASSERT_TRUE(Sound.Playing);
    EXPECT_TRUE(Sound.Playing->EncodedBytes.starts_with("OggS"));

    const auto clip = std::make_shared<AudioClip>();
    music.SetDefaultClip(clip);
    music.StartDefaultBgmIfAny();
    EXPECT_EQ(Sound.Playing, clip);
}

TEST_F(GlobalBgmManagerTest, TheFallbackVolumeHoldsUntilAVolumeIsChosen) {
    GlobalBgmManager& music = GlobalBgmManager::Get();
    music.SetFallbackVolume(0.4f);
    EXPECT_EQ(Sound.Volume, 0.4f);
    // A saved -1 means that no volume was chosen, so 0.4 stays. Loading it still ends the
    // fallback's say, and the 0.5 that follows changes nothing.
    music.ApplyFromSave({.BgmVolume = -1});
    music.SetFallbackVolume(0.5f);
    EXPECT_EQ(Sound.Volume, 0.4f);
    EXPECT_EQ(music.VolumeLinear(), 0.4f);
}

TEST_F(GlobalBgmManagerTest, MutingKeepsTheVolume) {
    GlobalBgmManager& music = GlobalBgmManager::Get();
    // A saved -1 gives the default 0.7, 0 stays silent and 1.4 is capped at 1.
    for (const auto& [saved, heard] : {std::pair{-1.f, 0.7f}, {0.f, 0.f}, {0.25f, 0.25f}, {1.4f, 1.f}}) {
        music.ApplyFromSave({.BgmVolume = saved, .BgmMuted = true});
        Scene::Current().CreateObject("Second").Add<GlobalBgmManager>();
        EXPECT_EQ(Sound.Volume, 0);
        music.SetMuted(false);
        EXPECT_EQ(Sound.Volume, heard);
    }
    music.SetVolumeLinear(-0.2f);
    EXPECT_EQ(music.VolumeLinear(), 0);
}

} // namespace
} // namespace Qavo
