#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "features/tools/presenters/ssl_tool_view.h"
#include "features/tools/services/tools_desktop.h"
#include "features/tools/state/ssl_checker_notifier.h"

namespace zt::app::tools {

// The SSL checker's view record and actions for QML; lives while its dialog is open.
class SslPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::SslToolView view READ view NOTIFY changed)

 public:
  SslPresenter(std::shared_ptr<TlsProbe> probe, ToolsDesktop& desktop, QObject* parent = nullptr);

  SslToolView view() const;
  SslCheckerNotifier& notifier() { return notifier_; }

  // Checks the trimmed text; an empty field starts nothing.
  Q_INVOKABLE void check(const QString& text);
  // Puts the certificate's fingerprint on the clipboard and says so.
  Q_INVOKABLE void copyFingerprint(int index);

 signals:
  void changed();

 private:
  SslCheckerNotifier notifier_;
  ToolsDesktop& desktop_;
};

}  // namespace zt::app::tools
