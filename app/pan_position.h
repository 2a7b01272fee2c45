#pragma once

#include <QString>

namespace epochlauf {

// The pan position is the time scroll bar's value; this maps it to where the chart canvas sits
// inside the viewport and to the year shown under the marker. No GUI involved, so it is tested on
// its own.
class PanPosition
{
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 32767;
    static constexpr int kArrowStep = 100;
    static constexpr int kPageStep = 1;

    constexpr explicit PanPosition(int value) : m_value(value) {}

    [[nodiscard]] constexpr int value() const { return m_value; }

    // Each value moves the canvas 1.5 twips, and the chart runs at 100 twips a year, so one arrow
    // step moves it 150 twips (10 px), one and a half years.
    static constexpr double kTwipsPerValue = 1.5;
    static constexpr double kTwipsPerYear = 100.0;
    static constexpr double kStartYear = 1550.0;

    [[nodiscard]] constexpr double canvasLeftTwips() const { return kStartLeftTwips - kTwipsPerValue * m_value; }
    [[nodiscard]] constexpr double year() const { return m_value * kTwipsPerValue / kTwipsPerYear + kStartYear; }

    // The other way round, rounded to the nearest value and kept in range: the value that puts the
    // canvas's left edge (nearest) to the given offset, or that reads the given year.
    [[nodiscard]] static PanPosition forCanvasLeftTwips(double twips);
    [[nodiscard]] static PanPosition forYear(double year);

    // Halves always go up (1554.5 -> 1555), never to the even neighbour.
    [[nodiscard]] int roundedYear() const;
    // Plain digits whatever the locale: "1550", never "1.550".
    [[nodiscard]] QString readoutText() const;

    static constexpr double kStartLeftTwips = 150.0;
    static constexpr double kCanvasTopTwips = 10.0;

private:
    int m_value;
};

} // namespace epochlauf
