#pragma once

namespace epochlauf {

// Screen-reader support beyond what the widgets offer on their own: the time scroll bar reads as
// "Zeitleiste" with the year under the marker as its value. Call once, after the application object
// exists.
void installAccessibility();

} // namespace epochlauf
