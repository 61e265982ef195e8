#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/shredder_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/shredder_notifier.h"

namespace zt::app::tools {

// The quick shredder's view record and actions for QML; lives while its dialog is open.
class ShredderPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::ShredderToolView view READ view NOTIFY changed)

 public:
  explicit ShredderPresenter(const ToolsServices& services, QObject* parent = nullptr);

  ShredderToolView view() const;
  ShredderNotifier& notifier() { return notifier_; }

  // Opens the chooser for several files; ignored while shredding.
  Q_INVOKABLE void pickFiles();
  Q_INVOKABLE void setPasses(int passes);
  Q_INVOKABLE void removeFile(int index);
  Q_INVOKABLE void clearAll();
  Q_INVOKABLE void reset();
  // Shreds the list; the view calls it once the user confirmed.
  Q_INVOKABLE void shred();

 signals:
  void changed();

 private:
  // Lists the files; names those refused for having other names in an error toast.
  void addPaths(const QStringList& paths);

  const ToolsServices& services_;
  ShredderNotifier notifier_;
};

}  // namespace zt::app::tools
