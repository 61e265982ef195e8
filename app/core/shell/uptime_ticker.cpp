#include "core/shell/uptime_ticker.h"

#include "core/shell/boot_time.h"
#include "l10n/localization_scope.h"

namespace zt::app {

UptimeTicker::UptimeTicker(QObject* parent) : QObject(parent) {
  m_tick.setInterval(15000);
  connect(&m_tick, &QTimer::timeout, this, &UptimeTicker::refresh);
  connect(&BootTimeProvider::shared(), &BootTimeProvider::changed, this, &UptimeTicker::refresh);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &UptimeTicker::refresh);
  m_tick.start();
  refresh();
}

QString UptimeTicker::hint() const {
  return LocalizationScope::shared().tr()->titleBar_uptimeHint();
}

shell_texts::Highlighted UptimeTicker::texts(const QDateTime& bootTime, const QDateTime& now,
                                             const AppLocalizations& l10n) {
  const QString value = shell_texts::uptime(
      bootTime.secsTo(now),
      [&l10n](int days, const QString& clock) { return l10n.titleBar_uptimeDays(days, clock); });
  return shell_texts::highlight(l10n.titleBar_uptime(value), value);
}

void UptimeTicker::refresh() {
  const auto boot = BootTimeProvider::shared().bootTime();
  if (boot) {
    m_texts = texts(*boot, QDateTime::currentDateTime(), *LocalizationScope::shared().tr());
  } else {
    m_texts.reset();
  }
  emit textChanged();
}

}  // namespace zt::app
