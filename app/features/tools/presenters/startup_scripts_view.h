#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>
#include <QStringList>

#include "features/tools/presenters/jobs_tool_view.h"
#include "features/tools/presenters/tool_filter_chip.h"
#include "features/tools/state/startup_scripts_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One line of the list: a source's header, or a job with its position in the shown list.
struct StartupListItem {
  Q_GADGET
  QML_VALUE_TYPE(startupListItem)
  Q_PROPERTY(bool header MEMBER header)
  Q_PROPERTY(bool userSource MEMBER userSource)
  Q_PROPERTY(QString sourceLabel MEMBER sourceLabel)
  Q_PROPERTY(QString location MEMBER location)
  Q_PROPERTY(int position MEMBER position)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString command MEMBER command)
  Q_PROPERTY(bool apple MEMBER apple)
  Q_PROPERTY(QStringList badges MEMBER badges)
  Q_PROPERTY(QString interval MEMBER interval)
  Q_PROPERTY(bool switchable MEMBER switchable)
  Q_PROPERTY(bool on MEMBER on)
  Q_PROPERTY(QList<zt::app::tools::JobDetailLine> details MEMBER details)
  Q_PROPERTY(QStringList arguments MEMBER arguments)
  Q_PROPERTY(QString preview MEMBER preview)
  Q_PROPERTY(QString path MEMBER path)

 public:
  bool header = false;
  bool userSource = false;
  QString sourceLabel;
  QString location;
  int position = -1;
  QString label;
  QString command;
  bool apple = false;
  QStringList badges;  // RunAtLoad, KeepAlive, then Scheduled and Disabled
  QString interval;    // the start interval in short form, when there is one
  bool switchable = false;
  bool on = false;
  QList<JobDetailLine> details;
  QStringList arguments;  // "[0] /usr/bin/tool"
  QString preview;        // with the line of further lines when it was cut
  QString path;
  bool operator==(const StartupListItem&) const = default;
};

struct StartupScriptsToolView {
  Q_GADGET
  QML_VALUE_TYPE(startupScriptsToolView)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QList<zt::app::tools::ToolFilterChip> chips MEMBER chips)
  Q_PROPERTY(QString shownCount MEMBER shownCount)
  Q_PROPERTY(QString rescanTip MEMBER rescanTip)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString dismissLabel MEMBER dismissLabel)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString scanning MEMBER scanning)
  Q_PROPERTY(QString retryLabel MEMBER retryLabel)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(QList<zt::app::tools::StartupListItem> items MEMBER items)
  Q_PROPERTY(QString argumentsHeading MEMBER argumentsHeading)
  Q_PROPERTY(QString previewHeading MEMBER previewHeading)
  Q_PROPERTY(QString revealLabel MEMBER revealLabel)

 public:
  QString searchHint;
  QList<ToolFilterChip> chips;
  QString shownCount;
  QString rescanTip;
  bool loading = false;
  QString errorText;  // empty without an error
  QString dismissLabel;
  QString body;  // "loading", "error", "empty" or "list"
  QString scanning;
  QString retryLabel;
  QString emptyText;
  QList<StartupListItem> items;
  QString argumentsHeading;
  QString previewHeading;
  QString revealLabel;
  bool operator==(const StartupScriptsToolView&) const = default;
};

StartupScriptsToolView startupScriptsToolView(const StartupScriptsState& state,
                                              TarvoPlatform platform, const AppLocalizations& l10n,
                                              const QString& dismissLabel);

}  // namespace zt::app::tools
