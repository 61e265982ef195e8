#include "background_apps/background_apps_source.h"

#include <QVariantMap>
#include <algorithm>

#include "channels/channel_args.h"

namespace zt::host {

QVariantMap toMap(const BackgroundApp& app) {
  return {{QStringLiteral("pid"), app.pid},
          {QStringLiteral("name"), app.name},
          {QStringLiteral("bundleId"), app.bundleId},
          {QStringLiteral("bundlePath"), app.bundlePath},
          {QStringLiteral("cpuPercent"), app.cpuPercent},
          {QStringLiteral("memoryBytes"), app.memoryBytes},
          {QStringLiteral("isHidden"), app.isHidden},
          {QStringLiteral("uptimeSeconds"), app.uptimeSeconds},
          {QStringLiteral("hasWindow"), app.hasWindow}};
}

void sortByMemory(QVariantList& apps) {
  const auto memoryOf = [](const QVariant& app) {
    return asInteger(app.toMap().value(QStringLiteral("memoryBytes"))).value_or(0);
  };
  std::stable_sort(apps.begin(), apps.end(),
                   [&](const QVariant& a, const QVariant& b) { return memoryOf(a) > memoryOf(b); });
}

}  // namespace zt::host
