#pragma once

#include <QScrollBar>

namespace epochlauf {

// The horizontal time scroll bar. Its keys follow the reading direction of the chart: Right and
// Page Down go to later years, Left and Page Up to earlier ones. (QScrollBar on its own pairs Page
// Up with "more", as a vertical bar would.)
class TimeScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit TimeScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace epochlauf
