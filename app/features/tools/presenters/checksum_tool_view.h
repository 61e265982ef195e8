#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/tools/presenters/file_bar_view.h"
#include "features/tools/state/checksum_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One digest row: label, digest and the verdict on this row (0 none, 1 match, 2 mismatch).
struct DigestRowView {
  Q_GADGET
  QML_VALUE_TYPE(digestRowView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString digest MEMBER digest)
  Q_PROPERTY(int verdict MEMBER verdict)

 public:
  QString label;
  QString digest;
  int verdict = 0;
  bool operator==(const DigestRowView&) const = default;
};

// The checksum verifier as it stands: the file bar, which body shows ("idle", "computing",
// "error", "done") and that body's texts.
struct ChecksumToolView {
  Q_GADGET
  QML_VALUE_TYPE(checksumToolView)
  Q_PROPERTY(zt::app::tools::FileBarView fileBar MEMBER fileBar)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString idleTitle MEMBER idleTitle)
  Q_PROPERTY(QString idleHint MEMBER idleHint)
  Q_PROPERTY(QString computing MEMBER computing)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString completed MEMBER completed)
  Q_PROPERTY(QList<zt::app::tools::DigestRowView> digests MEMBER digests)
  Q_PROPERTY(QString verifyTitle MEMBER verifyTitle)
  Q_PROPERTY(QString verifyHint MEMBER verifyHint)
  Q_PROPERTY(QString pasteHint MEMBER pasteHint)
  Q_PROPERTY(QString badge MEMBER badge)
  Q_PROPERTY(QString badgeTone MEMBER badgeTone)
  Q_PROPERTY(QString copyTip MEMBER copyTip)
  Q_PROPERTY(QString copiedTip MEMBER copiedTip)

 public:
  FileBarView fileBar;
  QString body;
  QString idleTitle;
  QString idleHint;
  QString computing;
  QString errorText;
  QString completed;
  QList<DigestRowView> digests;
  QString verifyTitle;
  QString verifyHint;
  QString pasteHint;
  QString badge;  // empty without a verdict
  QString badgeTone;
  QString copyTip;
  QString copiedTip;
  bool operator==(const ChecksumToolView&) const = default;
};

QString checksumErrorText(const ChecksumState& state, const AppLocalizations& l10n);
ChecksumToolView checksumToolView(const ChecksumState& state, const AppLocalizations& l10n);

}  // namespace zt::app::tools
