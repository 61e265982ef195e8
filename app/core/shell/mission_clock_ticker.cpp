#include "core/shell/mission_clock_ticker.h"

#include "core/shell/shell_texts.h"
#include "l10n/localization_scope.h"

namespace zt::app {

namespace {

MissionClockTicker::Clock& clockInUse() {
  static MissionClockTicker::Clock clock;
  return clock;
}

QDateTime now() { return clockInUse() ? clockInUse()() : QDateTime::currentDateTime(); }

}  // namespace

void MissionClockTicker::setClock(Clock clock) { clockInUse() = std::move(clock); }

MissionClockTicker::MissionClockTicker(QObject* parent) : QObject(parent), m_created(now()) {
  m_tick.setInterval(1000);
  connect(&m_tick, &QTimer::timeout, this, &MissionClockTicker::textChanged);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &MissionClockTicker::textChanged);
  m_tick.start();
}

void MissionClockTicker::setStartTime(const QDateTime& start) {
  if (start == m_start) return;
  m_start = start;
  emit textChanged();
}

qint64 MissionClockTicker::elapsedSeconds() const {
  const QDateTime from = m_start.isValid() ? m_start : m_created;
  return from.msecsTo(now()) / 1000;
}

QString MissionClockTicker::text() const {
  return LocalizationScope::shared().tr()->nav_runningClock(
      shell_texts::missionClock(elapsedSeconds()));
}

}  // namespace zt::app
