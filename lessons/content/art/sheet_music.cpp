// The sheet music of "Spider in the Bath", engraved from the same note list
// that the MIDI file is written from, so the page and the sound agree: the
// melody on a treble staff, two bars to a line, with the words under the
// notes and chord names (read from the piano part) over each bar.
#include <QPainterPath>
#include <map>

#include "art.h"

namespace lesson_art {
namespace {

using lesson_music::Note;

constexpr qreal kLine = 10;  // distance between staff lines
constexpr qreal kLeft = 36, kRight = 524;
constexpr int kBarsPerLine = 2;

// Staff position of a natural note: 0 is the bottom line (E4), 8 the top (F5).
int staff_position(int key) {
    static const int step_of[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};  // sharps sit on the note below
    const int diatonic = (key / 12 - 1) * 7 + step_of[key % 12];
    return diatonic - (4 * 7 + 2);
}

QString chord_name(const std::vector<Note> &bar_notes) {
    static const char *names[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    if (bar_notes.empty() || bar_notes.front().keys.empty()) return QString();
    const int root = *std::min_element(bar_notes.front().keys.begin(), bar_notes.front().keys.end()) % 12;
    bool minor = false, seventh = false;
    for (const Note &note : bar_notes)
        for (int key : note.keys) {
            minor = minor || (key - root + 120) % 12 == 3;
            seventh = seventh || (key - root + 120) % 12 == 10;
        }
    return QString::fromLatin1(names[root]) + (minor ? "m" : "") + (seventh ? "7" : "");
}

struct Placed {
    const Note *note;
    qreal x;
    int bar;
    int unit_in_bar;
};

void draw_staff(QPainter &p, qreal top) {
    p.setPen(QPen(Qt::black, 1.2));
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(kLeft, top + i * kLine), QPointF(kRight, top + i * kLine));
    // The treble clef, drawn as a stroke: its curl circles the G line.
    const qreal x = kLeft + 16;
    QPainterPath clef;
    clef.moveTo(x + 3, top + 31);
    clef.cubicTo(x - 4, top + 28, x - 2, top + 20, x + 6, top + 20);
    clef.cubicTo(x + 16, top + 20, x + 18, top + 34, x + 8, top + 38);
    clef.cubicTo(x - 6, top + 42, x - 10, top + 26, x - 2, top + 16);
    clef.cubicTo(x + 6, top + 6, x + 14, top - 2, x + 12, top - 12);
    clef.cubicTo(x + 10, top - 20, x + 2, top - 14, x + 2, top - 2);
    clef.lineTo(x + 8, top + 50);
    clef.cubicTo(x + 9, top + 58, x, top + 60, x - 2, top + 53);
    p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clef);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x - 0.5, top + 52), 3.2, 3.2);
}

}  // namespace

