#pragma once

// A backend that answers the controller's questions as a test scripts them: checks and
// downloads wait until the test settles them. For tests.

#include <QMap>
#include <QSet>
#include <deque>
#include <functional>
#include <optional>

#include "app_update/app_update_backend.h"
#include "app_update/update_preferences.h"

namespace zt::kit {

class FakeUpdateBackend : public AppUpdateServiceBackend {
 public:
  struct PendingDownload {
    DownloadInfo info;
    QString folder;
    Progress progress;
    Done<QString> done;
  };

  void latest(bool includePreRelease, Done<std::optional<AppVersion>> done) override {
    askedPreRelease << includePreRelease;
    checks.push_back(std::move(done));
  }
  void download(const DownloadInfo& info, const QString& folder, Progress onProgress,
                Done<QString> done) override {
    downloads.push_back({info, folder, std::move(onProgress), std::move(done)});
  }
  void cancelDownload() override { ++cancels; }
  bool folderIsWritable(const QString& folder) override {
    probed << folder;
    return !readOnlyFolders.contains(folder);
  }
  QString defaultFolder() override { return QStringLiteral("/home/ada/Downloads"); }
  bool folderExists(const QString& folder) override { return existingFolders.contains(folder); }
  InstallContext installContext() override {
    InstallContext context;
    context.os = QStringLiteral("linux");
    context.arch = QStringLiteral("x64");
    context.executable = QStringLiteral("/usr/bin/zelmor-tarvo");
    context.environment = environment;
    const QSet<QString> files = systemFiles;
    context.fileExists = [files](const QString& path) { return files.contains(path); };
    return context;
  }
  std::pair<QString, int> currentVersion() override { return {version, build}; }

  // Settles the oldest check.
  void answer(std::optional<AppVersion> release) {
    auto done = take(checks);
    done(std::move(release));
  }
  void fail(const QString& message, const QString& code) {
    fail(AppUpdateException(message, code));
  }
  void fail(const AppUpdateException& failure) {
    auto done = take(checks);
    done(failure);
  }
  void progress(double fraction) { downloads.front().progress(fraction); }
  void saved(const QString& path) {
    PendingDownload pending = take(downloads);
    pending.done(path);
  }
  void downloadFails(const QString& message, const QString& code) {
    downloadFails(AppUpdateException(message, code));
  }
  void downloadFails(const AppUpdateException& failure) {
    PendingDownload pending = take(downloads);
    pending.done(failure);
  }

  QString version = QStringLiteral("1.1.0");
  int build = 42;
  QMap<QString, QString> environment;
  QSet<QString> systemFiles{QStringLiteral("/usr/bin/dpkg")};
  QSet<QString> readOnlyFolders;
  QSet<QString> existingFolders{QStringLiteral("/home/ada/Downloads")};
  std::deque<Done<std::optional<AppVersion>>> checks;
  std::deque<PendingDownload> downloads;
  QList<bool> askedPreRelease;
  QStringList probed;
  int cancels = 0;

 private:
  template <class T>
  static T take(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
  }
};

// The update settings in memory.
class MemoryUpdateStore : public UpdateStore {
 public:
  QVariant value(const QString& key) const override { return values.value(key); }
  void setValue(const QString& key, const QVariant& value) override { values[key] = value; }
  void remove(const QString& key) override { values.remove(key); }
  QMap<QString, QVariant> values;
};

}  // namespace zt::kit
