#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <optional>

#include "core/shell/shell_texts.h"

namespace zt::app {

// The title bar's uptime: empty until the boot time is known, then "Uptime 03:07" with the
// value split out for emphasis, refreshed every 15 s while the label exists.
class UptimeTicker : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // Whether there is anything to show.
  Q_PROPERTY(bool shown READ shown NOTIFY textChanged)
  // The message before the value, the value, and the message after it.
  Q_PROPERTY(QString before READ before NOTIFY textChanged)
  Q_PROPERTY(QString value READ value NOTIFY textChanged)
  Q_PROPERTY(QString after READ after NOTIFY textChanged)
  // The tooltip.
  Q_PROPERTY(QString hint READ hint NOTIFY textChanged)

 public:
  explicit UptimeTicker(QObject* parent = nullptr);

  bool shown() const { return m_texts.has_value(); }
  QString before() const { return m_texts ? m_texts->before : QString(); }
  QString value() const { return m_texts ? m_texts->value : QString(); }
  QString after() const { return m_texts ? m_texts->after : QString(); }
  QString hint() const;

  // The label's texts for a boot time at a moment.
  static shell_texts::Highlighted texts(const QDateTime& bootTime, const QDateTime& now,
                                        const AppLocalizations& l10n);

 signals:
  void textChanged();

 private:
  void refresh();

  QTimer m_tick;
  std::optional<shell_texts::Highlighted> m_texts;
};

}  // namespace zt::app
