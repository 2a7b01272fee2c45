#pragma once

#include "app/units.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <cstddef>

// The chart's fixed content: every element on the canvas, as data. Positions are twips from the
// inner top-left corner of the element's parent (the canvas, or the events band for event labels).
// The chart runs at about 100 twips a year with 1500 at canvas x 300; the positions are the
// layout's own and are used as they stand, not worked out from the years.
namespace epochlauf::chart {

struct ImageSize
{
    int width = 0;
    int height = 0;
};

// Century bands: caption-less bar faces across the top, one per century, darkest first.
struct Band
{
    const char *name;
    QRgb colour;
    TwipRect rect;
};

// Year numbers under the bands, and the event texts on the events band.
struct Caption
{
    const char *name;
    const char16_t *text;
    TwipRect rect;
};

inline constexpr QRgb kSameAsBar = 0xFFFFFFFF;

// Everything about one mathematician: the name bar (life span, captioned), the connector bar from
// it down behind the portrait tile, the tile with its portrait image, and what the info panel
// shows for a click on the tile.
struct Person
{
    const char16_t *key;
    const char *nameBar;
    const char16_t *caption;
    QRgb colour;
    TwipRect bar;
    const char *connector;
    QRgb connectorColour; // kSameAsBar: the name bar's colour
    TwipRect connectorRect;
    const char *tile;
    TwipRect tileRect;
    const char *portrait; // image file stem under :/portraits/
    ImageSize image;      // where the tile is smaller than image + border, the image's top part shows
    const char16_t *title;
    const char *infoFile; // relative to the working directory, case as written

