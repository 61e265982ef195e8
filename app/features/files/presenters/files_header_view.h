#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QString>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// One tab of the page's tab bar.
struct FilesTab {
  Q_GADGET
  QML_VALUE_TYPE(filesTab)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString key MEMBER key)

 public:
  int icon = 0;
  QString label;
  QString key;
  bool operator==(const FilesTab&) const = default;
};

// The page header: the title and the five tabs.
struct FilesHeaderView {
  Q_GADGET
  QML_VALUE_TYPE(filesHeaderView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QList<zt::app::files::FilesTab> tabs MEMBER tabs)

 public:
  QString title;
  QList<FilesTab> tabs;
};

enum FilesTabIndex { kDiskMapTab, kDuplicatesTab, kLargeFilesTab, kShredderTab, kDiskUtilityTab };

FilesHeaderView filesHeaderView(const AppLocalizations& l);

// The page colour: the theme's info status colour.
QColor filesAccent(bool dark);

}  // namespace zt::app::files
