#include "chart/portrait_tile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResource>

#include <utility>

namespace epochlauf::chart {

PortraitTile::PortraitTile(QString imageStem, QSize imageSize, QWidget *parent)
    : QFrame(parent), m_imageStem(std::move(imageStem)), m_imageSize(imageSize)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
}

QImage PortraitTile::loadPortrait(const QString &imageStem, QSize imageSize, qreal devicePixelRatio)
{
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    const QResource resource(QStringLiteral(":/portraits/") + imageStem
                             + (scale == 2 ? QStringLiteral("@2x.rgb32") : QStringLiteral(".rgb32")));
    const QSize size = imageSize * scale;
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != bytesPerLine * size.height())
        return {};
    QImage image(resource.data(), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

void PortraitTile::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_portrait.isNull() || (ratio > 1.0) != (m_portrait.devicePixelRatio() > 1.0))
        m_portrait = loadPortrait(m_imageStem, m_imageSize, ratio);

    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().window());
    painter.save();
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), m_portrait);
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
