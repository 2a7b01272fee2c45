#pragma once

#include <QList>

class QWidget;

namespace epochlauf::chart {

class PortraitTile;
struct Person;

struct BuiltChart
{
    // One per row of kPersons, in the same order.
    QList<PortraitTile *> tiles;
};

// Creates every chart element as a child of the canvas, bottom of the stack first: year labels,
// events band with its labels, century bands (each above the next), connectors, name bars (above
// any connector they cross), portrait tiles (above every bar face).
BuiltChart buildChart(QWidget *canvas);

} // namespace epochlauf::chart
