// A BMI-for-age chart for the lesson on helping the overweight child: the
// 5th, 85th and 95th percentile curves for boys aged 2 to 20, the weight
// categories between them, and one child plotted as an example. The curve
// values are rounded readings of the published growth-chart percentiles,
// good for teaching how the chart is read, not for screening.
#include <QPainterPath>
#include <algorithm>

#include "art.h"

namespace lesson_art {
namespace {

// Every table holds kPoints values, one per age in kAges from 2 to 20 in steps of 2; curve()
// indexes them together, so an added age needs a value in each table and a larger kPoints.
const qreal kAges[] = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
const qreal kP5[] = {14.7, 14.0, 13.8, 13.8, 14.2, 14.8, 15.6, 16.6, 17.5, 18.5};
const qreal kP50[] = {16.5, 15.7, 15.4, 15.8, 16.6, 17.5, 18.8, 20.0, 21.1, 21.9};
const qreal kP85[] = {18.2, 17.0, 17.0, 17.9, 19.4, 21.0, 22.6, 23.9, 25.1, 26.4};
const qreal kP95[] = {19.3, 18.0, 18.4, 20.0, 22.1, 24.2, 25.9, 27.0, 28.3, 30.6};
constexpr int kPoints = 10;

// The plot spans x 70 to 760 and y 58 to 388 in the 790 x 450 image.
const QRectF kPlot(70, 58, 690, 330);
constexpr qreal kMinBmi = 12, kMaxBmi = 34;

// Age 2 falls on the left edge and 20 on the right, BMI 12 on the bottom and 34 on the top; age
// 10, BMI 21 gives x = 70 + 8/18 x 690 ≈ 376.7 and y = 388 − 9/22 x 330 = 253.
QPointF point(qreal age, qreal bmi) {
    return QPointF(kPlot.left() + (age - 2) / 18 * kPlot.width(),
                   kPlot.bottom() - (bmi - kMinBmi) / (kMaxBmi - kMinBmi) * kPlot.height());
}

// A smooth curve through the points (Catmull-Rom, as cubic Beziers).
QPainterPath curve(const qreal *values) {
    QPainterPath path(point(kAges[0], values[0]));
    auto at = [&](int i) {
        // Indices are clamped, so at(-1) and at(kPoints) repeat the end points instead of reading
        // outside the tables.
        i = std::max(0, std::min(kPoints - 1, i));
        return point(kAges[i], values[i]);
    };
    for (int i = 1; i < kPoints; ++i) {
        const QPointF p0 = at(i - 2), p1 = at(i - 1), p2 = at(i), p3 = at(i + 1);
        // Each segment from p1 to p2 takes control points one sixth of its neighbours' difference
        // along, the Catmull-Rom tangent, so neighbouring segments meet without a kink.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return path;
}

// The band between two curves (or between a curve and the plot's edge).
QPainterPath band(const qreal *lower, const qreal *upper) {
    // With no lower curve the band starts along the plot's bottom edge, and with no upper curve it
    // closes along the top edge; otherwise it runs along the lower curve to age 20, up to the
    // upper curve's end, back along the reversed upper curve to age 2, and closeSubpath joins it
    // to its start.
    QPainterPath top = upper ? curve(upper) : QPainterPath();
    QPainterPath path = lower ? curve(lower) : QPainterPath();
    if (!lower) {
        path.moveTo(kPlot.bottomLeft());
        path.lineTo(kPlot.bottomRight());
    }
    if (upper) {
        path.lineTo(point(20, upper[kPoints - 1]));
        path.connectPath(top.toReversed());
    } else {
        path.lineTo(kPlot.topRight());
        path.lineTo(kPlot.topLeft());
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QImage bmi_chart() {
    QImage image = blank(790, 450, QColor(255, 255, 252));
    QPainter p(&image);
    smooth(p);
    // The clip keeps the fills inside the frame; it is switched off afterwards so the axis numbers
    // and titles outside kPlot can be drawn.
    p.setClipRect(kPlot);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 225, 245));
    p.drawPath(band(nullptr, kP5));
    p.setBrush(QColor(205, 238, 200));
    p.drawPath(band(kP5, kP85));
    p.setBrush(QColor(255, 236, 180));
    p.drawPath(band(kP85, kP95));
    p.setBrush(QColor(250, 205, 195));
    p.drawPath(band(kP95, nullptr));
    p.setClipping(false);

    // Grid and axes.
    p.setFont(sans(11));
    // Twelve lines from 12 to 34, matching kMinBmi and kMaxBmi; each number is right-aligned in a
    // box ending 6 pixels left of the plot.
    for (int bmi = 12; bmi <= 34; bmi += 2) {
        const qreal y = point(2, bmi).y();
        p.setPen(QPen(QColor(0, 0, 0, 35), 1));
        p.drawLine(QPointF(kPlot.left(), y), QPointF(kPlot.right(), y));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRectF(kPlot.left() - 34, y - 8, 28, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(bmi));
    }
    for (int age = 2; age <= 20; age += 2) {
        const qreal x = point(age, kMinBmi).x();
        p.setPen(QPen(QColor(0, 0, 0, 35), 1));
        p.drawLine(QPointF(x, kPlot.top()), QPointF(x, kPlot.bottom()));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRectF(x - 15, kPlot.bottom() + 4, 30, 16), Qt::AlignCenter, QString::number(age));
    }
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kPlot);
    p.setFont(sans(12, true));
    p.drawText(QRectF(kPlot.left(), kPlot.bottom() + 22, kPlot.width(), 18), Qt::AlignCenter,
               QStringLiteral("Age (years)"));
    p.save();
    p.translate(22, kPlot.center().y());
    // Rotating by −90 makes the axis title read bottom to top at x = 22; restore undoes the turn
    // for all later text.
    p.rotate(-90);
    p.drawText(QRectF(-120, -10, 240, 20), Qt::AlignCenter, QStringLiteral("BMI (kg/m\u00B2)"));
    p.restore();

