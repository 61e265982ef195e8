#include "features/apps/services/browser_extension_service.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "shared/places/firefox_profiles.h"
#include "shared/utils/off_loop.h"

namespace zt::app::apps {

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString& text) { return fs::path(text.toStdString()); }
QString textOf(const fs::path& path) { return QString::fromStdString(path.string()); }

[[noreturn]] void failListing(const fs::path& path, const std::error_code& error) {
  const std::string what = "cannot list " + path.string() + ": " + error.message();
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    throw AccessRefused(what);
  }
  throw std::runtime_error(what);
}

bool existsOrThrow(const fs::path& path) {
  std::error_code error;
  const bool found = fs::exists(path, error);
  if (error) failListing(path, error);
  return found;
}

// The folder's entries in the order the file system gives them.
std::vector<fs::directory_entry> listOrThrow(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::directory_entry> entries;
  fs::directory_iterator it(folder, error);
  if (error) failListing(folder, error);
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) failListing(folder, error);
    entries.push_back(*it);
  }
  if (error) failListing(folder, error);
  return entries;
}

// A file that is there but may not be opened counts as refused, like a folder.
void refuseUnreadable(const fs::path& file) {
  if (::access(file.c_str(), R_OK) == 0 || errno != EACCES) return;
  throw AccessRefused("cannot read " + file.string() + ": " +
                      std::make_error_code(std::errc::permission_denied).message());
}

// Runs the reading of one profile; a failure hides that profile only.
template <typename Read>
void readProfile(ExtensionsRead& read, Read&& body) {
  try {
    body();
  } catch (const AccessRefused& error) {
    read.failures << QString::fromUtf8(error.what());
    read.refused = true;
  } catch (const std::runtime_error& error) {
    read.failures << QString::fromUtf8(error.what());
  }
}

bool isFolder(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_directory(error);
}

std::optional<QJsonObject> readJsonObject(const fs::path& file) {
  QFile in(textOf(file));
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
  if (!document.isObject()) return std::nullopt;
  return document.object();
}

std::optional<qint64> folderSize(const fs::path& folder) {
  std::error_code error;
  qint64 total = 0;
  fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink,
                                      error);
  if (error) return std::nullopt;
  for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (error) return std::nullopt;
    std::error_code sizeError;
    if (!it->is_regular_file(sizeError)) continue;
    const auto size = it->file_size(sizeError);
    if (!sizeError) total += static_cast<qint64>(size);
  }
  if (error) return std::nullopt;
  return total;
}

bool isMessageReference(const QString& text) {
  return text.startsWith(QStringLiteral("__MSG_")) && text.endsWith(QStringLiteral("__")) &&
         text.size() >= 8;
}

QString messageName(const QString& reference) { return reference.mid(6, reference.size() - 8); }

std::optional<QString> tryLoadMessage(const fs::path& file, const QString& key) {
  std::error_code error;
  if (!fs::exists(file, error)) return std::nullopt;
  const std::optional<QJsonObject> messages = readJsonObject(file);
  if (!messages) return std::nullopt;
  const QString wanted = key.toLower();
  for (auto it = messages->begin(); it != messages->end(); ++it) {
    if (it.key().toLower() != wanted) continue;
    const QJsonValue message = it.value().toObject().value(u"message");
    if (it.value().isObject() && message.isString()) return message.toString();
    return std::nullopt;
  }
  return std::nullopt;
}

// Every text element of a list; a non-text element rejects the whole extension.
QStringList textsOf(const QJsonValue& value) {
  QStringList texts;
  if (value.isUndefined() || value.isNull()) return texts;
  if (!value.isArray()) throw std::runtime_error("not a list");
  for (const QJsonValue& element : value.toArray()) {
    if (!element.isString()) throw std::runtime_error("not a text");
    texts.append(element.toString());
  }
  return texts;
}

QMap<QString, QString> chromiumProfiles(const fs::path& root) {
  QList<QPair<QString, QString>> ordered;
  if (std::optional<QJsonObject> state = readJsonObject(root / "Local State")) {
    const QJsonObject cache = state->value(u"profile").toObject().value(u"info_cache").toObject();
    // QJsonObject sorts its keys; the file's own order is lost, so profiles follow key order.
    for (auto it = cache.begin(); it != cache.end(); ++it) {
      const QJsonValue name = it.value().toObject().value(u"name");
      ordered.append({it.key(), name.isString() ? name.toString() : it.key()});
    }
  }
  QMap<QString, QString> profiles;
  for (const auto& [folder, name] : ordered) profiles.insert(folder, name);
  if (profiles.isEmpty()) profiles.insert(QStringLiteral("Default"), QStringLiteral("Default"));
  return profiles;
}

