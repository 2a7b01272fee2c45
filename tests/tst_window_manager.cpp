// Runs on a private X display with openbox (see with_wm.sh): the size rules, maximise, minimise
// and real keyboard and mouse input go through a real window manager here.
#include "app/main_window.h"
#include "app/pan_position.h"
#include "app/units.h"
#include "app/picture_panel.h"
#include "test_support.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>

using epochlauf::MainWindow;
using epochlauf::testing::xdotool;

namespace {

constexpr int kClientHeight = 527;     // 7905 twips
constexpr int kLeastClientWidth = 766; // 11490 twips
constexpr int kViewportLess = 33;      // 495 twips

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensAtItsPlaceNearlyAsWideAsTheScreen();
    void frameDragsKeepTheHeightAndTheLeastWidth_data();
    void frameDragsKeepTheHeightAndTheLeastWidth();
    void maximiseFillsTheWidthAndKeepsTheHeight();
    void restoreAfterMinimiseReappliesTheRules();
    void arrowAndPageKeysPanTheChart_data();
    void arrowAndPageKeysPanTheChart();
    void draggingTheThumbPansContinuously();
    void altSClosesTheWindow();

private:
    void verifySizeRules();
    QString windowId() const { return QString::number(m_window->winId()); }

    MainWindow *m_window = nullptr;
};

void TestWindowManager::init()
{
    m_window = new MainWindow;
    m_window->load();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // The width is fitted once the window manager has framed the window.
    QTRY_VERIFY(m_window->frameGeometry().width() > m_window->width());
}

void TestWindowManager::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestWindowManager::verifySizeRules()
{
    QTRY_COMPARE(m_window->height(), kClientHeight);
    QVERIFY(m_window->width() >= kLeastClientWidth);
    QTRY_COMPARE(m_window->viewport()->width(), m_window->width() - kViewportLess);
    QCOMPARE(m_window->viewport()->height(), 449);
}

void TestWindowManager::opensAtItsPlaceNearlyAsWideAsTheScreen()
{
    const QRect screen = m_window->screen()->geometry();
    QTRY_COMPARE(m_window->frameGeometry().topLeft(), QPoint(10, 8));
    const int frame = m_window->frameGeometry().width() - m_window->width();
    // 300 twips narrower than the screen, but never below the least width: on a screen narrower
    // than the layout the window reaches past the screen's right edge.
    QTRY_COMPARE(m_window->frameGeometry().width(), std::max(screen.width() - 20, kLeastClientWidth + frame));
    verifySizeRules();
}

void TestWindowManager::frameDragsKeepTheHeightAndTheLeastWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("taller") << 900 << 700;
    QTest::newRow("shorter") << 900 << 300;
    QTest::newRow("narrower than the least width") << 500 << 527;
    QTest::newRow("narrow and tall") << 200 << 900;
    QTest::newRow("wider") << 1200 << 527;
}

void TestWindowManager::frameDragsKeepTheHeightAndTheLeastWidth()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // A resize request goes through the window manager just as a drag of the frame does.
    QVERIFY(xdotool({QStringLiteral("windowsize"), windowId(), QString::number(width), QString::number(height)}));
    QTest::qWait(200);
    verifySizeRules();
    QTRY_COMPARE(m_window->width(), std::max(width, kLeastClientWidth));
}

void TestWindowManager::maximiseFillsTheWidthAndKeepsTheHeight()
{
    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    const int frame = m_window->frameGeometry().width() - m_window->width();
    // On a screen narrower than the least width the maximised window still keeps that width. The
    // frame's size is read back from the window manager and may lag a border's width behind.
    const int expected = std::max(m_window->screen()->availableGeometry().width(), kLeastClientWidth + frame);
    QTRY_VERIFY(std::abs(m_window->frameGeometry().width() - expected) <= 2);
    verifySizeRules();
    m_window->showNormal();
    QTRY_VERIFY(!m_window->isMaximized());
    verifySizeRules();
}

void TestWindowManager::restoreAfterMinimiseReappliesTheRules()
{
    const int width = m_window->width();
    m_window->showMinimized();
    QTRY_VERIFY(m_window->isMinimized());
    m_window->showNormal();
    QTRY_VERIFY(!m_window->isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    verifySizeRules();
    QCOMPARE(m_window->width(), width);
}

void TestWindowManager::arrowAndPageKeysPanTheChart_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Right: later years") << "Right" << 0 << 100;
    QTest::newRow("Left: earlier years") << "Left" << 300 << 200;
    QTest::newRow("Page Down: one step later") << "Next" << 300 << 301;
    QTest::newRow("Page Up: one step earlier") << "Prior" << 300 << 299;
    QTest::newRow("Left stops at the start") << "Left" << 50 << 0;
}

void TestWindowManager::arrowAndPageKeysPanTheChart()
{
    QFETCH(QString, key);
    QFETCH(int, from);
    QFETCH(int, to);
    QScrollBar *bar = m_window->timeScrollBar();
    QTRY_COMPARE(QApplication::focusWidget(), bar); // the focus at start
    bar->setValue(from);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key}));
    QTRY_COMPARE(bar->value(), to);
    QCOMPARE(m_window->readout()->text(), epochlauf::PanPosition(to).readoutText());
}

void TestWindowManager::draggingTheThumbPansContinuously()
{
    QScrollBar *bar = m_window->timeScrollBar();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QPoint start = bar->mapToGlobal(thumb.center());

    QStringList readouts;
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(start.x()), QString::number(start.y())}));
    QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    for (int step = 1; step <= 4; ++step) {
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(start.x() + 40 * step), QString::number(start.y())}));
        QTRY_VERIFY(readouts.isEmpty() || m_window->readout()->text() != readouts.last());
        readouts << m_window->readout()->text();
    }
    // Still held: the chart followed every movement, not just the release.
    QCOMPARE(readouts.size(), 4);
    QVERIFY(bar->isSliderDown());
    QCOMPARE(m_window->canvas()->x(), epochlauf::px(epochlauf::PanPosition(bar->value()).canvasLeftTwips()));
    QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_VERIFY(!bar->isSliderDown());
}

void TestWindowManager::altSClosesTheWindow()
{
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+s")}));
    QTRY_VERIFY(!m_window->isVisible());
}

EPOCHLAUF_GUI_TEST_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
