/*
 * Plays a MIDI file through FluidSynth offline and reports its length, its highest sample and its
 * mean power, each in dB relative to full scale. The settings, the synth and the player are
 * created in that order and deleted in reverse. If any step fails, the returned Loudness keeps
 * rendered false.
 */
#include "midi_loudness.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace midi_check {

Loudness measure_loudness(const std::string &soundfont, const std::string &midi_file) {
    constexpr int kRate = 22050, kBlock = 1024;
    Loudness result;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_settings_t *settings = new_fluid_settings();
    // The player follows the samples written, not a clock: faster than real time.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t *synth = new_fluid_synth(settings);
    fluid_player_t *player = nullptr;
    // A player is only made once the soundfont has loaded; otherwise the result stays unrendered.
    if (synth && fluid_synth_sfload(synth, soundfont.c_str(), 1) != FLUID_FAILED) {
        player = new_fluid_player(synth);
        if (player && fluid_player_add(player, midi_file.c_str()) == FLUID_OK &&
            fluid_player_play(player) == FLUID_OK) {
            std::vector<float> left(kBlock), right(kBlock);
            double power = 0, peak = 0;
            long samples = 0;
            // Rendering goes in whole blocks until the player stops, so seconds is counted in
            // steps of 1024 frames and can run slightly past the end of the music.
            while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
                fluid_synth_write_float(synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
                for (int i = 0; i < kBlock; ++i) {
                    peak = std::max({peak, double(std::fabs(left[i])), double(std::fabs(right[i]))});
                    // Power is averaged over the two channels of each frame, so a full-scale
                    // signal on both channels gives 1 per frame and an rms_db of 0.
                    power += (double(left[i]) * left[i] + double(right[i]) * right[i]) / 2;
                }
                samples += kBlock;
            }
            // A silent render is reported as not rendered, since log10 of a zero peak has no
            // finite value.
            if (samples > 0 && peak > 0) {
                result.rendered = true;
                result.seconds = double(samples) / kRate;
                // For example, a peak of 0.5 gives 20 * log10(0.5), about -6.0 dBFS.
                result.peak_db = 20 * std::log10(peak);
                result.rms_db = 10 * std::log10(power / double(samples));
            }
        }
    }
    if (player) delete_fluid_player(player);
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

}  // namespace midi_check
