#include "features/network/presenters/table_header.h"

#include "theme/zm_glyph.h"

namespace zt::app::network {

QList<NetworkColumnHeader> columnHeaders(const QStringList& labels, int sortColumn,
                                         bool ascending) {
  QList<NetworkColumnHeader> headers;
  for (int column = 0; column < labels.size(); ++column) {
    NetworkColumnHeader header{column, labels[column], 0, labels[column]};
    if (column == sortColumn) {
      header.arrow = ascending ? kit::ZmGlyph::ArrowUp : kit::ZmGlyph::ArrowDown;
      header.spoken += ascending ? QStringLiteral(" ↑") : QStringLiteral(" ↓");
    }
    headers.append(header);
  }
  return headers;
}

}  // namespace zt::app::network
