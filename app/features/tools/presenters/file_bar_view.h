#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// The bar above a file tool: the chosen file (or the note that there is none), the clear
// button's tooltip and the choose button's label.
struct FileBarView {
  Q_GADGET
  QML_VALUE_TYPE(fileBarView)
  Q_PROPERTY(bool hasFile MEMBER hasFile)
  Q_PROPERTY(QString noFile MEMBER noFile)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString size MEMBER size)
  Q_PROPERTY(QString clearTip MEMBER clearTip)
  Q_PROPERTY(QString chooseLabel MEMBER chooseLabel)
  Q_PROPERTY(bool chooseEnabled MEMBER chooseEnabled)

 public:
  bool hasFile = false;
  QString noFile;
  QString name;
  QString path;
  QString size;  // empty until known
  QString clearTip;
  QString chooseLabel;
  bool chooseEnabled = true;
  bool operator==(const FileBarView&) const = default;
};

FileBarView fileBarView(const std::optional<QString>& path, bool busy,
                        const AppLocalizations& l10n);

}  // namespace zt::app::tools
