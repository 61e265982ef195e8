#include "shared/utils/text_pieces.h"

#include <utility>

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

QString onLinesAfterSlashes(const QString& text, int columns) {
  if (columns < 1 || text.size() <= columns) return text;
  QStringList lines;
  QString line;
  for (const QString& folder : piecesAfter(text, QLatin1Char('/'))) {
    for (QString piece : piecesAfter(folder, QLatin1Char(' '))) {
      if (!line.isEmpty() && line.size() + piece.size() > columns) lines << std::exchange(line, {});
      while (piece.size() > columns) {  // a name wider than a line
        const qsizetype cut =
            piece.at(columns - 1).isHighSurrogate() && columns > 1 ? columns - 1 : columns;
        lines << piece.left(cut);
        piece.remove(0, cut);
      }
      line += piece;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zt::app
