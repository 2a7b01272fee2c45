#include "app/main_window.h"

#include "app/chart_panner.h"
#include "app/look.h"
#include "app/pan_position.h"
#include "app/picture_panel.h"
#include "app/time_scroll_bar.h"
#include "app/units.h"
#include "chart/chart_builder.h"
#include "chart/chart_content.h"
#include "chart/portrait_tile.h"
#include "panel/info_panel.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <array>

namespace epochlauf {

namespace {

// clang-format off
constexpr TwipRect kCloseButton{10170, 180, 1065, 285};
constexpr TwipRect kViewport{240, 990, 10995, 6735};
constexpr TwipRect kScrollBar{300, 180, 5475, 285};
constexpr TwipRect kYearCaption{3030, 630, 675, 255};
constexpr TwipRect kHint{6090, 180, 3585, 705};
constexpr TwipRect kReadout{3810, 570, 1485, 345};
constexpr TwipRect kCanvas{150, 10, 55005, 6555};

// The year marker: a downward arrow whose tip sits 60 twips above the viewport.
struct MarkerLine
{
    const char *name;
    TwipPoint from;
    TwipPoint to;
};
constexpr std::array<MarkerLine, 3> kYearMarker{{
    {"Line1", {5720, 570}, {5720, 930}}, // stem
    {"Line2", {5840, 720}, {5720, 930}}, // right barb
    {"Line3", {5720, 930}, {5600, 720}}, // left barb
}};
constexpr QRgb kMarkerColour = 0x0000C0;
constexpr int kMarkerPixelWidth = 3;

// Where the window opens: its frame's top left, and how much narrower than the screen it is.
constexpr TwipPoint kWindowOrigin{150, 120};
constexpr int kNarrowerThanScreenTwips = 300;
constexpr int kDesignFrameWidthTwips = 120; // until the real frame is known
// clang-format on

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const TwipRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(rect.toPixels());
    return label;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mathematischer Epochlauf"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/epochlauf-16.xpm"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icon/epochlauf-32.xpm"), QSize(32, 32));
    setWindowIcon(icon);
    // The window's surface is the system button face.
    QPalette surface = palette();
    surface.setColor(QPalette::Window, surface.color(QPalette::Button));
    setPalette(surface);
    setAutoFillBackground(true);

    // The client area's height is fixed and its width has a least value; the toolkit's size
    // constraints hold them against any frame drag, maximise or restore.
    setMinimumSize(px(kLeastClientWidthTwips), px(kClientHeightTwips));
    setMaximumHeight(px(kClientHeightTwips));

    // Children are created bottom of the stack first: the labels lie on the window's surface.
    auto *yearCaption = addLabel(this, "Label37", QStringLiteral("Jahr:"), kYearCaption);
    yearCaption->setFont(look::fontOfPixelSize(look::kCaptionFontPixels));
    yearCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *hint = addLabel(this, "Label36",
                          QStringLiteral("Klicken Sie die Porträts an, um Kurzinformationen zu den "
                                         "Mathematikern zu erhalten."),
                          kHint);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint->setWordWrap(true);
    hint->setFrameStyle(QFrame::Box | QFrame::Plain);

    m_readout = addLabel(this, "Label35", PanPosition(0).readoutText(), kReadout);
    m_readout->setFont(look::fontOfPixelSize(look::kReadoutFontPixels));
    m_readout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_readout->setFrameStyle(QFrame::Box | QFrame::Plain);

    m_scrollBar = new TimeScrollBar(this);
    m_scrollBar->setGeometry(kScrollBar.toPixels());
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &MainWindow::updatePan);

    m_viewport = new PicturePanel(PicturePanel::Border::Sunken, look::kChartGrey, this);
    m_viewport->setObjectName(QStringLiteral("Picture3"));
    m_viewport->setAccessibleName(QStringLiteral("Zeitleiste der Mathematik von 1500 bis 2000"));
    m_viewport->setGeometry(kViewport.toPixels());

    m_canvas = new PicturePanel(PicturePanel::Border::None, look::kChartGrey, m_viewport->client());
    m_canvas->setObjectName(QStringLiteral("Picture1"));
    m_canvas->setGeometry(kCanvas.toPixels());
    m_tiles = chart::buildChart(m_canvas->client()).tiles;

