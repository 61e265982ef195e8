#include "support/warning_collector.h"

#include <QtGlobal>

namespace zt::test {
namespace {

QStringList& warnings() {
  static QStringList list;
  return list;
}

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) warnings() << message;
}

}  // namespace

void startCollectingWarnings() {
  warnings().clear();
  qInstallMessageHandler(collect);
}

void stopCollectingWarnings() { qInstallMessageHandler(nullptr); }

const QStringList& collectedWarnings() { return warnings(); }

std::string warningText() { return warnings().join(QLatin1Char('\n')).toStdString(); }

}  // namespace zt::test
