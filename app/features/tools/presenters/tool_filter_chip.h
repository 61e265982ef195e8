#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace zt::app::tools {

// A filter chip of a tool's list: the mode it stands for, its label with the count, and
// whether it is the chosen one.
struct ToolFilterChip {
  Q_GADGET
  QML_VALUE_TYPE(toolFilterChip)
  Q_PROPERTY(int mode MEMBER mode)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool selected MEMBER selected)

 public:
  int mode = 0;
  QString label;
  bool selected = false;
  bool operator==(const ToolFilterChip&) const = default;
};

}  // namespace zt::app::tools