std::optional<BrowserExtension> chromiumExtension(BrowserKind browser, const QString& profileName,
                                                  const fs::path& idFolder,
                                                  const QJsonObject& settings) {
  const QString id = textOf(idFolder.filename());
  std::optional<fs::path> versionFolder;
  try {
    for (const fs::directory_entry& entry : listOrThrow(idFolder)) {
      if (isFolder(entry)) versionFolder = entry.path();
    }
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  if (!versionFolder) return std::nullopt;
  const fs::path manifestFile = *versionFolder / "manifest.json";
  if (!existsOrThrow(manifestFile)) return std::nullopt;

  try {
    const std::optional<QJsonObject> manifest = readJsonObject(manifestFile);
    if (!manifest) return std::nullopt;
    const QString versionText = textOf(*versionFolder);
    const QJsonValue localeValue = manifest->value(u"default_locale");
    const std::optional<QString> defaultLocale =
        localeValue.isString() ? std::optional<QString>(localeValue.toString()) : std::nullopt;

    BrowserExtension extension;
    extension.id = id;
    const QJsonValue nameValue = manifest->value(u"name");
    extension.name = nameValue.isString() ? nameValue.toString() : id;
    if (isMessageReference(extension.name)) {
      extension.name =
          resolveChromiumMessage(versionText, messageName(extension.name), defaultLocale)
              .value_or(id);
    }
    const QJsonValue description = manifest->value(u"description");
    if (description.isString()) {
      extension.description = description.toString();
      if (isMessageReference(*extension.description)) {
        extension.description =
            resolveChromiumMessage(versionText, messageName(*extension.description), defaultLocale);
      }
    }
    const QJsonValue version = manifest->value(u"version");
    extension.version = version.isString() ? version.toString() : QString();
    extension.permissions = textsOf(manifest->value(u"permissions")) +
                            textsOf(manifest->value(u"optional_permissions"));
    if (settings.contains(id)) {
      const QJsonValue state = settings.value(id).toObject().value(u"state");
      extension.active = state.isUndefined() ? true : state.toInteger(-1) == 1;
    }
    extension.browser = browser;
    extension.profile = profileName;
    extension.size = folderSize(idFolder);
    extension.path = textOf(idFolder);
    return extension;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// A text field that may be absent; any other type is a broken file.
std::optional<QString> optionalText(const QJsonObject& object, QStringView key) {
  const QJsonValue value = object.value(key);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  if (!value.isString()) throw std::runtime_error("not a text");
  return value.toString();
}

BrowserExtension firefoxExtension(const QJsonObject& entry, const QString& profile) {
  BrowserExtension extension;
  std::optional<QString> name = optionalText(entry, u"name");
  if (!name || name->isEmpty()) {
    if (auto localized = optionalText(entry.value(u"defaultLocale").toObject(), u"name")) {
      name = localized;
    }
  }
  const std::optional<QString> id = optionalText(entry, u"id");
  extension.name = name.value_or(id.value_or(QStringLiteral("Unknown")));
  extension.id = id.value_or(QString());
  extension.version = optionalText(entry, u"version").value_or(QString());
  extension.description = optionalText(entry, u"description");
  const QJsonValue active = entry.value(u"active");
  if (!active.isUndefined() && !active.isBool()) throw std::runtime_error("not a flag");
  extension.active = active.toBool(true);
  const QJsonValue size = entry.value(u"size");
  if (!size.isUndefined() && !size.isNull() && !size.isDouble())
    throw std::runtime_error("not a size");
  if (size.isDouble()) extension.size = size.toInteger();
  extension.permissions = textsOf(entry.value(u"userPermissions").toObject().value(u"permissions"));
  extension.path = optionalText(entry, u"path").value_or(QString());
  extension.browser = BrowserKind::firefox;
  extension.profile = profile;
  return extension;
}

QString capitalizeWords(const QString& text) {
  QStringList pieces = text.split(u' ');
  for (QString& piece : pieces) {
    if (!piece.isEmpty()) piece[0] = piece.at(0).toUpper();
  }
  return pieces.join(u' ');
}

}  // namespace

std::optional<QString> resolveChromiumMessage(const QString& versionFolder, const QString& key,
                                              const std::optional<QString>& defaultLocale) {
  const fs::path locales = pathOf(versionFolder) / "_locales";
  std::error_code error;
  if (!fs::exists(locales, error)) return std::nullopt;
  QStringList candidates;
  if (defaultLocale) candidates.append(*defaultLocale);
  candidates += {QStringLiteral("en"), QStringLiteral("en_US"), QStringLiteral("en-US")};
  for (const QString& candidate : candidates) {
    if (auto message = tryLoadMessage(locales / pathOf(candidate) / "messages.json", key)) {
      return message;
    }
  }
  try {
    for (const fs::directory_entry& entry : listOrThrow(locales)) {
      if (!isFolder(entry) || candidates.contains(textOf(entry.path().filename()))) continue;
      if (auto message = tryLoadMessage(entry.path() / "messages.json", key)) return message;
    }
  } catch (const std::runtime_error&) {
  }
  return std::nullopt;
}

ExtensionsRead scanChromium(BrowserKind browser, const QString& rootText) {
  const fs::path root = pathOf(rootText);
  ExtensionsRead read;
  if (!existsOrThrow(root)) return read;
  const QMap<QString, QString> profiles = chromiumProfiles(root);
  for (auto profile = profiles.begin(); profile != profiles.end(); ++profile) {
    readProfile(read, [&] {
      const fs::path profileFolder = root / pathOf(profile.key());
      const fs::path extensionsFolder = profileFolder / "Extensions";
      if (!existsOrThrow(extensionsFolder)) return;
      QJsonObject settings;
      if (auto preferences = readJsonObject(profileFolder / "Preferences")) {
        settings = preferences->value(u"extensions").toObject().value(u"settings").toObject();
      }
      for (const fs::directory_entry& entry : listOrThrow(extensionsFolder)) {
        if (!isFolder(entry)) continue;
        if (auto extension = chromiumExtension(browser, profile.value(), entry.path(), settings)) {
          read.extensions.append(*extension);
        }
      }
    });
  }
  return read;
}

namespace {

// The entries of one profile's extensions.json; a value of the wrong type ends the list.
void readFirefoxProfile(ExtensionsRead& read, const fs::path& file, const QString& profile) {
  refuseUnreadable(file);
  try {
    const std::optional<QJsonObject> document = readJsonObject(file);
    if (!document) return;
    const QJsonValue addons = document->value(u"addons");
    if (!addons.isUndefined() && !addons.isArray()) return;
    for (const QJsonValue& addon : addons.toArray()) {
      const QJsonObject object = addon.toObject();
      if (object.value(u"type").toString() != u"extension") continue;
      read.extensions.append(firefoxExtension(object, profile));
    }
  } catch (const std::runtime_error&) {
  }
}

}  // namespace

ExtensionsRead scanFirefox(const QString& rootText) {
  const fs::path root = pathOf(rootText);
  ExtensionsRead read;
  if (!existsOrThrow(root)) return read;
  QList<FirefoxProfile> profiles;
  if (const auto named = firefoxIniProfiles(rootText)) {
    profiles = *named;
  } else {
    for (const fs::directory_entry& entry : listOrThrow(root)) {
      if (isFolder(entry)) profiles.append({textOf(entry.path()), textOf(entry.path().filename())});
    }
  }
  for (const FirefoxProfile& profile : profiles) {
    readProfile(read, [&] {
      const fs::path file = pathOf(profile.folder) / "extensions.json";
      if (existsOrThrow(file)) readFirefoxProfile(read, file, profile.name);
    });
  }
  return read;
}

QString safariNameFromId(const QString& id) {
  const QStringList parts = id.split(u'.');
  QString text = id;
  if (parts.size() >= 3) text = parts.mid(2).join(u' ').replace(u'-', u' ');
  return capitalizeWords(text);
}

BrowserExtensionService::Places BrowserExtensionService::Places::forPlatform(
    const UserFolders& folders, TarvoPlatform platform) {
  return {folders.home, [folders, platform](BrowserKind browser) {
            return browserPlaces(browser, platform, folders).dataFolders();
          }};
}

BrowserExtensionService::BrowserExtensionService(std::shared_ptr<ProgramRunner> runner,
                                                 Places places, Warn warn)
    : runner_(std::move(runner)), places_(std::move(places)), warn_(std::move(warn)) {}

QFuture<ExtensionScan> BrowserExtensionService::scanAll() { return gather().future(); }

LoopTask<ExtensionScan> BrowserExtensionService::gather() {
  struct Pending {
    BrowserKind browser;
    QFuture<ExtensionsRead> scan;
  };
  QList<Pending> pending;
  for (BrowserKind browser :
       {BrowserKind::chrome, BrowserKind::chromium, BrowserKind::brave, BrowserKind::edge,
        BrowserKind::arc, BrowserKind::opera, BrowserKind::vivaldi}) {
    for (const QString& folder : places_.dataFolders(browser)) {
      pending.append(
          {browser, runOffLoop([browser, folder] { return scanChromium(browser, folder); })});
    }
  }
  for (const QString& folder : places_.dataFolders(BrowserKind::firefox)) {
    pending.append({BrowserKind::firefox, runOffLoop([folder] { return scanFirefox(folder); })});
  }
  if (!places_.dataFolders(BrowserKind::safari).isEmpty()) {
    pending.append({BrowserKind::safari, scanSafari().future()});
  }

  ExtensionScan result;
  for (Pending& each : pending) {
    const QString lead = QStringLiteral("extensions of ") + browserDisplayName(each.browser) +
                         QStringLiteral(" could not be read: ");
    ExtensionsRead read;
    try {
      read = co_await awaitFuture(each.scan);
    } catch (const std::exception& error) {
      read.failures << QString::fromUtf8(error.what());
      read.refused = dynamic_cast<const AccessRefused*>(&error) != nullptr;
    }
    result.extensions += read.extensions;
    for (const QString& failure : read.failures) warn_(lead + failure);
    if (read.refused && !result.refused.contains(each.browser)) result.refused.append(each.browser);
  }
  std::sort(result.refused.begin(), result.refused.end());
  co_return result;
}

LoopTask<ExtensionsRead> BrowserExtensionService::scanSafari() {
  if (!places_.home.isEmpty()) {
    const fs::path library = pathOf(places_.home) / "Library" / "Safari";
    std::error_code error;
    if (fs::exists(library, error)) listOrThrow(library);
  }
  ExtensionsRead read;
  QList<BrowserExtension>& extensions = read.extensions;
  QFuture<std::optional<QString>> listed = runner_->run(
      QStringLiteral("pluginkit"),
      {QStringLiteral("-mAD"), QStringLiteral("-p"), QStringLiteral("com.apple.Safari.extension")});
  const std::optional<QString> output = co_await awaitFuture(listed);
  if (!output) co_return read;
  static const QRegularExpression line(QStringLiteral("^\\s*(\\S+)\\((\\S+)\\)\\s+(.+)$"));
  for (const QString& raw : output->split(u'\n')) {
    const QString text = raw.trimmed();
    const QRegularExpressionMatch match = line.match(text);
    if (text.isEmpty() || !match.hasMatch()) continue;
    BrowserExtension extension;
    extension.id = match.captured(1);
    extension.version = match.captured(2);
    extension.path = match.captured(3);
    QFuture<QString> named = safariName(extension.path, extension.id).future();
    extension.name = co_await awaitFuture(named);
    extension.browser = BrowserKind::safari;
    extension.profile = QStringLiteral("Default");
    extensions.append(extension);
  }
  co_return read;
}

LoopTask<QString> BrowserExtensionService::safariName(QString path, QString id) {
  QString bundle = path;
  while (!bundle.isEmpty() && bundle != u"/" && !bundle.endsWith(QStringLiteral(".app"))) {
    bundle = bundle.left(std::max<qsizetype>(bundle.lastIndexOf(u'/'), 0));
  }
  if (bundle.endsWith(QStringLiteral(".app"))) {
    const QString info = bundle + QStringLiteral("/Contents/Info.plist");
    for (const QString& key :
         {QStringLiteral("CFBundleDisplayName"), QStringLiteral("CFBundleName")}) {
      QFuture<std::optional<QString>> read =
          runner_->run(QStringLiteral("defaults"), {QStringLiteral("read"), info, key});
      const std::optional<QString> name = co_await awaitFuture(read);
      if (name && !name->trimmed().isEmpty()) co_return name->trimmed();
    }
  }
  co_return safariNameFromId(id);
}

}  // namespace zt::app::apps
