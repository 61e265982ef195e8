#include "features/apps/services/system_addon_service.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace zt::app::apps {

namespace {

// "Program", else the first of "ProgramArguments"; a value of another type skips the file.
std::optional<std::optional<QString>> programOf(const QJsonObject& plist) {
  if (plist.contains(u"Program")) {
    const QJsonValue program = plist.value(u"Program");
    if (!program.isString()) return std::nullopt;
    return std::optional<QString>(program.toString());
  }
  if (!plist.contains(u"ProgramArguments")) return std::optional<QString>();
  const QJsonValue arguments = plist.value(u"ProgramArguments");
  if (!arguments.isArray()) return std::nullopt;
  const QJsonArray list = arguments.toArray();
  if (list.isEmpty()) return std::optional<QString>();
  if (!list.first().isString()) return std::nullopt;
  return std::optional<QString>(list.first().toString());
}

const QString kSystemctl = QStringLiteral("systemctl");
constexpr quint8 kSystemdUserKind = 3;
constexpr quint8 kSystemAutostartKind = 2;

// Where the system's unit files are looked for, most important first (below the root).
const QStringList kSystemUnitFolders{
    QStringLiteral("/etc/systemd/system"), QStringLiteral("/run/systemd/system"),
    QStringLiteral("/usr/local/lib/systemd/system"), QStringLiteral("/usr/lib/systemd/system")};

AddonStatus unitStatus(const QString& unit, bool disabled, const QHash<QString, bool>& active) {
  if (disabled) return AddonStatus::disabled;
  const auto found = active.constFind(unit);
  if (found == active.cend()) return AddonStatus::unknown;
  return *found ? AddonStatus::active : AddonStatus::inactive;
}

AddonStatus statusOf(const QString& label, std::optional<bool> disabled,
                     const QHash<QString, std::optional<qint64>>& running) {
  if (disabled.value_or(false)) return AddonStatus::disabled;
  const auto found = running.constFind(label);
  if (found == running.cend()) return AddonStatus::unknown;
  return found->has_value() ? AddonStatus::active : AddonStatus::inactive;
}

}  // namespace

std::optional<SystemAddon> addonFromPropertyList(
    const QJsonObject& plist, const QString& path, AddonType type,
    const QHash<QString, std::optional<qint64>>& running, const QHash<QString, bool>& overrides) {
  const QJsonValue labelValue = plist.value(u"Label");
  if (!labelValue.isUndefined() && !labelValue.isString()) return std::nullopt;
  const QString label = labelValue.toString();
  if (label.isEmpty()) return std::nullopt;
  const std::optional<std::optional<QString>> program = programOf(plist);
  if (!program) return std::nullopt;

  std::optional<bool> disabled;
  if (overrides.contains(label)) {
    disabled = overrides.value(label);
  } else if (plist.value(u"Disabled").isBool()) {
    disabled = plist.value(u"Disabled").toBool();
  }

  std::optional<qint64> interval;
  if (plist.contains(u"StartInterval")) {
    // JSON has one number type: an integer is one that reads back whole.
    const QJsonValue value = plist.value(u"StartInterval");
    if (!value.isDouble()) return std::nullopt;
    const QVariant number = value.toVariant();
    if (number.typeId() != QMetaType::LongLong && number.typeId() != QMetaType::Int) {
      return std::nullopt;
    }
    interval = number.toLongLong();
  }

  SystemAddon addon;
  addon.label = label;
  addon.displayName = resolveAddonDisplayName(label, *program);
  addon.type = type;
  addon.propertyListPath = path;
  addon.runAtLoad = plist.value(u"RunAtLoad").toBool(false);
  const QJsonValue keepAlive = plist.value(u"KeepAlive");
  addon.keepAlive = keepAlive.isBool() ? keepAlive.toBool() : plist.contains(u"KeepAlive");
  addon.status = statusOf(label, disabled, running);
  addon.isApple = label.startsWith(QStringLiteral("com.apple."));
  addon.startInterval = interval;
  return addon;
}

