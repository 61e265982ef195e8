#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "shared/places/browser_places.h"

namespace zt::app::apps {

// One extension of one browser profile.
struct BrowserExtension {
  QString id;
  QString name;
  QString version;
  std::optional<QString> description;
  BrowserKind browser = BrowserKind::chrome;
  QString profile;
  bool active = true;
  std::optional<qint64> size;
  QStringList permissions;
  QString path;

  // Holds a permission that reaches pages, tabs or stored data, or five or more of any.
  bool hasSensitivePermissions() const;
  bool operator==(const BrowserExtension&) const = default;
};

// Every browser's extensions (Chromium family first, then Firefox, then Safari) and the
// browsers whose data the system would not let us read, in enumeration order.
struct ExtensionScan {
  QList<BrowserExtension> extensions;
  QList<BrowserKind> refused;
};

}  // namespace zt::app::apps
