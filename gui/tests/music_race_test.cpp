// FluidSynth steps a MIDI player on its audio driver's thread, and a player
// freed while that thread runs may be freed in the middle of a step. This
// test program puts its own player and driver functions in front of
// FluidSynth's: each player holds the audio thread inside itself for a
// while at every tick, and stopping a player while a driver runs waits until
// the thread is inside it, which is the worst timing a busy machine can
// give. A player freed while a driver runs is counted and left unfreed
// instead of crashing.
#include "one_note_midi.h"
#include "gui/runtime.h"
#include "gui/testing.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<int> liveDrivers{0};
std::atomic<bool> audioThreadInPlayer{false};
std::atomic<int> playersFreedWhileRendering{0};

template <typename Function> Function real(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int hold_audio_thread(void *, int) {
    audioThreadInPlayer = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    audioThreadInPlayer = false;
    return FLUID_OK;
}

}  // namespace

extern "C" fluid_audio_driver_t *new_fluid_audio_driver(fluid_settings_t *settings, fluid_synth_t *synth) {
    static const auto original =
        real<fluid_audio_driver_t *(*)(fluid_settings_t *, fluid_synth_t *)>("new_fluid_audio_driver");
    fluid_audio_driver_t *driver = original(settings, synth);
    if (driver) ++liveDrivers;
    return driver;
}

extern "C" void delete_fluid_audio_driver(fluid_audio_driver_t *driver) {
    static const auto original = real<void (*)(fluid_audio_driver_t *)>("delete_fluid_audio_driver");
    if (driver) --liveDrivers;
    original(driver);
}

extern "C" fluid_player_t *new_fluid_player(fluid_synth_t *synth) {
    static const auto original = real<fluid_player_t *(*)(fluid_synth_t *)>("new_fluid_player");
    fluid_player_t *player = original(synth);
    if (player) fluid_player_set_tick_callback(player, hold_audio_thread, nullptr);
    return player;
}

// A stop while the audio thread is inside the player: the worst moment.
extern "C" int fluid_player_stop(fluid_player_t *player) {
    static const auto original = real<int (*)(fluid_player_t *)>("fluid_player_stop");
    if (liveDrivers > 0 && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING)
        for (int i = 0; i < 1000 && !audioThreadInPlayer; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return original(player);
}

extern "C" void delete_fluid_player(fluid_player_t *player) {
    static const auto original = real<void (*)(fluid_player_t *)>("delete_fluid_player");
    if (player && liveDrivers > 0) {
        ++playersFreedWhileRendering;
        return;  // freeing it now could crash the audio thread
    }
    original(player);
}

namespace {

// One note held for 1920 ticks at 96 ticks a beat: a tick every 5 ms.
std::string long_note_midi() { return one_note_midi(std::string("\x8F\x00", 2)); }

TEST(MusicRace, NoPlayerIsFreedWhileTheAudioThreadSteps) {
    if (!gui::init_music()) GTEST_SKIP() << "no soundfont or audio output here";
    const std::string file = "/tmp/music_race_" + std::to_string(getpid()) + ".mid";
    std::ofstream(file, std::ios::binary) << long_note_midi();

    ASSERT_EQ(gui::load_music(15, file), 1);
    ASSERT_EQ(gui::play_music(15, 0), 1);
    EXPECT_EQ(gui::play_music(15, 0), 1);  // starts anew: the first player goes
    EXPECT_TRUE(gui::music_playing(15));
    gui::stop_music();
    EXPECT_EQ(gui::play_music(15, 0), 1);
    EXPECT_EQ(gui::load_music(15, file), 1);  // a reload stops the playing one
    EXPECT_EQ(gui::play_music(15, 0), 1);
    EXPECT_TRUE(gui::music_playing(15));
    EXPECT_EQ(liveDrivers, 1);  // the audio runs on after each stop
    gui::testing::run_main([] { gui::end_program(0); });
    std::remove(file.c_str());

    EXPECT_EQ(playersFreedWhileRendering, 0);
    EXPECT_EQ(liveDrivers, 0);
}

}  // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QM_AUDIO_DRIVER", "file", 0);
    setenv("QM_AUDIO_FILE", "/dev/null", 0);
    ::testing::InitGoogleTest(&argc, argv);
    gui::runtime_init(argc, argv);
    return RUN_ALL_TESTS();
}
