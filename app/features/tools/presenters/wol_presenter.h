#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/wol_tool_view.h"
#include "features/tools/services/tools_desktop.h"
#include "features/tools/state/wol_notifier.h"

namespace zt::app::tools {

// The Wake-on-LAN tool's view record and actions for QML. The notifier outlives the
// dialog, so the last result shows again when the tool is opened anew.
class WolPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::WolToolView view READ view NOTIFY changed)

 public:
  WolPresenter(WolNotifier& notifier, ToolsDesktop& desktop, QObject* parent = nullptr);

  WolToolView view() const;

  // What the MAC field holds after an edit.
  Q_INVOKABLE QString formatMac(const QString& text) const { return formattedMacInput(text); }
  // Sends for a valid MAC; an invalid one is reported as an error notification.
  Q_INVOKABLE void wake(const QString& macText);
  // Saves when the MAC is valid and a name is given; answers whether it did.
  Q_INVOKABLE bool save(const QString& name, const QString& macText);
  // Wakes a saved device as it is stored, and answers its MAC for the field.
  Q_INVOKABLE QString wakeDevice(int index);
  Q_INVOKABLE void remove(int index) { notifier_.removeDevice(index); }

 signals:
  void changed();

 private:
  bool reportInvalid(const QString& mac);

  WolNotifier& notifier_;
  ToolsDesktop& desktop_;
};

}  // namespace zt::app::tools