SystemAddon addonFromStartupItem(const StartupItemData& item, const QString& home,
                                 const QHash<QString, bool>& active) {
  SystemAddon addon;
  addon.label = item.id();
  addon.displayName = item.name().isEmpty() ? item.id() : item.name();
  // A service whose unit file was not found carries its bare name as its path.
  addon.propertyListPath = QDir::isAbsolutePath(item.path()) ? item.path() : QString();
  addon.runAtLoad = item.enabled();
  if (item.kind() == kSystemdUserKind) {
    addon.type = AddonType::linuxSystemdService;
    addon.status = unitStatus(item.id(), !item.enabled(), active);
    addon.isApple = home.isEmpty() || !addon.propertyListPath.startsWith(home + u'/');
  } else {
    addon.type = AddonType::linuxAutostart;
    addon.status = item.enabled() ? AddonStatus::unknown : AddonStatus::disabled;
    addon.isApple = item.kind() == kSystemAutostartKind;
  }
  return addon;
}

SystemAddonService::Places SystemAddonService::Places::fromEnvironment() {
  return {qEnvironmentVariable("HOME"), qEnvironmentVariable("UID"), QString()};
}

SystemAddonService::SystemAddonService(std::shared_ptr<ProgramRunner> runner, Places places,
                                       StartupItems linuxStartupItems)
    : runner_(std::move(runner)),
      places_(std::move(places)),
      linuxStartupItems_(std::move(linuxStartupItems)) {}

QFuture<QList<SystemAddon>> SystemAddonService::scanAll() {
  return linuxStartupItems_ ? scanLinux().future() : scan().future();
}

LoopTask<QList<SystemAddon>> SystemAddonService::scanLinux() {
  QFuture<QHash<QString, bool>> userFuture = activeUnits({QStringLiteral("--user")}).future();
  const QHash<QString, bool> userActive = co_await awaitFuture(userFuture);
  QFuture<QHash<QString, bool>> systemFuture = activeUnits({}).future();
  const QHash<QString, bool> systemActive = co_await awaitFuture(systemFuture);
  QList<SystemAddon> all;
  try {
    QFuture<QList<StartupItemData>> listing = linuxStartupItems_();
    const QList<StartupItemData> items = co_await awaitFuture(listing);
    for (const StartupItemData& item : items) {
      all.append(addonFromStartupItem(item, places_.home, userActive));
    }
  } catch (...) {
    // Without the core's answer there are no autostart entries or user services to show.
  }
  QFuture<QList<SystemAddon>> system = systemUnits(systemActive).future();
  all += co_await awaitFuture(system);
  co_return all;
}

LoopTask<QHash<QString, bool>> SystemAddonService::activeUnits(QStringList scope) {
  QFuture<std::optional<QString>> listing = runner_->run(
      kSystemctl,
      scope + QStringList{QStringLiteral("list-units"), QStringLiteral("--type=service"),
                          QStringLiteral("--all"), QStringLiteral("--plain"),
                          QStringLiteral("--no-legend"), QStringLiteral("--no-pager")});
  const std::optional<QString> output = co_await awaitFuture(listing);
  co_return output ? parseActiveUnits(*output) : QHash<QString, bool>{};
}

LoopTask<QList<SystemAddon>> SystemAddonService::systemUnits(QHash<QString, bool> active) {
  QFuture<std::optional<QString>> listing =
      runner_->run(kSystemctl, {QStringLiteral("list-unit-files"), QStringLiteral("--type=service"),
                                QStringLiteral("--no-legend"), QStringLiteral("--no-pager")});
  const std::optional<QString> output = co_await awaitFuture(listing);
  QList<SystemAddon> addons;
  if (!output) co_return addons;
  for (const auto& [unit, state] : parseUnitFileStates(*output)) {
    SystemAddon addon;
    addon.label = unit;
    addon.displayName = unit.chopped(QStringLiteral(".service").size());
    addon.type = AddonType::linuxSystemdSystemService;
    for (const QString& folder : kSystemUnitFolders) {
      const QString path = places_.systemRoot + folder + u'/' + unit;
      if (QFileInfo(path).isFile()) {
        addon.propertyListPath = path;
        break;
      }
    }
    addon.runAtLoad = state == u"enabled";
    addon.status = unitStatus(unit, state == u"disabled" || state == u"masked", active);
    addon.isApple = true;
    addons.append(addon);
  }
  co_return addons;
}

