#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/security/presenters/path_line_view.h"
#include "features/security/state/integrity_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// One change found by a check; `tone` is "warning" (modified), "info" (added) or "error"
// (deleted).
struct IntegrityChangeRowView {
  Q_GADGET
  QML_VALUE_TYPE(integrityChangeRowView)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString tone MEMBER tone)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(bool showHashes MEMBER showHashes)
  Q_PROPERTY(QString oldHash MEMBER oldHash)
  Q_PROPERTY(QString newHash MEMBER newHash)

 public:
  QString kind;
  QString tone;
  int icon = 0;
  QString path;
  bool showHashes = false;
  QString oldHash;
  QString newHash;
  bool operator==(const IntegrityChangeRowView&) const = default;
};

// The Integrity tab as the state stands.
struct IntegrityTabView {
  Q_GADGET
  QML_VALUE_TYPE(integrityTabView)
  Q_PROPERTY(QString pathsTitle MEMBER pathsTitle)
  Q_PROPERTY(QString pathsHint MEMBER pathsHint)
  Q_PROPERTY(QList<zt::app::security::PathLineView> paths MEMBER paths)
  Q_PROPERTY(QString addHint MEMBER addHint)
  Q_PROPERTY(QString addTooltip MEMBER addTooltip)
  Q_PROPERTY(QString computeLabel MEMBER computeLabel)
  Q_PROPERTY(bool computeEnabled MEMBER computeEnabled)
  Q_PROPERTY(bool computing MEMBER computing)
  Q_PROPERTY(QString checkLabel MEMBER checkLabel)
  Q_PROPERTY(bool checkEnabled MEMBER checkEnabled)
  Q_PROPERTY(bool checking MEMBER checking)
  Q_PROPERTY(QString storedText MEMBER storedText)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString changesTitle MEMBER changesTitle)
  Q_PROPERTY(QList<zt::app::security::IntegrityChangeRowView> changes MEMBER changes)
  // What the baseline or the check could not see, one line each; empty when it saw all.
  Q_PROPERTY(QString unseenText MEMBER unseenText)
  Q_PROPERTY(bool allIntact MEMBER allIntact)
  Q_PROPERTY(QString intactTitle MEMBER intactTitle)
  Q_PROPERTY(QString intactMessage MEMBER intactMessage)
  Q_PROPERTY(bool showIntro MEMBER showIntro)
  Q_PROPERTY(QString introTitle MEMBER introTitle)
  Q_PROPERTY(QString introHint MEMBER introHint)

 public:
  QString pathsTitle;
  QString pathsHint;
  QList<PathLineView> paths;
  QString addHint;
  QString addTooltip;
  QString computeLabel;
  bool computeEnabled = true;
  bool computing = false;
  QString checkLabel;
  bool checkEnabled = false;
  bool checking = false;
  QString storedText;  // empty without a baseline
  QString errorText;   // empty without a failure
  QString changesTitle;
  QList<IntegrityChangeRowView> changes;
  QString unseenText;
  bool allIntact = false;  // no change found; the texts say whether every file was seen
  QString intactTitle;
  QString intactMessage;
  bool showIntro = false;
  QString introTitle;
  QString introHint;
};

IntegrityTabView integrityTabView(const IntegrityState& state, const AppLocalizations& l);
// A hash of up to 16 characters whole, a longer one as its first 16 and "...".
QString shortHash(const QString& hash);

// Why a path typed into the field is not added: "invalid" (a NUL character), "duplicate"
// (its path text is listed), or none (its path text is added after trimming; an empty text
// is ignored by the caller).
std::optional<QString> monitoredPathRefusal(const QString& trimmed, const QStringList& paths);

}  // namespace zt::app::security
