#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>

namespace epochlauf::chart {

// A sunken 2-px panel that shows a portrait from its inner top-left corner, cut to the inner size
// where the tile is smaller than the image. It answers a click.
class PortraitTile : public QFrame
{
    Q_OBJECT

public:
    // imageStem names the renders ":/portraits/<stem>.png" and "<stem>@2x.png".
    explicit PortraitTile(QString imageStem, QWidget *parent = nullptr);

    // The render for the given device pixel ratio, with that ratio set; null if missing.
    [[nodiscard]] static QPixmap loadPortrait(const QString &imageStem, qreal devicePixelRatio);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_imageStem;
    // Decoded on first paint: most tiles start off screen, so start-up need not wait for them.
    QPixmap m_portrait;
    bool m_pressed = false;
};

} // namespace epochlauf::chart
