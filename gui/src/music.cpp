// MIDI music through FluidSynth with a General MIDI soundfont from Debian.
// Playing never blocks: FluidSynth's audio driver renders on its own thread.
// That thread steps the players and FluidSynth has no lock for it: a player
// may only be freed while no driver runs, so freeing one stops the driver
// (which joins its thread) and starts a new one afterwards.
// QM_AUDIO_DRIVER picks FluidSynth's audio driver (e.g. "file" for tests;
// QM_AUDIO_FILE then names the file it writes).
#include "state.h"

#include <fluidsynth.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace gui {
using namespace detail;

namespace {

constexpr const char *kSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};
constexpr long long kMaxMidiBytes = 16LL * 1024 * 1024;

struct Music {
    std::string data;  // the whole MIDI file
    fluid_player_t *player = nullptr;
};

struct Engine {
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_audio_driver_t *driver = nullptr;
    std::map<int, std::unique_ptr<Music>> musics;
    int current = 0;  // the number stop_music acts on
};

Engine *engine = nullptr;

void quiet_log(int, const char *, void *) {}

bool start_audio() {
    engine->driver = new_fluid_audio_driver(engine->settings, engine->synth);
    return engine->driver != nullptr;
}

void stop_audio() {
    if (!engine->driver) return;
    delete_fluid_audio_driver(engine->driver);
    engine->driver = nullptr;
}

void stop(Music &music) {
    if (!music.player) return;
    const bool audioWasRunning = engine->driver != nullptr;
    stop_audio();
    delete_fluid_player(music.player);
    music.player = nullptr;
    fluid_synth_all_sounds_off(engine->synth, -1);
    fluid_synth_system_reset(engine->synth);
    if (audioWasRunning) start_audio();
}

void shut_down() {
    if (!engine) return;
    stop_audio();
    for (auto &[number, music] : engine->musics) stop(*music);
    engine->musics.clear();
    if (engine->synth) delete_fluid_synth(engine->synth);
    if (engine->settings) delete_fluid_settings(engine->settings);
    delete engine;
    engine = nullptr;
}

bool read_midi(const std::string &file, std::string &bytes) {
    struct stat info {};
    if (file.empty() || stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 14 ||
        info.st_size > kMaxMidiBytes)
        return false;
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

}  // namespace

int init_music() {
    if (engine) {
        engine->current = 0;
        return 1;
    }
    const char *soundfont = nullptr;
    for (const char *path : kSoundfonts) {
        struct stat info {};
        if (stat(path, &info) == 0 && S_ISREG(info.st_mode)) {
            soundfont = path;
            break;
        }
    }
    if (!soundfont) return 0;
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quiet_log, nullptr);

    engine = new Engine;
    music_teardown = shut_down;  // end_program stops and frees the music
    engine->settings = new_fluid_settings();
    if (const char *driver = std::getenv("QM_AUDIO_DRIVER"); driver && *driver)
        fluid_settings_setstr(engine->settings, "audio.driver", driver);
    if (const char *file = std::getenv("QM_AUDIO_FILE"); file && *file)
        fluid_settings_setstr(engine->settings, "audio.file.name", file);
    fluid_settings_setint(engine->settings, "synth.threadsafe-api", 1);
    engine->synth = new_fluid_synth(engine->settings);
    if (!engine->synth || fluid_synth_sfload(engine->synth, soundfont, 1) == FLUID_FAILED) {
        shut_down();
        return 0;
    }
    if (!start_audio()) {
        shut_down();
        return 0;
    }
    engine->current = 0;
    return 1;
}

int load_music(int music, const std::string &file) {
    if (!engine) return 0;
    if (auto it = engine->musics.find(music); it != engine->musics.end()) {
        stop(*it->second);
        engine->musics.erase(it);
    }
    engine->current = music;  // even when the load fails: its empty slot
    std::string bytes;
    if (!read_midi(file, bytes) || bytes.compare(0, 4, "MThd") != 0) return 0;
    auto entry = std::make_unique<Music>();
    entry->data = std::move(bytes);
    engine->musics[music] = std::move(entry);
    return 1;
}

int play_music(int music, Handle /*window*/) {
    if (!engine) return 0;
    auto it = engine->musics.find(music);
    if (it == engine->musics.end()) return 0;
    engine->current = music;
    Music &m = *it->second;
    stop(m);  // stop and rewind: a fresh player starts at the beginning
    if (!engine->driver && !start_audio()) return 0;
    m.player = new_fluid_player(engine->synth);
    if (!m.player) return 0;
    if (fluid_player_add_mem(m.player, m.data.data(), m.data.size()) != FLUID_OK ||
        fluid_player_play(m.player) != FLUID_OK) {
        delete_fluid_player(m.player);
        m.player = nullptr;
        return 0;
    }
    return 1;
}

void stop_music() {
    if (!engine) return;
    auto it = engine->musics.find(engine->current);
    if (it != engine->musics.end()) stop(*it->second);
}

bool music_playing(int music) {
    if (!engine) return false;
    auto it = engine->musics.find(music);
    return it != engine->musics.end() && it->second->player &&
           fluid_player_get_status(it->second->player) == FLUID_PLAYER_PLAYING;
}

int current_music() { return engine ? engine->current : -1; }

}  // namespace gui
