#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// A path on a line of its own with a button that removes it from its list; the button,
// which shows only a cross, is named "Remove <path>" for screen readers.
struct PathLineView {
  Q_GADGET
  QML_VALUE_TYPE(pathLineView)
  // The path text the list holds, which names the line to remove.
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString removeLabel MEMBER removeLabel)

 public:
  QString key;
  QString path;  // as shown: one line, the home folder as "~" where one is given
  QString removeLabel;
  bool operator==(const PathLineView&) const = default;
};

QList<PathLineView> pathLines(const QStringList& paths, const AppLocalizations& l,
                              const std::optional<QString>& home = std::nullopt);

}  // namespace zt::app::security
