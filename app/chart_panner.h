#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace epochlauf {

// Pans the chart with the mouse wheel, trackpad swipes and by dragging the chart with the left
// button. All of it only changes the time scroll bar's value, so the canvas, the readout and the
// marker follow through the one pan update. A press and release without a drag stays a click.
class ChartPanner : public QObject
{
    Q_OBJECT

public:
    // Watches the viewport and every widget inside it at the time of the call.
    ChartPanner(QScrollBar *scrollBar, QWidget *viewport);

    // Scroll-bar values per pixel of pan: one value moves the canvas 1.5 twips, a pixel is 15.
    static constexpr int kValuesPerPixel = 10;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool wheel(QWheelEvent *event);
    bool mouse(QWidget *widget, QMouseEvent *event);

    QScrollBar *m_scrollBar;
    QWidget *m_pressedWidget = nullptr;
    QPoint m_pressPosition;
    int m_pressValue = 0;
    bool m_dragging = false;
    int m_wheelRemainder = 0; // high-resolution wheels send fractions of a notch
};

} // namespace epochlauf