    [[nodiscard]] constexpr QRgb connectorFill() const
    {
        return connectorColour == kSameAsBar ? colour : connectorColour;
    }
};

// clang-format off
inline constexpr std::array<Band, 5> kCenturyBands{{
    {"Command104", 0x0000C0, {300, 90, 10005, 255}},
    {"Command107", 0x0000FF, {10290, 90, 10005, 255}},
    {"Command108", 0x1E5BFF, {20280, 90, 10005, 255}},
    {"Command109", 0x458FFE, {30270, 90, 10005, 255}},
    {"Command110", 0x019FEB, {40260, 90, 10005, 255}},
}};

inline constexpr std::array<Caption, 6> kYearLabels{{
    {"Label1", u"1500", {150, 420, 555, 285}},
    {"Label2", u"1600", {10050, 450, 585, 255}},
    {"Label3", u"1700", {20010, 420, 585, 255}},
    {"Label4", u"1800", {30030, 450, 555, 285}},
    {"Label5", u"1900", {40050, 480, 585, 255}},
    {"Label6", u"2000", {49980, 510, 555, 255}},
}};

inline constexpr QRgb kEventsBandColour = 0xE0E0E0;
inline constexpr TwipRect kEventsBand{300, 4950, 245745, 1515}; // far wider than the canvas, which cuts it off

inline constexpr std::array<Caption, 27> kEvents{{
    {"Label34", u"Anwendung negativer Zahlen in Italien", {180, 90, 3705, 315}},
    {"Label9", u"Adam Ries veröffentlicht erste deutsche Rechenbücher", {1800, 570, 5145, 225}},
    {"Label29", u"erste Anwendungen imginärer Zahlen bei italienischen Mathematikern", {3690, 990, 6045, 285}},
    {"Label7", u"Veröffentlichung der Lösungsformel kubischer Gleichungen durch Cardano", {4500, 240, 7185, 285}},
    {"Label14", u"Entwicklung infinitesimaler Methoden für spezielle Probleme", {10920, 1050, 6555, 315}},
    {"Label10", u"Fermat arbeitet über Zahlentheorie und Flächenberechnung", {12960, 450, 5745, 315}},
    {"Label8", u"Begründung der analytischen Geometie durch Descartes", {13650, 120, 6225, 315}},
    {"Label12", u"Untersuchung von Kegelschnitten in Arbeiten von Fermat und Descartes", {13980, 780, 6465, 285}},
    {"Label15", u" Grundlegung der Infinitesimalrechnung in den Arbeiten von Newton und Leibniz", {16170, 1080, 6885, 315}},
    {"Label20", u"Bernoulli veröffentlicht Arbeit zur Variationsrechnung, Weiterentwicklung der Infinitesimalrechnung", {20100, 90, 4695, 435}},
    {"Label21", u"Lösung linearer Differentialgleichungen durch Euler", {24360, 570, 4995, 285}},
    {"Label25", u"Arbeiten von Lagrange zur Variationsrechnung", {25230, 900, 4125, 315}},
    {"Label22", u"Konstruktion des regelmäßigen 17-Ecks durch Gauß", {30030, 540, 4875, 285}},
    {"Label23", u"vollständiger Beweis des Fundamentalsatzes der Algebra durch Gauß", {30240, 150, 5985, 315}},
    {"Label30", u"Ausbau der Theorie komplexer Zahlen durch Gauß", {32700, 1080, 4545, 315}},
    {"Label13", u"E. Galois schreibt Arbeit über Aulösung algebraischer Gleichungen", {32940, 810, 5745, 255}},
    {"Label31", u"Entwicklung der Vektorrechnung", {36270, 90, 2865, 255}},
    {"Label24", u"grundelgende Arbeiten zur math. Logik durch Boole", {36570, 480, 5265, 225}},
    {"Label11", u"Begründung der Mengenlehre durch Cantor", {37395, 1140, 4275, 255}},
    {"Label32", u"Theorie reeller Zahlen", {38820, 750, 2565, 285}},
    {"Label16", u"Beweis der Unmöglichkeit der Qudratur des Kreises  durch Lindemann", {39150, 210, 6315, 285}},
    {"Label18", u"Entwicklung der modernen Algebra", {42240, 810, 4095, 285}},
    {"Label17", u"Arbeiten von J. v. Neumann zur Spieltheorie", {42780, 480, 4095, 285}},
    {"Label19", u"Darstellung der Mathematik auf mengentheoretischer Grundlage durch N. Bourbaki", {43395, 1140, 7455, 345}},
    {"Label26", u"Entwicklung der Katastrophentheorie", {47200, 150, 3375, 255}},
    {"Label27", u"Lösung des Vierfarbenproblems", {47400, 450, 3975, 285}},
    {"Label28", u"Beweis des Großen Fermatschen Satzes", {49300, 780, 4305, 255}},
}};

// The first calculating machines of the 1940s have no free place on the crowded events band of
// that decade, so the label is parked past the canvas's end where it never shows.
inline constexpr Caption kParkedEvent{"Label33", u"erste Rechenautomaten", {245745, 810, 3435, 255}};

// Ordered by birth (the name bar's left edge).
inline constexpr std::array<Person, 21> kPersons{{
    {u"Tartaglia", "Command105", u"Niccolo Tartaglia (um 1500 - 1557)", 0x00C000, {300, 1050, 5700, 315}, "Command118", kSameAsBar, {1020, 1170, 105, 1395}, "Picture10", {690, 1470, 1560, 2250}, "tartaglia", {100, 146}, u"Niccolo Tartaglia", "ZZTartaglia.txt"},
    {u"Cardano", "Command106", u"Geronimo Cardano (1501 - 1576)", 0x008000, {330, 660, 7500, 315}, "Command125", kSameAsBar, {3510, 810, 105, 1335}, "Picture13", {2640, 2010, 1560, 2250}, "cardano", {100, 146}, u"Geronimo Cardano", "ZZCardano.txt"},
    {u"Vieta", "Command122", u"Francois Vieta (1540 - 1603)", 0xFF8080, {4305, 1530, 6300, 315}, "Command126", kSameAsBar, {5700, 1650, 105, 645}, "Picture12", {4980, 1890, 1560, 2280}, "vieta", {100, 148}, u"Francois Vieta", "ZZVieta.txt"},
    {u"Descartes", "Command123", u"Rene Descartes (1596 - 1650)", 0x00C0C0, {9900, 2160, 5400, 315}, "Command127", kSameAsBar, {13740, 2340, 105, 735}, "Picture15", {13020, 2910, 1560, 1845}, "descartes", {100, 119}, u"Rene Descartes", "ZZDescartes.txt"},
    {u"Fermat", "Command119", u"Pierre de Fermat (1601 - 1665)", 0xC0C000, {10410, 990, 6405, 315}, "Command124", kSameAsBar, {11010, 1200, 105, 1695}, "Picture14", {10710, 2580, 1560, 2250}, "fermat", {100, 146}, u"Pierre de Fermat", "ZZFermat.txt"},
    {u"Pascal", "Command120", u"Blaise Pascal (1623 - 1662)", 0x008000, {12540, 1350, 3900, 315}, "Command133", kSameAsBar, {15390, 1620, 105, 1455}, "Picture16", {14970, 2880, 1560, 1845}, "pascal", {100, 119}, u"Blaise Pascal", "ZZPascal.txt"},
    {u"Newton", "Command128", u"Isaac Newton (1643 - 1727)", 0xC04000, {14550, 630, 8400, 315}, "Command139", 0xC00000, {22140, 870, 105, 1935}, "Picture19", {20850, 2520, 1560, 1860}, "newton", {100, 120}, u"Isaac Newton", "ZZNewton.txt"},
    {u"Leibniz", "Command121", u"Gottfried Wilhelm Leibniz (1646 - 1716)", 0xFF8000, {14880, 1770, 7005, 315}, "Command134", kSameAsBar, {17730, 1920, 105, 1245}, "Picture18", {17040, 2700, 1560, 1815}, "leibniz", {100, 117}, u"Gottfried Leibniz", "ZZLeibniz.txt"},
    {u"Jakob Bernoulli", "Command131", u"Jakob Bernoulli (1654 - 1705)", 0x00FF00, {15705, 2160, 5100, 315}, "Command137", kSameAsBar, {19770, 2280, 105, 1035}, "Picture20", {19110, 2610, 1560, 2055}, "jakob_bernoulli", {100, 133}, u"Jakob Bernoulli", "ZZJakob.txt"},
    {u"Johann Bernoulli", "Command132", u"Johann Bernoulli (1667 - 1748)", 0x00FF00, {16950, 1350, 8100, 315}, "Command138", kSameAsBar, {23310, 1500, 105, 1125}, "Picture21", {22560, 2490, 1560, 1905}, "johann_bernoulli", {100, 123}, u"Johann Bernoulli", "ZZJohann.txt"},
    {u"Euler", "Command135", u"Leonhard Euler (1707 - 1783)", 0x00C0C0, {21000, 990, 7605, 315}, "Command41", kSameAsBar, {25260, 1230, 105, 1605}, "Picture22", {24240, 2430, 1560, 1800}, "euler", {100, 116}, u"Leonhard Euler", "ZZEuler.txt"},
    {u"Lagrange", "Command129", u"Joseph Louis Lagrange (1736 - 1813)", 0x8080FF, {23880, 1800, 7695, 315}, "Command147", kSameAsBar, {26610, 1950, 105, 1035}, "Picture23", {25920, 2430, 1560, 1785}, "lagrange", {100, 148}, u"Joseph Louis Lagrange", "ZZLagrange.txt"},
    {u"Gauß", "Command101", u"Carl Friedrich Gauß ( 1777 - 1855 )", 0xC00000, {27750, 1410, 7800, 315}, "Command136", kSameAsBar, {28500, 1590, 105, 1305}, "Picture17", {27600, 2250, 2010, 2490}, "gauss", {130, 162}, u"Carl Friedrich Gauß", "ZZGauss.txt"},
    {u"Abel", "Command103", u"Niels H. Abel (1802 - 1829)", 0x00C000, {30630, 720, 2700, 315}, "Command130", kSameAsBar, {30930, 930, 105, 1395}, "Picture9", {29730, 2310, 1560, 2295}, "abel", {100, 149}, u"Niels Henrik Abel", "ZZAbel.txt"},
    {u"Galois", "Command102", u"E. Galois (1811 - 1832)", 0x00C0C0, {31380, 2160, 2100, 315}, "Command117", kSameAsBar, {32370, 2310, 105, 435}, "Picture8", {31680, 2610, 1560, 2115}, "galois", {100, 149}, u"Evariste Galois", "ZZGalois.txt"},
    {u"Dedekind", "Command113", u"Richard Dedekind (1831 - 1916)", 0x8080FF, {33390, 720, 8505, 315}, "Command11", kSameAsBar, {34260, 960, 105, 1365}, "Picture2", {33600, 2310, 1560, 2265}, "dedekind", {100, 147}, u"Richard Dedekind", "ZZDedekind.txt"},
    {u"Cantor", "Command114", u"Georg Cantor (1845 - 1918)", 0xC04000, {34860, 1830, 7305, 315}, "Command145", kSameAsBar, {36900, 2010, 105, 1185}, "Picture4", {36150, 3000, 1560, 1875}, "cantor", {100, 152}, u"Georg Cantor", "ZZCantor.txt"},
    {u"Klein", "Command143", u"Felix Klein (1849 - 1925)", 0x008080, {35205, 2580, 7605, 315}, "Command144", kSameAsBar, {38730, 2670, 105, 915}, "Picture7", {38010, 3000, 1560, 1875}, "klein", {100, 152}, u"Felix Klein", "ZZKlein.txt"},
    {u"Hilbert", "Command141", u"David Hilbert (1862 - 1943)", 0x00C0C0, {36495, 1470, 8100, 315}, "Command148", kSameAsBar, {42540, 1620, 105, 1995}, "Picture24", {41880, 2940, 1560, 1935}, "hilbert", {100, 149}, u"David Hilbert", "ZZHilbert.txt"},
    {u"Noether", "Command116", u"Emmy Noether (1882 - 1935)", 0x008000, {38505, 1080, 5295, 315}, "Command146", kSameAsBar, {40440, 1230, 105, 1995}, "Picture5", {39960, 3030, 1560, 1845}, "noether", {100, 148}, u"Emmy Noether", "ZZNoether.txt"},
    {u"von Neumann", "Command142", u"John von Neumann (1903 - 1957)", 0xC0C000, {40590, 2190, 5400, 315}, "Command149", kSameAsBar, {44760, 2310, 105, 825}, "Picture25", {44100, 2580, 1560, 2250}, "von_neumann", {100, 146}, u"John von Neumann", "ZZJohn.txt"},
}};
// clang-format on

inline constexpr int kNameBarHeight = 315;
inline constexpr int kConnectorWidth = 105;

static_assert(std::ranges::all_of(kPersons, [](const Person &person) {
    return person.bar.height == kNameBarHeight && person.connectorRect.width == kConnectorWidth;
}));

} // namespace epochlauf::chart
