#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "features/tools/models/hosts_file.h"
#include "features/tools/models/platform_kind.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/privileged_runner.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

enum class HostsErrorKind { notFound, read, save, flushDns };
enum class HostsErrorReason {
  authorizationCanceled,
  elevationDenied,
  elevationFailed,
  // No administrator prompt can be shown (no polkit agent).
  noAdminPrompt,
  // The flush has nothing to act on: no DNS cache runs on this system.
  noDnsCache,
  // The program that asks for the administrator is not installed; `error` names it.
  missingProgram,
};

struct HostsState {
  bool isLoading = false;
  QList<HostsEntry> entries;
  bool isSaving = false;
  std::optional<QString> error;
  std::optional<HostsErrorKind> errorKind;
  std::optional<HostsErrorReason> errorReason;
  QString searchQuery;
  bool hasUnsavedChanges = false;

  QList<int> filteredIndexes() const;
  // The one line the view shows for the last failure, if any.
  std::optional<QString> errorText(const AppLocalizations& l10n,
                                   TarvoPlatform platform = currentPlatform()) const;
};

// Where the hosts file lives and how the privileged steps run; production reads
// /etc/hosts and asks the administrator prompt, tests hand in a fixture and fakes.
struct HostsAccess {
  QString path = QStringLiteral("/etc/hosts");
  std::shared_ptr<PrivilegedRunner> privileged;
  // Flushes the system's DNS cache as the administrator.
  std::function<QFuture<PrivilegedResult>()> flushDns;
};

// The hosts editor: reads the file into entries, edits them and writes the whole file
// back as the administrator (the prompt, or directly when the application runs as root)
// from a private temporary copy.
class HostsNotifier : public QObject {
  Q_OBJECT
 public:
  explicit HostsNotifier(HostsAccess access, QObject* parent = nullptr);

  const HostsState& state() const { return state_; }

  void loadHosts();
  void addEntry(const QString& ip, const QString& hostname, const QString& comment);
  void toggleEntry(int index);
  void removeEntry(int index);
  QFuture<void> save();
  // Completes with whether the flush succeeded; a failure is kept in the state.
  QFuture<bool> flushDns();
  void setSearchQuery(const QString& text);
  void clearError();

 signals:
  void stateChanged();

 private:
  LoopTask<void> runSave();
  LoopTask<bool> runFlush();
  void publish(HostsState state);
  void edited(HostsState next);
  void fail(HostsErrorKind kind, const QString& message,
            std::optional<HostsErrorReason> reason = std::nullopt);

  HostsAccess access_;
  HostsState state_;
  QString lineBreak_ = QStringLiteral("\n");
  bool finalLineBreak_ = true;
  // Edits count up; a save that ends with edits made meanwhile leaves them unsaved.
  int revision_ = 0;
};

}  // namespace zt::app::tools
