#pragma once

#include <QList>
#include <QVariantList>
#include <optional>

namespace zt::host {

// One application map, and what tells its process from a later one with the same pid.
struct BackgroundApp {
  qint64 pid = 0;
  QString name;
  QString bundleId;
  QString bundlePath;
  double cpuPercent = 0;
  qint64 memoryBytes = 0;
  bool isHidden = false;
  double uptimeSeconds = 0;
  // It owns a window that activating it can bring to the front (the map's "hasWindow").
  bool hasWindow = true;
  quint64 startTicks = 0;  // not part of the map
};
QVariantMap toMap(const BackgroundApp& app);

// Why there is no list: the desktop's window list (or the owner of one of its windows, or
// its window manager) cannot be told, or this application's own login session cannot be.
enum class Unlisted { windowList, session };

// The listed applications, or none and why.
class AppListing {
 public:
  AppListing(QList<BackgroundApp> apps) : apps_(std::move(apps)) {}
  AppListing(std::optional<QList<BackgroundApp>> apps) : apps_(std::move(apps)) {}
  AppListing(std::nullopt_t) {}
  static AppListing none(Unlisted why) {
    AppListing listing(std::nullopt);
    listing.why_ = why;
    return listing;
  }

  bool has_value() const { return apps_.has_value(); }
  explicit operator bool() const { return has_value(); }
  const QList<BackgroundApp>& operator*() const { return *apps_; }
  QList<BackgroundApp>& operator*() { return *apps_; }
  const QList<BackgroundApp>* operator->() const { return &*apps_; }
  QList<BackgroundApp>* operator->() { return &*apps_; }
  QList<BackgroundApp> value_or(QList<BackgroundApp> otherwise) const {
    return apps_.value_or(std::move(otherwise));
  }
  // Meaningful only when there is no list.
  Unlisted why() const { return why_; }

 private:
  std::optional<QList<BackgroundApp>> apps_;
  Unlisted why_ = Unlisted::windowList;
};

// The running applications without a normal window on screen. Called on background
// threads.
class BackgroundAppsSource {
 public:
  virtual ~BackgroundAppsSource() = default;
  // None when it cannot be told here which applications own a window.
  virtual AppListing list() = 0;
  // Both act only while `app` is still the same process and still listed.
  virtual bool quit(const BackgroundApp& app, bool force) = 0;
  virtual bool activate(const BackgroundApp& app) = 0;
  // The program that bringing an application to the front needs and that is not installed;
  // "" when nothing is missing.
  virtual QString missingActivationTool() const { return {}; }
};

// Stable sort, largest memoryBytes first (an entry without an integer counts as 0).
void sortByMemory(QVariantList& apps);

}  // namespace zt::host