LoopTask<QList<SystemAddon>> SystemAddonService::scan() {
  QFuture<Running> runningFuture = runningServices().future();
  const Running running = co_await awaitFuture(runningFuture);
  QFuture<Overrides> overridesFuture = disabledOverrides().future();
  const Overrides overrides = co_await awaitFuture(overridesFuture);

  const QString root = places_.systemRoot;
  const QList<QFuture<QList<SystemAddon>>> scans{
      scanFolder(places_.home + QStringLiteral("/Library/LaunchAgents"), AddonType::userAgent,
                 running, overrides)
          .future(),
      scanFolder(root + QStringLiteral("/Library/LaunchAgents"), AddonType::globalAgent, running,
                 overrides)
          .future(),
      scanFolder(root + QStringLiteral("/Library/LaunchDaemons"), AddonType::globalDaemon, running,
                 overrides)
          .future(),
      scanFolder(root + QStringLiteral("/System/Library/LaunchAgents"), AddonType::systemAgent,
                 running, overrides)
          .future(),
      scanFolder(root + QStringLiteral("/System/Library/LaunchDaemons"), AddonType::systemDaemon,
                 running, overrides)
          .future(),
      systemExtensions().future()};
  QList<SystemAddon> all;
  for (QFuture<QList<SystemAddon>> each : scans) all += co_await awaitFuture(each);
  co_return all;
}

LoopTask<SystemAddonService::Running> SystemAddonService::runningServices() {
  QFuture<std::optional<QString>> list =
      runner_->run(QStringLiteral("launchctl"), {QStringLiteral("list")});
  const std::optional<QString> output = co_await awaitFuture(list);
  co_return output ? parseRunningServices(*output) : Running{};
}

LoopTask<SystemAddonService::Overrides> SystemAddonService::disabledOverrides() {
  Overrides overrides;
  for (const QString& domain : {QStringLiteral("system"), QStringLiteral("gui/") + places_.uid}) {
    QFuture<std::optional<QString>> printed =
        runner_->run(QStringLiteral("launchctl"), {QStringLiteral("print-disabled"), domain});
    const std::optional<QString> output = co_await awaitFuture(printed);
    if (!output) continue;
    overrides.insert(parseDisabledOverrides(*output));
  }
  co_return overrides;
}

LoopTask<QList<SystemAddon>> SystemAddonService::scanFolder(QString folder, AddonType type,
                                                            Running running, Overrides overrides) {
  QList<SystemAddon> addons;
  const QDir dir(folder);
  if (!dir.exists()) co_return addons;
  const QFileInfoList files =
      dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
  for (const QFileInfo& file : files) {
    if (!file.filePath().endsWith(QStringLiteral(".plist"))) continue;
    QFuture<std::optional<QJsonObject>> read = readPropertyList(file.filePath()).future();
    const std::optional<QJsonObject> plist = co_await awaitFuture(read);
    if (!plist) continue;
    if (std::optional<SystemAddon> addon =
            addonFromPropertyList(*plist, file.filePath(), type, running, overrides)) {
      addons.append(*addon);
    }
  }
  co_return addons;
}

LoopTask<std::optional<QJsonObject>> SystemAddonService::readPropertyList(QString path) {
  QFuture<std::optional<QString>> converted =
      runner_->run(QStringLiteral("plutil"), {QStringLiteral("-convert"), QStringLiteral("json"),
                                              QStringLiteral("-o"), QStringLiteral("-"), path});
  const std::optional<QString> output = co_await awaitFuture(converted);
  if (!output) co_return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(output->toUtf8());
  if (!document.isObject()) co_return std::nullopt;
  co_return document.object();
}

LoopTask<QList<SystemAddon>> SystemAddonService::systemExtensions() {
  QFuture<std::optional<QString>> list =
      runner_->run(QStringLiteral("systemextensionsctl"), {QStringLiteral("list")});
  const std::optional<QString> output = co_await awaitFuture(list);
  co_return output ? parseSystemExtensions(*output) : QList<SystemAddon>{};
}

}  // namespace zt::app::apps
