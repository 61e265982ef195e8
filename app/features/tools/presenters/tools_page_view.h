#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "features/tools/models/tool_catalogue.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One tool as a card, a link or the dialog's header: its key ("checksumVerifier"), glyph,
// title, description and the badge of a missing program (empty when none is missing).
struct ToolCardView {
  Q_GADGET
  QML_VALUE_TYPE(toolCardView)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString missing MEMBER missing)

 public:
  QString key;
  int icon = 0;
  QString title;
  QString description;
  QString missing;
  bool operator==(const ToolCardView&) const = default;
};

// One section of the page: its heading (upper case) and its tools in table order.
struct ToolSectionView {
  Q_GADGET
  QML_VALUE_TYPE(toolSectionView)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QList<zt::app::tools::ToolCardView> tools MEMBER tools)

 public:
  QString key;
  QString label;
  QList<ToolCardView> tools;
  bool operator==(const ToolSectionView&) const = default;
};

struct ToolsPageView {
  Q_GADGET
  QML_VALUE_TYPE(toolsPageView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QList<zt::app::tools::ToolSectionView> sections MEMBER sections)

 public:
  QString title;
  QString subtitle;
  QList<ToolSectionView> sections;
  bool operator==(const ToolsPageView&) const = default;
};

// The open tool dialog: the tool's header, the view that fills its body (empty for a tool
// whose view is not part of this build) and the close button's name.
struct ToolDialogView {
  Q_GADGET
  QML_VALUE_TYPE(toolDialogView)
  Q_PROPERTY(bool open MEMBER open)
  Q_PROPERTY(zt::app::tools::ToolCardView tool MEMBER tool)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString closeLabel MEMBER closeLabel)

 public:
  bool open = false;
  ToolCardView tool;
  QString body;
  QString closeLabel;
  bool operator==(const ToolDialogView&) const = default;
};

ToolCardView toolCardView(const ToolDefinition& definition, const AppLocalizations& l10n,
                          TarvoPlatform platform, const ProgramProbe& probe);
ToolsPageView toolsPageView(const AppLocalizations& l10n, TarvoPlatform platform,
                            const ProgramProbe& probe);
// The cards of a tool-link bar: the given tools that are available here, in the given order.
QList<ToolCardView> toolLinkViews(const QStringList& keys, const AppLocalizations& l10n,
                                  TarvoPlatform platform);
// Four columns from 900 logical pixels on, two below.
int toolGridColumns(qreal width);
// The QML file of a tool's view beside the dialog; empty while that view is not built.
QString toolViewPath(ToolId id);

}  // namespace zt::app::tools