    // Percentile curves with their names at the right end.
    const struct {
        const qreal *values;
        const char *name;
        QColor color;
        Qt::PenStyle style;
    } curves[] = {{kP95, "95th", QColor(190, 50, 40), Qt::SolidLine},
                  {kP85, "85th", QColor(200, 140, 0), Qt::SolidLine},
                  {kP50, "50th", QColor(60, 120, 60), Qt::DashLine},
                  {kP5, "5th", QColor(40, 90, 170), Qt::SolidLine}};
    for (const auto &c : curves) {
        p.setPen(QPen(c.color, 2.5, c.style));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve(c.values));
        p.setFont(sans(11, true));
        p.setPen(c.color.darker(120));
        const QPointF end = point(20, c.values[kPoints - 1]);
        // The name sits just above the curve's age-20 end, right-aligned in a box ending 2 pixels
        // before it, inside the plot.
        p.drawText(QRectF(end.x() - 40, end.y() - 17, 38, 14), Qt::AlignRight, QString::fromLatin1(c.name));
    }

    // Key to the categories, in the open space of the upper left.
    const QRectF key(point(2.4, 33.4), point(10.8, 26.2));
    // The key's corners work out to about (85, 67) and (407, 175), room for four rows 24 pixels
    // apart.
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(key, 6, 6);
    const struct {
        QColor swatch;
        const char *text;
    } categories[] = {{QColor(250, 205, 195), "Obesity: 95th percentile and above"},
                      {QColor(255, 236, 180), "Overweight: 85th to under 95th"},
                      {QColor(205, 238, 200), "Healthy weight: 5th to under 85th"},
                      {QColor(205, 225, 245), "Underweight: under the 5th"}};
    p.setFont(sans(13, true));
    for (int i = 0; i < 4; ++i) {
        const QPointF row = key.topLeft() + QPointF(12, 14 + i * 24);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(categories[i].swatch);
        p.drawRect(QRectF(row, QSizeF(22, 14)));
        p.setPen(QColor(40, 40, 40));
        p.drawText(row + QPointF(32, 12), QString::fromLatin1(categories[i].text));
    }

    // The example child: a 10-year-old boy with a BMI of 21.
    const QPointF child = point(10, 21);
    p.setPen(QPen(QColor(30, 30, 30), 1, Qt::DotLine));
    p.drawLine(point(10, kMinBmi), child);
    // At age 10 the tables give 19.4 for the 85th and 22.1 for the 95th percentile, so BMI 21
    // falls in the overweight band.
    p.drawLine(point(2, 21), child);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(120, 60, 160));
    p.drawEllipse(child, 7, 7);
    caption(p, child + QPointF(-92, -28), QStringLiteral("Sam: age 10, BMI 21"), sans(12, true),
            QColor(60, 20, 90), QColor(245, 235, 255));

    // Title.
    p.setFont(sans(18, true));
    p.setPen(QColor(30, 50, 80));
    p.drawText(QRectF(0, 8, 790, 26), Qt::AlignCenter,
               QStringLiteral("BMI-for-Age Percentiles: Boys, 2 to 20 Years"));
    p.setFont(sans(12, false));
    p.setPen(QColor(80, 80, 80));
    p.drawText(QRectF(0, 32, 790, 18), Qt::AlignCenter,
               QStringLiteral("A child's BMI is compared with children of the same age and sex"));
    return image;
}

}  // namespace lesson_art
