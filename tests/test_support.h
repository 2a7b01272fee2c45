#pragma once

#include "app/look.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

// Widget tests see the same metrics everywhere: 96 dpi, the program's own style, font and palette.
// The platform (offscreen, or xcb on a private display with a window manager) comes from the
// environment that CTest sets.
#define EPOCHLAUF_GUI_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QApplication::setAttribute(Qt::AA_Use96Dpi);                                                         \
        QApplication app(argc, argv);                                                                        \
        epochlauf::look::applyTo(app);                                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

namespace epochlauf::testing {

// The widget's pixels as the screen would show them, at one image pixel per device-independent pixel.
inline QImage grabbed(QWidget *widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

inline QString colourName(QRgb rgb)
{
    return QColor::fromRgb(rgb).name(QColor::HexRgb).toUpper();
}

} // namespace epochlauf::testing
