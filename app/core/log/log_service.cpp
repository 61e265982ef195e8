#include "core/log/log_service.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <cstdio>

#include "core/data_folder/tarvo_data_dir.h"
#include "core/log/log_format.h"

namespace zt::app {
namespace {

Q_LOGGING_CATEGORY(debugCategory, "ZelmorTarvo.DEBUG")
Q_LOGGING_CATEGORY(infoCategory, "ZelmorTarvo.INFO ")
Q_LOGGING_CATEGORY(warningCategory, "ZelmorTarvo.WARNING")
Q_LOGGING_CATEGORY(errorCategory, "ZelmorTarvo.ERROR")

void writeDeveloperLog(LogLevel level, const QString& text) {
  switch (level) {
    case LogLevel::Debug:
      qCDebug(debugCategory).noquote() << text;
      break;
    case LogLevel::Info:
      qCInfo(infoCategory).noquote() << text;
      break;
    case LogLevel::Warning:
      qCWarning(warningCategory).noquote() << text;
      break;
    case LogLevel::Error:
      qCCritical(errorCategory).noquote() << text;
      break;
  }
}

void writeStandardOutput(const QString& text) {
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  std::fflush(stdout);
}

// The fallback is per user and owner-only: never a guessable folder in the shared /tmp.
std::optional<QString> fallbackDirectory() {
  const auto folder = userStateLogsFolder();
  if (!folder || TarvoDataDir::makePrivateFolder(*folder)) return std::nullopt;
  return folder;
}

// The logs name every path a clean or an uninstall took: the user's alone to read.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

LogService::LogService(Clock clock) : clock_(std::move(clock)) {}
LogService::~LogService() = default;

LogService& LogService::instance() {
  static LogService* service = [] {
    auto* created = new LogService();
    Log::setWriter([created](LogLevel level, const QString& tag, const QString& message) {
      created->write(level, tag, message);
    });
    return created;
  }();
  return *service;
}

void LogService::initialize(const std::optional<QString>& logDirectoryPath) {
  if (initialized()) return;
  Log::setLevel(LogLevel::Info);
  givenPath_ = logDirectoryPath;
  std::optional<QString> directory = logDirectoryPath;
  if (!directory) directory = TarvoDataDir::logsDir();
  if (!directory) directory = fallbackDirectory();
  if (!directory) return;
  if (!QDir().mkpath(*directory)) {
    writeDeveloperLog(
        LogLevel::Error,
        QStringLiteral("Failed to initialize file logging: could not create ") + *directory);
    return;
  }
  if (const auto failure = TarvoDataDir::restrictToUser(*directory)) {
    writeDeveloperLog(LogLevel::Warning,
                      QStringLiteral("The log folder stays open to others: ") + *failure);
  }
  removeOldFiles(*directory);
  openFile(*directory);
  if (!initialized()) return;
  write(LogLevel::Info, QStringLiteral("Log"), QStringLiteral("Log service initialized"));
}

void LogService::openFile(const QString& directory) {
  directory_ = directory;
  auto file = std::make_unique<QFile>(directory + QLatin1Char('/') + logFileName(clock_().date()));
  if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
    writeDeveloperLog(LogLevel::Error,
                      QStringLiteral("Failed to initialize file logging: ") + file->errorString());
    file_.reset();
    return;
  }
  file->setPermissions(kOwnerOnly);
  file_ = std::move(file);
}

void LogService::setLevel(LogLevel level) { Log::setLevel(level); }

void LogService::dispose() {
  if (file_) file_->close();
  file_.reset();
}

std::optional<QString> LogService::logDirectoryPath() const {
  if (givenPath_) return givenPath_;
  return TarvoDataDir::logsDir();
}

QString LogService::currentFilePath() const { return file_ ? file_->fileName() : QString(); }

void LogService::write(LogLevel level, const QString& tag, const QString& message) {
  if (level < Log::level()) return;
  const QString clean = escapeControlCharacters(redactPersonalData(message));
  writeStandardOutput(QLatin1Char('[') + paddedLevelWord(level) + QStringLiteral("] ") +
                      tagPart(tag) + clean);
  writeDeveloperLog(level, tagPart(tag) + clean);
  if (!file_) return;
  file_->write(logFileLine(clock_(), level, tag, clean).toUtf8());
  file_->flush();
  rotateIfLarge();
}

// Past the size limit the file of the current day is opened again: on the starting day
// that is the same file, after midnight it moves writing to the new day's file.
void LogService::rotateIfLarge() {
  if (file_->size() <= kRotationBytes) return;
  file_->close();
  file_.reset();
  openFile(directory_);
}

void LogService::removeOldFiles(const QString& directory) {
  QStringList paths;
  const auto entries = QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries) {
    if (entry.filePath().endsWith(QStringLiteral(".log"))) paths.append(entry.filePath());
  }
  std::sort(paths.begin(), paths.end(), std::greater<>());
  // The files kept, earlier days' included, become the user's alone as today's is.
  for (qsizetype index = 0; index < std::min<qsizetype>(paths.size(), kFilesKept); ++index) {
    QFile::setPermissions(paths[index], kOwnerOnly);
  }
  for (qsizetype index = kFilesKept; index < paths.size(); ++index) {
    if (!QFile::remove(paths[index])) return;
  }
}

}  // namespace zt::app
