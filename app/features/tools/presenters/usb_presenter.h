#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/tools_services.h"
#include "features/tools/presenters/usb_tool_view.h"
#include "features/tools/state/usb_notifier.h"

namespace zt::app::tools {

// The USB inspector's view record and actions for QML: the scan, the search, the rows'
// folding and details, and copying a detail. Made when its dialog opens, dropped when it
// closes.
class UsbPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::UsbToolView view READ view NOTIFY changed)

 public:
  explicit UsbPresenter(const ToolsServices& services, QObject* parent = nullptr);

  UsbToolView view() const;
  UsbNotifier& notifier() { return notifier_; }

  Q_INVOKABLE void scan() { notifier_.scan(); }
  Q_INVOKABLE void setSearchQuery(const QString& text) { notifier_.setSearchQuery(text); }
  // A click on a row: folds a row with children, else opens or closes its details.
  Q_INVOKABLE void activate(const QString& key);
  Q_INVOKABLE void toggleDetails(const QString& key);
  // Puts a detail's value on the clipboard and says which one.
  Q_INVOKABLE void copyDetail(const QString& key, int index);

 signals:
  void changed();

 private:
  std::optional<UsbRowView> rowOf(const QString& key) const;

  const ToolsServices& services_;
  UsbNotifier notifier_;
  UsbRowFlags flags_;
};

}  // namespace zt::app::tools