    m_infoPanel = new panel::InfoPanel(this);
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        chart::PortraitTile *tile = m_tiles.at(i);
        const chart::Person &person = chart::kPersons.at(static_cast<std::size_t>(i));
        connect(tile, &chart::PortraitTile::clicked, m_infoPanel, [this, tile, &person] {
            m_lastTile = tile;
            m_infoPanel->showPerson(person);
        });
    }
    new ChartPanner(m_scrollBar, m_viewport);

    m_closeButton = new QPushButton(QStringLiteral("&Schließen"), this);
    m_closeButton->setObjectName(QStringLiteral("Command3"));
    m_closeButton->setGeometry(kCloseButton.toPixels());
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Keyboard order: the scroll bar, the portraits by birth, the panel, the close button.
    QWidget *previous = m_scrollBar;
    for (chart::PortraitTile *tile : std::as_const(m_tiles)) {
        setTabOrder(previous, tile);
        previous = tile;
    }
    for (QWidget *next : {static_cast<QWidget *>(m_infoPanel->titleBox()), static_cast<QWidget *>(m_infoPanel->textBody()),
                          static_cast<QWidget *>(m_infoPanel->closeButton()), static_cast<QWidget *>(m_closeButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget * /*old*/, QWidget *now) {
        if (auto *tile = qobject_cast<chart::PortraitTile *>(now); tile && m_tiles.contains(tile))
            scrollIntoView(tile);
    });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &MainWindow::closeInfoPanel);
    m_scrollBar->setFocus();
}

void MainWindow::closeInfoPanel()
{
    if (m_infoPanel->isHidden())
        return;
    m_infoPanel->hide();
    if (m_lastTile)
        m_lastTile->setFocus(Qt::OtherFocusReason);
}

// Pans just enough that a portrait reached by keyboard is wholly in view and not under the open
// info panel; a portrait already in full view stays where it is.
void MainWindow::scrollIntoView(chart::PortraitTile *tile)
{
    const QRect inViewport(tile->mapTo(m_viewport->client(), QPoint(0, 0)), tile->size());
    const QRect underPanel = m_infoPanel->isVisible()
        ? QRect(m_viewport->client()->mapFrom(this, m_infoPanel->pos()), m_infoPanel->size())
        : QRect();
    if (m_viewport->client()->rect().contains(inViewport) && !inViewport.intersects(underPanel))
        return;
    // Place it a quarter into the viewport, left of where the panel floats.
    const int canvasLeft = m_viewport->client()->width() / 4 - tile->width() / 2 - tile->x();
    m_scrollBar->setValue(PanPosition::forCanvasLeftTwips(canvasLeft * kTwipsPerPixel).value());
}

void MainWindow::load()
{
    move(kWindowOrigin.toPixels());
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int outerWidth = screen->geometry().width() - px(kNarrowerThanScreenTwips);
    resize(std::max(minimumWidth(), outerWidth - px(kDesignFrameWidthTwips)), px(kClientHeightTwips));
    m_widthAwaitsFrame = true;
    m_canvas->move(px(PanPosition::kStartLeftTwips), px(PanPosition::kCanvasTopTwips));
}

void MainWindow::fitWidthToScreenOnceFramed()
{
    const int frameWidth = frameGeometry().width() - width();
    if (!m_widthAwaitsFrame || frameWidth <= 0 || isMaximized() || isMinimized())
        return;
    m_widthAwaitsFrame = false;
    const int outerWidth = screen()->geometry().width() - px(kNarrowerThanScreenTwips);
    resize(std::max(minimumWidth(), outerWidth - frameWidth), height());
}

void MainWindow::updatePan(int value)
{
    const PanPosition position(value);
    m_canvas->move(px(position.canvasLeftTwips()), m_canvas->y());
    m_readout->setText(position.readoutText());
}

void MainWindow::applyViewportWidth()
{
    m_viewport->resize(std::max(0, width() - px(kViewportWidthLessThanClientTwips)), m_viewport->height());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyViewportWidth();
    fitWidthToScreenOnceFramed();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitWidthToScreenOnceFramed();
}

void MainWindow::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(kMarkerColour), kMarkerPixelWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const MarkerLine &line : kYearMarker)
        painter.drawLine(line.from.toPixels(), line.to.toPixels());
}

} // namespace epochlauf
