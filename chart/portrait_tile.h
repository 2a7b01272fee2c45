#pragma once

#include <QFrame>
#include <QImage>
#include <QSize>
#include <QString>

namespace epochlauf::chart {

// A sunken 2-px panel that shows a portrait from its inner top-left corner, cut to the inner size
// where the tile is smaller than the image. It answers a click.
class PortraitTile : public QFrame
{
    Q_OBJECT

public:
    // The portrait is the resource ":/portraits/<stem>.rgb32" (and "<stem>@2x.rgb32" at twice the
    // size): raw RGB32 pixels of the given 1x image size.
    PortraitTile(QString imageStem, QSize imageSize, QWidget *parent = nullptr);

    // The render for the given device pixel ratio, wrapping the resource's memory without a copy,
    // with that ratio set; null if the resource is missing or not of the expected size.
    [[nodiscard]] static QImage loadPortrait(const QString &imageStem, QSize imageSize, qreal devicePixelRatio);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_imageStem;
    QSize m_imageSize;
    QImage m_portrait; // picked on first paint, and again if the screen's pixel ratio changes
    bool m_pressed = false;
};

} // namespace epochlauf::chart
