#include "panel/info_panel.h"

#include "app/units.h"
#include "chart/bar_face.h"
#include "chart/chart_content.h"
#include "panel/info_text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace epochlauf::panel {

namespace {

// clang-format off
constexpr TwipRect kPanel{5940, 180, 4125, 4185};
constexpr TwipRect kTitleBox{150, 120, 3825, 315};
constexpr TwipRect kCloseButton{2880, 3750, 1095, 285};
constexpr TwipRect kTextBody{150, 570, 3825, 3075};
constexpr TwipRect kBackingFace{0, 0, 4125, 4185};
// clang-format on

} // namespace

InfoPanel::InfoPanel(QWidget *parent)
    : PicturePanel(Border::None, QApplication::palette().color(QPalette::Button), parent)
{
    setObjectName(QStringLiteral("Picture11"));
    setAccessibleName(QStringLiteral("Infofeld"));
    setGeometry(kPanel.toPixels());

    // Created bottom of the stack first.
    auto *backing = new chart::BarFace(QColor(), client());
    backing->setObjectName(QStringLiteral("COMMAND100"));
    backing->setProperty("index", 1); // element 1 of its control array
    backing->setGeometry(kBackingFace.toPixels());

    m_body = new QPlainTextEdit(client());
    m_body->setObjectName(QStringLiteral("Text1"));
    m_body->setAccessibleName(QStringLiteral("Kurzinformation"));
    m_body->setGeometry(kTextBody.toPixels());
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_body->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    m_close = new QPushButton(QStringLiteral("Schließen"), client());
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setGeometry(kCloseButton.toPixels());
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    m_title = new QLineEdit(client());
    m_title->setObjectName(QStringLiteral("Text3"));
    m_title->setAccessibleName(QStringLiteral("Name"));
    m_title->setGeometry(kTitleBox.toPixels());

    setTabOrder(m_title, m_body);
    setTabOrder(m_body, m_close);
    hide();
}

void InfoPanel::showPerson(const chart::Person &person)
{
    show();
    raise();
    m_body->setPlainText(readInfoText(QString::fromLatin1(person.infoFile)));
    m_body->moveCursor(QTextCursor::Start);
    m_body->verticalScrollBar()->setValue(0);
    m_title->setText(QString::fromUtf16(person.title));
    m_title->setCursorPosition(0);
}

} // namespace epochlauf::panel
