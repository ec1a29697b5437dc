#pragma once
// A developer switch for tests that drive the real window from outside: "--ui-report FILE" keeps in
// FILE what the interface shows (the widgets that take a click and the texts on screen, with their
// rectangles in window pixels, and in a battle where its cells, units and units' health bars are drawn), so such a test
// clicks widgets, cells and units where they are and knows which panel is
// up without guessing from pixels. Off unless asked for.
#include <string>

namespace UiReport {

// Called once per frame by the root; does nothing unless the game was started with "--ui-report".
void AfterFrame();
// The report's lines for the interface as it stands, without the frame line. `still`, when given,
// gets what tells whether the interface stands still: the buttons where they are and the texts
// wherever they are.
std::string Compose(std::string* still = nullptr);

}  // namespace UiReport
