#pragma once

#include <QStringList>
#include <string>

namespace zt::test {

// Collects every warning Qt reports (QML's included) between start and stop, so a view test
// can fail on any of them.
void startCollectingWarnings();
void stopCollectingWarnings();
const QStringList& collectedWarnings();
// The collected warnings one per line, for a failure message.
std::string warningText();

}  // namespace zt::test