QImage spider_sheet(const lesson_music::NoteList &song) {
    QImage image = blank(550, 690, QColor(255, 254, 248));
    QPainter p(&image);
    smooth(p);
    const lesson_music::Section *verse = song.sections.empty() ? nullptr : &song.sections.front();
    p.setPen(Qt::black);
    p.setFont(serif(28, true));
    p.drawText(QRectF(0, 14, 550, 40), Qt::AlignCenter, QString::fromStdString(song.title));
    p.setFont(serif(14, false, true));
    p.drawText(QRectF(0, 52, 550, 22), Qt::AlignCenter, QStringLiteral("A children's song in C major"));
    p.setFont(serif(13, true));
    p.drawText(QPointF(kLeft, 92), QStringLiteral("Happily"));
    p.setFont(sans(13));
    p.drawText(QPointF(kLeft + 64, 92),
               QString::fromUcs4(U"\u2669") + QStringLiteral(" = ") + QString::number(song.tempo));
    if (!verse || !verse->notes.count("melody")) return image;

    const std::vector<Note> &melody = verse->notes.at("melody");
    const int bar_units = song.time_numerator * song.unit / song.time_denominator;
    const int bars = (lesson_music::section_units(*verse) + bar_units - 1) / bar_units;
    const int lines = (bars + kBarsPerLine - 1) / kBarsPerLine;
    const qreal first_top = 140, line_gap = (690 - first_top - 40) / lines;

    // Chord names from the piano part, one per bar.
    std::map<int, std::vector<Note>> piano_bars;
    if (verse->notes.count("piano")) {
        int at = 0;
        for (const Note &note : verse->notes.at("piano")) {
            piano_bars[at / bar_units].push_back(note);
            at += note.units;
        }
    }

    // Place the notes: the first line starts after the clef and the time
    // signature, the others after the clef.
    // Within a bar each note takes room by a weight that grows with its
    // length but keeps short notes wide enough for their words.
    auto weight = [](const Note &note) { return 1.6 + note.units * 0.35; };
    std::map<int, qreal> bar_weight;
    int unit = 0;
    for (const Note &note : melody) {
        bar_weight[unit / bar_units] += weight(note);
        unit += note.units;
    }
    // Bars of a line share its width by their weights too.
    std::map<int, qreal> bar_left, bar_width;
    for (int line = 0; line < lines; ++line) {
        const qreal start = kLeft + (line == 0 ? 86 : 58);
        qreal total = 0;
        for (int b = 0; b < kBarsPerLine; ++b) total += bar_weight[line * kBarsPerLine + b] + 4;
        qreal x = start;
        for (int b = 0; b < kBarsPerLine; ++b) {
            const int bar = line * kBarsPerLine + b;
            bar_left[bar] = x;
            bar_width[bar] = (kRight - start) * (bar_weight[bar] + 4) / total;
            x += bar_width[bar];
        }
    }
    std::vector<Placed> placed;
    unit = 0;
    qreal used = 0;
    int current_bar = -1;
    for (const Note &note : melody) {
        const int bar = unit / bar_units;
        if (bar != current_bar) used = 0, current_bar = bar;
        const qreal x = bar_left[bar] + 16 + used * (bar_width[bar] - 26) / bar_weight[bar];
        placed.push_back({&note, x, bar, unit % bar_units});
        used += weight(note);
        unit += note.units;
    }

    for (int line = 0; line < lines; ++line) {
        const qreal top = first_top + line * line_gap;
        draw_staff(p, top);
        if (line == 0) {
            // The staff leaves the pen at NoPen after its clef: the digits need ink.
            p.setPen(Qt::black);
            p.setFont(serif(int(kLine * 2.3), true));
            p.drawText(QRectF(kLeft + 48, top - 4, 30, kLine * 2.4), Qt::AlignCenter,
                       QString::number(song.time_numerator));
            p.drawText(QRectF(kLeft + 48, top + kLine * 1.9, 30, kLine * 2.4), Qt::AlignCenter,
                       QString::number(song.time_denominator));
        }
        for (int b = 0; b < kBarsPerLine; ++b) {
            const int bar = line * kBarsPerLine + b;
            if (bar >= bars) break;
            const qreal end = bar_left[bar] + bar_width[bar];
            p.setPen(QPen(Qt::black, 1.2));
            p.drawLine(QPointF(end, top), QPointF(end, top + 4 * kLine));
            if (bar == bars - 1) {  // the final double bar
                p.drawLine(QPointF(end - 6, top), QPointF(end - 6, top + 4 * kLine));
                p.fillRect(QRectF(end - 3, top, 4, 4 * kLine), Qt::black);
            }
            if (piano_bars.count(bar)) {
                p.setFont(sans(15, true));
                p.setPen(QColor(40, 40, 120));
                p.drawText(QPointF(bar_left[bar] + 10, top - 26), chord_name(piano_bars[bar]));
            }
        }
    }

    // Notes, stems, flags, beams and words.
    size_t syllable = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed &n = placed[i];
        const int line = n.bar / kBarsPerLine;
        const qreal top = first_top + line * line_gap;
        const qreal bottom = top + 4 * kLine;
        p.setPen(Qt::black);
        if (n.note->keys.empty()) {
            // A quarter rest: a zigzag with a hook at its foot.
            QPainterPath rest;
            rest.moveTo(n.x - 2, top + 6);
            rest.lineTo(n.x + 4, top + 14);
            rest.lineTo(n.x - 1, top + 20);
            rest.lineTo(n.x + 5, top + 28);
            rest.cubicTo(n.x - 3, top + 24, n.x - 4, top + 32, n.x + 1, top + 35);
            p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(rest);
            continue;
        }
        const int pos = staff_position(n.note->keys.front());
        const qreal y = bottom - pos * kLine / 2;
        for (int ledger = -2; ledger >= pos; ledger -= 2)
            p.drawLine(QPointF(n.x - 10, bottom - ledger * kLine / 2),
                       QPointF(n.x + 10, bottom - ledger * kLine / 2));
        const int units = n.note->units;
        const bool hollow = units >= 4;
        p.save();
        p.translate(n.x, y);
        p.rotate(-20);
        p.setPen(QPen(Qt::black, hollow ? 1.8 : 1));
        p.setBrush(hollow ? Qt::NoBrush : QBrush(Qt::black));
        p.drawEllipse(QPointF(0, 0), 6.2, 4.3);
        p.restore();
        if (units == 3 || units == 6) {
            p.setBrush(Qt::black);
            const qreal dot_y = pos % 2 == 0 ? y - kLine / 2 : y;
            p.drawEllipse(QPointF(n.x + 11, dot_y), 1.8, 1.8);
        }
        // Eighths on the first half of a beat pair with the next eighth.
        const bool beam_start = units == 1 && n.unit_in_bar % 2 == 0 && i + 1 < placed.size() &&
                                placed[i + 1].note->units == 1 && !placed[i + 1].note->keys.empty() &&
                                placed[i + 1].bar == n.bar;
        const bool beam_end = units == 1 && n.unit_in_bar % 2 == 1 && i > 0 &&
                              placed[i - 1].note->units == 1 && !placed[i - 1].note->keys.empty() &&
                              placed[i - 1].bar == n.bar;
        if (units < 8) {
            int reference = pos;
            if (beam_start) reference = (pos + staff_position(placed[i + 1].note->keys.front())) / 2;
            if (beam_end) reference = (pos + staff_position(placed[i - 1].note->keys.front())) / 2;
            const bool down = reference >= 4;
            const qreal stem_x = down ? n.x - 5.8 : n.x + 5.8;
            const qreal stem_end = down ? y + 3.4 * kLine : y - 3.4 * kLine;
            p.setPen(QPen(Qt::black, 1.3));
            if (beam_start || beam_end) {
                const Placed &other = beam_start ? placed[i + 1] : placed[i - 1];
                const qreal other_y = bottom - staff_position(other.note->keys.front()) * kLine / 2;
                const qreal beam_y =
                    down ? std::max(y, other_y) + 3.4 * kLine : std::min(y, other_y) - 3.4 * kLine;
                p.drawLine(QPointF(stem_x, y), QPointF(stem_x, beam_y));
                if (beam_start) {
                    const qreal other_x = (down ? other.x - 5.8 : other.x + 5.8);
                    p.fillRect(QRectF(stem_x, down ? beam_y - 4 : beam_y, other_x - stem_x, 4.5), Qt::black);
                }
            } else {
                p.drawLine(QPointF(stem_x, y), QPointF(stem_x, stem_end));
                if (units == 1) {  // a single eighth's flag
                    QPainterPath flag;
                    const qreal dir = down ? -1 : 1;
                    flag.moveTo(stem_x, stem_end);
                    flag.cubicTo(stem_x + 2, stem_end + dir * 10, stem_x + 12, stem_end + dir * 14,
                                 stem_x + 9, stem_end + dir * 26);
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(Qt::black, 2));
                    p.drawPath(flag);
                }
            }
        }
        // The word under the note; a hyphen joins the parts of a word.
        if (syllable < verse->lyrics.size()) {
            QString word = QString::fromStdString(verse->lyrics[syllable++]);
            const bool joined = word.endsWith(QLatin1Char('-'));
            if (joined) word.chop(1);
            p.setPen(Qt::black);
            p.setFont(serif(14));
            const qreal text_y = bottom + 40;
            p.drawText(QRectF(n.x - 40, text_y - 16, 80, 20), Qt::AlignCenter, word);
            if (joined && i + 1 < placed.size())
                p.drawText(QRectF((n.x + placed[i + 1].x) / 2 - 5, text_y - 16, 10, 20), Qt::AlignCenter,
                           QStringLiteral("-"));
        }
    }
    return image;
}

}  // namespace lesson_art
