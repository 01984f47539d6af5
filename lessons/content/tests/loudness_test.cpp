// The suite's music plays at one loudness: the children's song and the
// symphony's excerpts, with the same soundfont and gain, peak and average
// within a few dB of each other.
#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "midi_loudness.h"

namespace {

TEST(LessonMusicLoudness, SongAndExcerptsPlayAtOneLoudness) {
    const QStringList fonts =
        QDir(QStringLiteral("/usr/share/sounds/sf2")).entryList({"*.sf2"}, QDir::Files, QDir::Name);
    if (fonts.isEmpty()) GTEST_SKIP() << "no General MIDI soundfont to render with";
    const std::string soundfont = "/usr/share/sounds/sf2/" + fonts.front().toStdString();
    // The exposition (e) and the whole movement (i) are made of these sections.
    const char *const pieces[] = {"spider.midi",   "tavrin40a.mid", "tavrin40b.mid", "tavrin40c.mid",
                                  "tavrin40d.mid", "tavrin40f.mid", "tavrin40g.mid", "tavrin40h.mid"};
    double peak_low = 0, peak_high = -200, rms_low = 0, rms_high = -200;
    for (const char *piece : pieces) {
        const midi_check::Loudness loudness =
            midi_check::measure_loudness(soundfont, std::string(LESSON_SUITE_DIR) + "/" + piece);
        ASSERT_TRUE(loudness.rendered) << piece;
        std::printf("%-14s %5.1f s  peak %6.1f dBFS  rms %6.1f dBFS\n", piece, loudness.seconds,
                    loudness.peak_db, loudness.rms_db);
        peak_low = std::min(peak_low, loudness.peak_db);
        peak_high = std::max(peak_high, loudness.peak_db);
        rms_low = std::min(rms_low, loudness.rms_db);
        rms_high = std::max(rms_high, loudness.rms_db);
    }
    EXPECT_LE(peak_high - peak_low, 4.0) << "peaks from " << peak_low << " to " << peak_high << " dBFS";
    EXPECT_LE(rms_high - rms_low, 3.0) << "averages from " << rms_low << " to " << rms_high << " dBFS";
}

}  // namespace
