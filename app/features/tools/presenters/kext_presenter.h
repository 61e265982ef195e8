#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <optional>

#include "features/tools/models/kernel_extension.h"
#include "features/tools/presenters/tool_filter_chip.h"
#include "features/tools/presenters/tools_services.h"
#include "shared/utils/loop_task.h"

namespace zt::app::tools {

// One shown entry with its details (label and value pairs, flattened in twos).
struct KextRowView {
  Q_GADGET
  QML_VALUE_TYPE(kextRowView)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString bundleId MEMBER bundleId)
  Q_PROPERTY(QString version MEMBER version)
  Q_PROPERTY(QString size MEMBER size)
  Q_PROPERTY(bool system MEMBER system)
  Q_PROPERTY(QStringList details MEMBER details)
  Q_PROPERTY(QString path MEMBER path)

 public:
  QString name;
  QString bundleId;
  QString version;
  QString size;
  bool system = false;
  QStringList details;
  QString path;
  bool operator==(const KextRowView&) const = default;
};

struct KextToolView {
  Q_GADGET
  QML_VALUE_TYPE(kextToolView)
  Q_PROPERTY(QString searchHint MEMBER searchHint)
  Q_PROPERTY(QList<zt::app::tools::ToolFilterChip> chips MEMBER chips)
  Q_PROPERTY(QString shownCount MEMBER shownCount)
  Q_PROPERTY(QString rescanTip MEMBER rescanTip)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString scanning MEMBER scanning)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString retryLabel MEMBER retryLabel)
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(QString loadedLabel MEMBER loadedLabel)
  Q_PROPERTY(QString revealLabel MEMBER revealLabel)
  Q_PROPERTY(QList<zt::app::tools::KextRowView> rows MEMBER rows)

 public:
  QString searchHint;
  QList<ToolFilterChip> chips;
  QString shownCount;
  QString rescanTip;
  bool loading = false;
  QString body;  // "loading", "error", "empty" or "list"
  QString scanning;
  QString errorText;
  QString retryLabel;
  QString emptyText;
  QString loadedLabel;
  QString revealLabel;
  QList<KextRowView> rows;
  bool operator==(const KextToolView&) const = default;
};

struct KextState {
  bool isLoading = false;
  QList<KextEntry> entries;
  std::optional<QString> error;
  QString searchQuery;
  KextFilterMode filterMode = KextFilterMode::all;
  // The system keeps no list of loaded modules here (no /proc/modules).
  bool unavailable = false;
};

KextToolView kextToolView(const KextState& state, TarvoPlatform platform,
                          const AppLocalizations& l10n);

// The loaded kernel extensions (macOS, from kmutil with kextstat as the fall-back) or
// kernel modules (Linux, from /proc/modules); read-only. Lives while the dialog is open.
class KextPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::KextToolView view READ view NOTIFY changed)

 public:
  KextPresenter(const ToolsServices& services,
                QString modulesPath = QStringLiteral("/proc/modules"), QObject* parent = nullptr);

  KextToolView view() const;
  const KextState& state() const { return state_; }

  Q_INVOKABLE void scan() { run(); }
  Q_INVOKABLE void setFilter(int mode);
  Q_INVOKABLE void setSearchQuery(const QString& text);
  Q_INVOKABLE void reveal(const QString& path) { services_.desktop->reveal(path); }

 signals:
  void changed();

 private:
  LoopTask<void> run();
  LoopTask<QList<KextEntry>> listMacExtensions();

  const ToolsServices& services_;
  QString modulesPath_;
  KextState state_;
};

}  // namespace zt::app::tools
