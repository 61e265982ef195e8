#include "shared/utils/text_pieces.h"

namespace zt::app {

QStringList piecesAfter(const QString& text, QChar separator) {
  QStringList pieces;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) != separator) continue;
    pieces << text.mid(start, i + 1 - start);
    start = i + 1;
  }
  if (start < text.size()) pieces << text.mid(start);
  return pieces;
}

}  // namespace zt::app
