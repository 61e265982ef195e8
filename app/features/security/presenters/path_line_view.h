#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// A path on a line of its own with a button that removes it from its list; the button,
// which shows only a cross, is named "Remove <path>" for screen readers.
struct PathLineView {
  Q_GADGET
  QML_VALUE_TYPE(pathLineView)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString removeLabel MEMBER removeLabel)

 public:
  QString path;  // as shown
  QString removeLabel;
  bool operator==(const PathLineView&) const = default;
};

QList<PathLineView> pathLines(const QStringList& shownPaths, const AppLocalizations& l);

}  // namespace zt::app::security
