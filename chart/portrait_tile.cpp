#include "chart/portrait_tile.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace epochlauf::chart {

PortraitTile::PortraitTile(QString imageStem, QWidget *parent)
    : QFrame(parent), m_imageStem(std::move(imageStem))
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
}

QPixmap PortraitTile::loadPortrait(const QString &imageStem, qreal devicePixelRatio)
{
    const bool sharp = devicePixelRatio > 1.0;
    QPixmap pixmap(QStringLiteral(":/portraits/") + imageStem + (sharp ? QStringLiteral("@2x.png")
                                                                        : QStringLiteral(".png")));
    if (!pixmap.isNull())
        pixmap.setDevicePixelRatio(sharp ? 2.0 : 1.0);
    return pixmap;
}

void PortraitTile::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_portrait.isNull() || (ratio > 1.0) != (m_portrait.devicePixelRatio() > 1.0))
        m_portrait = loadPortrait(m_imageStem, ratio);

    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().window());
    painter.save();
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), m_portrait);
    painter.restore();
    painter.end();
    QFrame::paintEvent(event); // the sunken border
}

void PortraitTile::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void PortraitTile::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}

} // namespace epochlauf::chart
