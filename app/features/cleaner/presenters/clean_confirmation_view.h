#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/presenters/view_rows.h"
#include "features/cleaner/state/scan_results_state.h"

namespace zt::app::cleaner {

// What a clean of the current selection would remove, grouped by category.
struct CleanPreview {
  struct Row {
    ScanCategory category;
    qint64 bytes = 0;
  };
  QList<Row> rows;
  qint64 plainCount = 0;
  qint64 commandCount = 0;
  qint64 totalBytes = 0;
  bool empty() const { return plainCount == 0 && commandCount == 0; }
};
CleanPreview previewClean(const ScanResultsState& results);

// The question before a clean: what goes, from which categories, and where it ends up.
struct CleanConfirmationView {
  Q_GADGET
  QML_VALUE_TYPE(cleanConfirmationView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QList<zt::app::cleaner::JunkSizedLine> rows MEMBER rows)
  // Where plain files end up: shown when the selection has any.
  Q_PROPERTY(bool whereVisible MEMBER whereVisible)
  Q_PROPERTY(int whereIcon MEMBER whereIcon)
  Q_PROPERTY(QString whereText MEMBER whereText)
  // The items their own tool removes, besides plain files.
  Q_PROPERTY(bool toolsVisible MEMBER toolsVisible)
  Q_PROPERTY(QString toolsText MEMBER toolsText)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QString okLabel MEMBER okLabel)
  // The Trash choice the question was asked with.
  Q_PROPERTY(bool toTrash MEMBER toTrash)

 public:
  QString title;
  QString body;
  QList<JunkSizedLine> rows;
  bool whereVisible = false;
  int whereIcon = 0;
  QString whereText;
  bool toolsVisible = false;
  QString toolsText;
  QString cancelLabel;
  QString okLabel;
  bool toTrash = true;
};

CleanConfirmationView cleanConfirmationView(const CleanPreview& preview, bool toTrash,
                                            const ViewContext& context);

}  // namespace zt::app::cleaner
