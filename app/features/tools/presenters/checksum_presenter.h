#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/checksum_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/checksum_notifier.h"

namespace zt::app::tools {

// The checksum verifier's view record and actions for QML; made when its dialog opens
// and dropped when it closes, so every opening starts empty.
class ChecksumPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::ChecksumToolView view READ view NOTIFY changed)

 public:
  explicit ChecksumPresenter(const ToolsServices& services, QObject* parent = nullptr);

  ChecksumToolView view() const;
  ChecksumNotifier& notifier() { return notifier_; }

  // Opens the file chooser; a chosen file is computed at once.
  Q_INVOKABLE void pickFile();
  Q_INVOKABLE void chooseFile(const QString& path);
  Q_INVOKABLE void setCompareHash(const QString& text);
  Q_INVOKABLE void clear();
  // Puts the digest of a row on the clipboard.
  Q_INVOKABLE void copyDigest(int row);

 signals:
  void changed();

 private:
  const ToolsServices& services_;
  ChecksumNotifier notifier_;
};

}  // namespace zt::app::tools
