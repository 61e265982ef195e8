#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/tools/presenters/file_bar_view.h"
#include "features/tools/state/encryptor_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One line of the result: glyph, caption and value.
struct ToolStatRow {
  Q_GADGET
  QML_VALUE_TYPE(toolStatRow)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(bool mono MEMBER mono)

 public:
  int icon = 0;
  QString label;
  QString value;
  bool mono = false;
  bool operator==(const ToolStatRow&) const = default;
};

// The file encryptor as it stands: the mode toggle and file bar, which body shows ("idle",
// "form", "processing", "error", "done") and that body's texts.
struct EncryptorToolView {
  Q_GADGET
  QML_VALUE_TYPE(encryptorToolView)
  Q_PROPERTY(bool encrypting MEMBER encrypting)
  Q_PROPERTY(QString encryptLabel MEMBER encryptLabel)
  Q_PROPERTY(QString decryptLabel MEMBER decryptLabel)
  Q_PROPERTY(bool modesEnabled MEMBER modesEnabled)
  Q_PROPERTY(zt::app::tools::FileBarView fileBar MEMBER fileBar)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(int modeIcon MEMBER modeIcon)
  Q_PROPERTY(QString idleTitle MEMBER idleTitle)
  Q_PROPERTY(QString idleHint MEMBER idleHint)
  Q_PROPERTY(QString passwordLabel MEMBER passwordLabel)
  Q_PROPERTY(QString passwordHint MEMBER passwordHint)
  Q_PROPERTY(bool passwordVisible MEMBER passwordVisible)
  Q_PROPERTY(QString revealLabel MEMBER revealLabel)
  Q_PROPERTY(int strengthSegments MEMBER strengthSegments)
  Q_PROPERTY(QString strengthLabel MEMBER strengthLabel)
  Q_PROPERTY(QString strengthMark MEMBER strengthMark)
  Q_PROPERTY(QString outputLabel MEMBER outputLabel)
  Q_PROPERTY(QString outputHint MEMBER outputHint)
  Q_PROPERTY(QString outputPlaceholder MEMBER outputPlaceholder)
  Q_PROPERTY(QString outputPath MEMBER outputPath)
  Q_PROPERTY(QString lostPasswordWarning MEMBER lostPasswordWarning)
  Q_PROPERTY(QString actionLabel MEMBER actionLabel)
  Q_PROPERTY(bool actionEnabled MEMBER actionEnabled)
  // The output takes the input's place: the action asks first, with these texts.
  Q_PROPERTY(bool replacesInput MEMBER replacesInput)
  Q_PROPERTY(QString replaceTitle MEMBER replaceTitle)
  Q_PROPERTY(QString replaceMessage MEMBER replaceMessage)
  Q_PROPERTY(QString replaceConfirm MEMBER replaceConfirm)
  Q_PROPERTY(QString replaceCancel MEMBER replaceCancel)
  Q_PROPERTY(QString processing MEMBER processing)
  Q_PROPERTY(QString derivingKey MEMBER derivingKey)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString resultTitle MEMBER resultTitle)
  Q_PROPERTY(QString completed MEMBER completed)
  Q_PROPERTY(QList<zt::app::tools::ToolStatRow> stats MEMBER stats)

 public:
  bool encrypting = true;
  QString encryptLabel;
  QString decryptLabel;
  bool modesEnabled = true;
  FileBarView fileBar;
  QString body;
  int modeIcon = 0;
  QString idleTitle;
  QString idleHint;
  QString passwordLabel;
  QString passwordHint;
  bool passwordVisible = false;
  QString revealLabel;       // the visibility button: what pressing it does
  int strengthSegments = 0;  // 0 shows no indicator
  QString strengthLabel;
  QString strengthMark;  // "critical", "warning" or "" for no mark
  QString outputLabel;
  QString outputHint;
  QString outputPlaceholder;
  QString outputPath;
  QString lostPasswordWarning;  // empty when decrypting
  QString actionLabel;
  bool actionEnabled = false;
  bool replacesInput = false;
  QString replaceTitle;
  QString replaceMessage;
  QString replaceConfirm;
  QString replaceCancel;
  QString processing;
  QString derivingKey;
  QString errorText;
  QString resultTitle;
  QString completed;
  QList<ToolStatRow> stats;
  bool operator==(const EncryptorToolView&) const = default;
};

EncryptorToolView encryptorToolView(const EncryptorState& state, const AppLocalizations& l10n);

}  // namespace zt::app::tools
