#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// The localised name of a privacy service identifier (the macOS privacy database's and
// other platforms' capability names), none for an unknown one.
std::optional<QString> privacyServiceName(const AppLocalizations& l, const QString& serviceId);
// The glyph of a service; the privacy glyph for an unknown one.
int privacyServiceIcon(const QString& serviceId);
// The core's label, or for a bare kTCCService identifier its rest split into words.
QString readableServiceLabel(const QString& serviceId, const QString& label);
// The name a service is shown under.
QString privacyServiceText(const AppLocalizations& l, const PrivacyPermissionData& service);
// Sorted by shown name for the macOS services; other platforms keep the core's order.
QList<PrivacyPermissionData> privacyDisplayOrder(const QList<PrivacyPermissionData>& permissions,
                                                 const AppLocalizations& l);
// Lower case with the common accented letters folded to their plain forms.
QString privacySortKey(const QString& text);

}  // namespace zt::app::security
