#pragma once
// Finishing touches for a page once it is drawn.
#include "Draw.h"

namespace PageTidy {

// Inks the white specks no bigger than maxPixels that the page loader would
// leave where outlines meet at a shallow angle: nobody can colour them, and
// they make the page look unfinished when a fill stops short of them.
void inkSpecks(Draw::Page &pg, int maxPixels = 40);

} // namespace PageTidy
