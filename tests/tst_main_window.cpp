#include "app/main_window.h"
#include "app/pan_position.h"
#include "app/picture_panel.h"
#include "panel/info_panel.h"
#include "test_support.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using epochlauf::MainWindow;
using epochlauf::testing::colourName;
using epochlauf::testing::grabbed;

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowFontResolvesToTheChosenFamily_data();
    void windowFontResolvesToTheChosenFamily();
    void topStripSitsAtItsPlaces_data();
    void topStripSitsAtItsPlaces();
    void stackingOfTheWindowsChildren();
    void scrollBarSettings();
    void startShowsTheValueZeroReading();
    void panUpdateMovesCanvasAndReadout_data();
    void panUpdateMovesCanvasAndReadout();
    void yearMarkerIsABlueArrowAboveTheViewport();
    void widerWindowWidensOnlyTheViewport();

private:
    MainWindow *m_window = nullptr;
};

void TestMainWindow::init()
{
    m_window = new MainWindow;
    m_window->load();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->resize(m_window->minimumWidth(), m_window->height());
}

void TestMainWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// A missing font package would silently fall back to another sans in which captions lose text.
void TestMainWindow::windowFontResolvesToTheChosenFamily_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("window font") << "Form1" << 11;
    QTest::newRow("year caption") << "Label37" << 13;
    QTest::newRow("year readout") << "Label35" << 16;
    QTest::newRow("name bar") << "Command101" << 11;
}

void TestMainWindow::windowFontResolvesToTheChosenFamily()
{
    QFETCH(QString, widget);
    QFETCH(int, pixelSize);
    QWidget *target = widget == u"Form1" ? m_window : m_window->findChild<QWidget *>(widget);
    QVERIFY(target);
    const QFontInfo info(target->font());
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(info.pixelSize(), pixelSize);
    QVERIFY(info.bold());
}

void TestMainWindow::topStripSitsAtItsPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels"); // in the window's client area
    QTest::newRow("close button") << "Command3" << QRect(678, 12, 71, 19);
    QTest::newRow("info panel") << "Picture11" << QRect(396, 12, 275, 279);
    QTest::newRow("viewport") << "Picture3" << QRect(16, 66, 733, 449);
    QTest::newRow("scroll bar") << "HScroll1" << QRect(20, 12, 365, 19);
    QTest::newRow("year caption") << "Label37" << QRect(202, 42, 45, 17);
    QTest::newRow("hint") << "Label36" << QRect(406, 12, 239, 47);
    QTest::newRow("readout") << "Label35" << QRect(254, 38, 99, 23);
}

void TestMainWindow::topStripSitsAtItsPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    auto *widget = m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), m_window);
    QCOMPARE(widget->geometry(), pixels);
}

void TestMainWindow::stackingOfTheWindowsChildren()
{
    // Later siblings lie above earlier ones.
    const QObjectList &children = m_window->children();
    const auto depth = [&](const char *name) {
        return children.indexOf(m_window->findChild<QWidget *>(QString::fromLatin1(name)));
    };
    QVERIFY(depth("Command3") > depth("Picture11"));
    QVERIFY(depth("Picture11") > depth("Picture3"));
    QVERIFY(depth("Picture3") > depth("HScroll1"));
    for (const char *label : {"Label35", "Label36", "Label37"})
        QVERIFY2(depth("HScroll1") > depth(label), label);
    QVERIFY(m_window->infoPanel()->isHidden());
}

void TestMainWindow::scrollBarSettings()
{
    QScrollBar *bar = m_window->timeScrollBar();
    QCOMPARE(bar->objectName(), QStringLiteral("HScroll1"));
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 32767);
    QCOMPARE(bar->singleStep(), 100);
    QCOMPARE(bar->pageStep(), 1);
    QCOMPARE(bar->value(), 0);
    // The first widget in the keyboard order.
    QCOMPARE(m_window->focusWidget(), bar);
}

void TestMainWindow::startShowsTheValueZeroReading()
{
    QCOMPARE(m_window->readout()->text(), QStringLiteral("1550"));
    QCOMPARE(m_window->canvas()->pos(), QPoint(10, 1));
    QCOMPARE(m_window->canvas()->size(), QSize(3667, 437));
    // The canvas is placed from the viewport's inner corner, inside its 2-px border.
    QCOMPARE(m_window->canvas()->mapTo(m_window, QPoint(0, 0)), QPoint(16 + 2 + 10, 66 + 2 + 1));
}

void TestMainWindow::panUpdateMovesCanvasAndReadout_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("canvasLeft");
    QTest::addColumn<QString>("readout");
    QTest::newRow("one arrow step") << 100 << 0 << "1552";
    QTest::newRow("half year rounds up") << 300 << -20 << "1555";
    QTest::newRow("one page step") << 1 << 10 << "1550";
    QTest::newRow("year 2000") << 30000 << -2990 << "2000";
    QTest::newRow("greatest") << 32767 << -3267 << "2042";
    QTest::newRow("back to start") << 0 << 10 << "1550";
}

void TestMainWindow::panUpdateMovesCanvasAndReadout()
{
    QFETCH(int, value);
    QFETCH(int, canvasLeft);
    QFETCH(QString, readout);
    m_window->timeScrollBar()->setValue(value == 0 ? 500 : 0);
    m_window->timeScrollBar()->setValue(value);
    QCOMPARE(m_window->canvas()->pos(), QPoint(canvasLeft, 1));
    QCOMPARE(m_window->readout()->text(), readout);
}

void TestMainWindow::yearMarkerIsABlueArrowAboveTheViewport()
{
    const QImage window = grabbed(m_window);
    const QString blue = QStringLiteral("#0000C0");
    QCOMPARE(colourName(window.pixel(381, 40)), blue); // stem
    QCOMPARE(colourName(window.pixel(381, 61)), blue); // tip, 4 px above the viewport
    QCOMPARE(colourName(window.pixel(376, 53)), blue); // left barb
    QCOMPARE(colourName(window.pixel(386, 53)), blue); // right barb
    QVERIFY(colourName(window.pixel(381, 65)) != blue);
}

void TestMainWindow::widerWindowWidensOnlyTheViewport()
{
    const QRect closeButton = m_window->findChild<QWidget *>(QStringLiteral("Command3"))->geometry();
    m_window->timeScrollBar()->setValue(3000);
    const QPoint canvas = m_window->canvas()->pos();
    m_window->resize(1900, m_window->height());
    QCOMPARE(m_window->viewport()->geometry(), QRect(16, 66, 1900 - 33, 449));
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("Command3"))->geometry(), closeButton);
    QCOMPARE(m_window->canvas()->pos(), canvas);
    QCOMPARE(m_window->readout()->text(), QStringLiteral("1595"));
}

EPOCHLAUF_GUI_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
