// A storm of window-manager requests in quick succession: frame drags that shrink and widen the
// window, maximise, restore, minimise, restore, hundreds of times, none waiting for the one before
// to settle (but for the minimise, which X11 needs; see below). Afterwards the size rules must
// hold exactly, and the toolkit's idea of the window's size must match the X server's. Runs on a
// private X display with openbox (see with_wm.sh).
#include "app/main_window.h"
#include "app/picture_panel.h"
#include "test_support.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <cstdlib>

using epochlauf::MainWindow;

namespace {

constexpr int kRounds = 500;
constexpr int kClientHeight = 527;     // 7905 twips
constexpr int kLeastClientWidth = 766; // 11490 twips
constexpr int kViewportLess = 33;      // 495 twips

// One xdotool for the whole storm, fed a command a line: starting a process per request would cost
// more than the request itself. Each request is followed by a pointer query whose answer, once it
// arrives, shows the request has reached the X server before anything the test does next.
class Xdotool
{
public:
    Xdotool()
    {
        // Line-buffered output, so that every answer comes at once rather than at exit.
        m_process.start(QStringLiteral("stdbuf"), {QStringLiteral("-oL"), QStringLiteral("xdotool"), QStringLiteral("-")});
    }
    ~Xdotool()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    Xdotool(const Xdotool &) = delete;
    Xdotool &operator=(const Xdotool &) = delete;

    bool run(const QString &command)
    {
        m_process.write(command.toUtf8() + "\ngetmouselocation\n");
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        return m_process.readLine().startsWith("x:");
    }

private:
    QProcess m_process;
};

// The client window's size as the X server has it, from `xdotool getwindowgeometry --shell`.
QSize serverSize(WId window)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    if (!process.waitForFinished(10000))
        return {};
    QSize size;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

// The window manager may still be working through the storm's backlog after the last request has
// gone out: wait until the X server's size and the toolkit's agree and have stayed put for half a
// second. False if they never do.
bool settled(const MainWindow &window)
{
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer unchanged;
    unchanged.start();
    QSize last;
    while (waited.elapsed() < 30000) {
        QTest::qWait(20);
        const QSize server = serverSize(window.winId());
        if (server != window.size() || server != last) {
            last = server;
            unchanged.restart();
        } else if (unchanged.elapsed() >= 500) {
            return true;
        }
    }
    return false;
}

// Whether the window manager has mapped (shown) or unmapped (minimised) the window, as the X server
// last told the toolkit; waits up to 5 s for the wanted one.
bool mappedSoon(const MainWindow &window, bool mapped)
{
    const QDeadlineTimer deadline(5000);
    while (window.windowHandle()->isExposed() != mapped && !deadline.hasExpired())
        QTest::qWait(1);
    return window.windowHandle()->isExposed() == mapped;
}

void verifySizeRules(const MainWindow &window)
{
    QVERIFY2(settled(window), "the X server's size and the toolkit's never came to agree");
    QCOMPARE(window.height(), kClientHeight);
    QVERIFY(window.width() >= kLeastClientWidth);
    QCOMPARE(window.viewport()->width(), window.width() - kViewportLess);
}

} // namespace

class TestWindowManagerStorm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeRulesHoldAfterAStormOfRequests();
};

// Requests that overtake one another must not leave the toolkit out of step with the window manager.
void TestWindowManagerStorm::sizeRulesHoldAfterAStormOfRequests()
{
    MainWindow window;
    window.load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.frameGeometry().width() > window.width());
    const QString id = QString::number(window.winId());

    // Whatever state the requests leave the window in at any moment, its height keeps its one
    // value and the viewport follows the client width at once.
    const auto rulesHoldMidStorm = [&window] {
        QCoreApplication::processEvents();
        return window.height() == kClientHeight && window.viewport()->width() == window.width() - kViewportLess;
    };

    Xdotool xdotool;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < kRounds; ++round) {
        // Sizes vary a little from round to round, so no request repeats the one before.
        QVERIFY(xdotool.run(QStringLiteral("windowsize %1 %2 300").arg(id).arg(300 + round % 7 * 50)));
        QVERIFY(rulesHoldMidStorm());
        QVERIFY(xdotool.run(QStringLiteral("windowsize %1 %2 800").arg(id).arg(900 + round % 9 * 40)));
        QVERIFY(rulesHoldMidStorm());
        window.showMaximized();
        QVERIFY(rulesHoldMidStorm());
        window.showNormal();
        QVERIFY(rulesHoldMidStorm());
        // X11 restores a minimised window by mapping it again, which does nothing to a window
        // still mapped: a restore that overtakes the window manager's handling of a minimise is
        // lost, and so is a minimise that overtakes the last restore. So this pair, and only this,
        // waits for the window manager between its requests.
        QVERIFY(mappedSoon(window, true));
        window.showMinimized();
        QVERIFY(rulesHoldMidStorm());
        QVERIFY(mappedSoon(window, false));
        window.showNormal();
        QVERIFY(rulesHoldMidStorm());
    }
    const qint64 stormMs = clock.elapsed();

    QTRY_VERIFY(!window.isMinimized() && !window.isMaximized());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    verifySizeRules(window);
    if (QTest::currentTestFailed())
        return;
    qInfo("%d rounds in %lld ms, settled after %lld ms", kRounds, stormMs, clock.elapsed());

    // The toolkit and the window manager still agree on the window's state: one more maximise and
    // restore behave as on a fresh window.
    const int width = window.width();
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    verifySizeRules(window);
    // The frame's size is read back from the window manager and may lag a border's width behind.
    const auto offScreenWidth = [&window] {
        const int frame = window.frameGeometry().width() - window.width();
        return std::abs(window.frameGeometry().width()
                        - std::max(window.screen()->availableGeometry().width(), kLeastClientWidth + frame));
    };
    QTRY_VERIFY(offScreenWidth() <= 2);
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.width(), width);
    verifySizeRules(window);
}

EPOCHLAUF_GUI_TEST_MAIN(TestWindowManagerStorm)
#include "tst_wm_storm.moc"
