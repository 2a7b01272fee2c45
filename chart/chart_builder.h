#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace epochlauf::chart {

class PortraitTile;
struct Person;

struct BuiltChart
{
    // One per row of kPersons, in the same order.
    QList<PortraitTile *> tiles;
};

// The life years from a name bar's caption, with a proper dash: "1777–1855", "um 1500–1557".
[[nodiscard]] QString lifeYears(const Person &person);
// What a screen reader says for a portrait: "Porträt Carl Friedrich Gauß (1777–1855)".
[[nodiscard]] QString portraitAccessibleName(const Person &person);

// Creates every chart element as a child of the canvas, bottom of the stack first: year labels,
// events band with its labels, century bands (each above the next), connectors, name bars (above
// any connector they cross), portrait tiles (above every bar face).
BuiltChart buildChart(QWidget *canvas);

} // namespace epochlauf::chart
