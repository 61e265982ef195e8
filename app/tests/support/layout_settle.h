#pragma once

#include <QQuickWindow>

namespace zt::test {

// Draws frames of the window, running the event loop between them, until the shown items'
// geometry stands still for a few frames in a row (or `limitMs` pass): positioners, layouts
// and views place what they hold over several frames when a change arrives (a language, a
// size, a model), and a loaded machine spreads those frames out. A check that measures the
// scene looks only once this returns. Answers whether the scene came to rest.
bool settleLayout(QQuickWindow& window, int limitMs = 3000);

}  // namespace zt::test
