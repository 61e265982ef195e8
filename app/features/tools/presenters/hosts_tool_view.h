#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/tools/state/hosts_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One shown line: its place in the file's list, its kind ("blank", "entry", "comment")
// and, for an entry, its switch, system badge and whether it may be removed.
struct HostsRowView {
  Q_GADGET
  QML_VALUE_TYPE(hostsRowView)
  Q_PROPERTY(int index MEMBER index)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString ip MEMBER ip)
  Q_PROPERTY(QString hostname MEMBER hostname)
  Q_PROPERTY(QString comment MEMBER comment)
  Q_PROPERTY(bool enabled MEMBER enabled)
  Q_PROPERTY(bool system MEMBER system)

 public:
  int index = 0;
  QString kind;
  QString ip;
  QString hostname;
  QString comment;
  bool enabled = true;
  bool system = false;
  bool operator==(const HostsRowView&) const = default;
};

struct HostsToolView {
  Q_GADGET
  QML_VALUE_TYPE(hostsToolView)
  Q_PROPERTY(QString adminWarning MEMBER adminWarning)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QString addEntryLabel MEMBER addEntryLabel)
  Q_PROPERTY(QString flushLabel MEMBER flushLabel)
  Q_PROPERTY(QString reloadLabel MEMBER reloadLabel)
  Q_PROPERTY(bool reloadEnabled MEMBER reloadEnabled)
  Q_PROPERTY(QString ipHint MEMBER ipHint)
  Q_PROPERTY(QString hostnameHint MEMBER hostnameHint)
  Q_PROPERTY(QString commentHint MEMBER commentHint)
  Q_PROPERTY(QString addLabel MEMBER addLabel)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(QList<zt::app::tools::HostsRowView> rows MEMBER rows)
  Q_PROPERTY(QString systemBadge MEMBER systemBadge)
  Q_PROPERTY(QString removeTip MEMBER removeTip)
  Q_PROPERTY(bool unsaved MEMBER unsaved)
  Q_PROPERTY(QString unsavedText MEMBER unsavedText)
  Q_PROPERTY(bool saving MEMBER saving)
  Q_PROPERTY(QString saveLabel MEMBER saveLabel)
  Q_PROPERTY(QString flushedText MEMBER flushedText)

 public:
  QString adminWarning;
  QString searchHint;
  QString count;
  QString addEntryLabel;
  QString flushLabel;
  QString reloadLabel;
  bool reloadEnabled = true;
  QString ipHint;
  QString hostnameHint;
  QString commentHint;
  QString addLabel;
  QString cancelLabel;
  QString body;  // "loading", "empty" or "list"
  QString emptyText;
  QList<HostsRowView> rows;
  QString systemBadge;
  QString removeTip;
  bool unsaved = false;
  QString unsavedText;
  bool saving = false;
  QString saveLabel;
  QString flushedText;
  bool operator==(const HostsToolView&) const = default;
};

HostsToolView hostsToolView(const HostsState& state, const AppLocalizations& l10n);

}  // namespace zt::app::tools
