#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

#include "features/network/presenters/network_rows.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::network {

// The page frame: the title and the six tabs.
struct NetworkHeaderView {
  Q_GADGET
  QML_VALUE_TYPE(networkHeaderView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QList<zt::app::network::NetworkTab> tabs MEMBER tabs)
  Q_PROPERTY(QStringList tabKeys MEMBER tabKeys)

 public:
  QString title;
  QList<NetworkTab> tabs;
  QStringList tabKeys;
  bool operator==(const NetworkHeaderView&) const = default;
};

NetworkHeaderView networkHeaderView(const AppLocalizations& l10n);

// The page's accent: #879ED1 on the dark theme, #435685 on the light one.
QColor networkAccent(bool dark);

}  // namespace zt::app::network
