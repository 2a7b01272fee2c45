#include "app/pan_position.h"

#include <cmath>

namespace epochlauf {

int PanPosition::roundedYear() const
{
    return static_cast<int>(std::floor(year() + 0.5));
}

QString PanPosition::readoutText() const
{
    return QString::number(roundedYear());
}

} // namespace epochlauf
