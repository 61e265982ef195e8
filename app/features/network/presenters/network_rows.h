#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

namespace zt::app::network {

// One choice of a drop-down or chip row: its value as text and its label.
struct NetworkChoice {
  Q_GADGET
  QML_VALUE_TYPE(networkChoice)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool selected MEMBER selected)

 public:
  QString value;
  QString label;
  bool selected = false;
  bool operator==(const NetworkChoice&) const = default;
};

// A label with its value, in a key-value row.
struct NetworkValueRow {
  Q_GADGET
  QML_VALUE_TYPE(networkValueRow)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label;
  QString value;
  bool operator==(const NetworkValueRow&) const = default;
};

// One tab of the page.
struct NetworkTab {
  Q_GADGET
  QML_VALUE_TYPE(networkTab)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString trailing MEMBER trailing)

 public:
  int icon = 0;
  QString label;
  QString key;
  QString trailing;
  bool operator==(const NetworkTab&) const = default;
};

// A status of a figure: 0 none, 1 warning, 2 critical.
enum class FigureStatus { none = 0, warning = 1, critical = 2 };

}  // namespace zt::app::network
