// The quarantine part of the legacy-data migration: quarantined files and their ".meta"
// records move pair by pair into the data folder's owner-only quarantine.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "core/data_folder/legacy_data_migration.h"
#include "core/data_folder/migration_files.h"
#include "core/data_folder/tarvo_data_dir.h"

namespace zt::app {

using migration::entryExists;
using migration::Failure;
using migration::readBytes;
using migration::sameContent;

namespace {

const QString kMeta = QStringLiteral(".meta");
const QString kStaging = QStringLiteral(".migrating");
const QString kQuarantinePath = QStringLiteral("quarantinePath");

struct Pair {
  std::optional<QString> file;
  std::optional<QString> record;
  QString sortKey() const { return file ? *file : *record; }
};

bool isRecordName(const QString& name) {
  return name.endsWith(kMeta) && name.size() > kMeta.size();
}

std::vector<Pair> pairNames(const QStringList& names) {
  QStringList records;
  for (const QString& name : names) {
    if (isRecordName(name)) records << name;
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const QString& a, const QString& b) { return a.size() > b.size(); });
  const QSet<QString> present(names.begin(), names.end());
  QSet<QString> used;
  std::vector<Pair> pairs;
  for (const QString& record : records) {
    const QString file = record.chopped(kMeta.size());
    if (used.contains(record) || !present.contains(file) || used.contains(file)) continue;
    pairs.push_back({file, record});
    used << file << record;
  }
  for (const QString& name : names) {
    if (used.contains(name)) continue;
    pairs.push_back(isRecordName(name) ? Pair{std::nullopt, name} : Pair{name, std::nullopt});
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const Pair& a, const Pair& b) { return a.sortKey() < b.sortKey(); });
  return pairs;
}

// Strict UTF-8, then JSON; only an object counts.
std::optional<QJsonObject> decodeRecord(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder(bytes);
  if (decoder.hasError()) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  return document.object();
}

bool sameRecord(const QByteArray& bytes, const std::optional<QJsonObject>& decoded,
                const QByteArray& otherBytes) {
  const auto other = decodeRecord(otherBytes);
  if (!decoded || !other) return bytes == otherBytes;
  QSet<QString> names(decoded->keys().begin(), decoded->keys().end());
  const QStringList otherNames = other->keys();
  names.unite(QSet<QString>(otherNames.begin(), otherNames.end()));
  names.remove(kQuarantinePath);
  for (const QString& name : names) {
    if (decoded->value(name) != other->value(name)) return false;
  }
  return true;
}

// Deletes a leftover staging file unless a quarantined file owns that name.
void clearStaging(const QString& staging) {
  if (entryExists(staging + kMeta)) {
    throw Failure(QStringLiteral("a quarantined file already has the staging name: ") + staging);
  }
  if (entryExists(staging) && !QFile::remove(staging)) {
    throw Failure(QStringLiteral("could not delete ") + staging);
  }
}

// The quarantine folder must be owner-only before anything moves into it.
void ensurePrivateFolder(const QString& folder) {
  if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
    throw Failure(QStringLiteral("could not create ") + folder);
  }
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  if (!(QFileInfo(folder).permissions() & others)) return;
  if (const auto error = TarvoDataDir::restrictToUser(folder)) {
    throw Failure(QStringLiteral("the quarantine folder is not private: ") + *error);
  }
}

class PairMove {
 public:
  PairMove(const LegacyDataMigration& migration, const QString& sourceFolder,
           const QString& targetFolder, const Pair& pair, LegacyMigrationReport& report)
      : migration_(migration), target_(targetFolder), pair_(pair), report_(report) {
    if (pair.file) sourceFile_ = sourceFolder + QLatin1Char('/') + *pair.file;
    if (pair.record) sourceRecord_ = sourceFolder + QLatin1Char('/') + *pair.record;
  }

  void run() {
    try {
      move();
    } catch (const Failure& failure) {
      report_.failed << (sourceFile_ ? *sourceFile_ : *sourceRecord_) + QStringLiteral(": ") +
                            failure.text();
      for (const QString& staging : staging_) QFile::remove(staging);
    }
  }

 private:
  void move() {
    const QString name = pair_.file ? *pair_.file : pair_.record->chopped(kMeta.size());
    if (sourceRecord_) {
      recordBytes_ = readBytes(*sourceRecord_);
      decoded_ = decodeRecord(*recordBytes_);
    }
    ensurePrivateFolder(target_);
    const QString targetPath = chooseTarget(name);
    const QString recordPath = targetPath + kMeta;
    std::optional<QString> recordStaging;
    if (recordBytes_ && !entryExists(recordPath))
      recordStaging = stageRecord(recordPath, targetPath);
    if (sourceFile_) moveFile(targetPath);
    if (recordStaging) {
      if (!QFile::rename(*recordStaging, recordPath)) {
        throw Failure(QStringLiteral("could not rename ") + *recordStaging);
      }
      staging_.removeAll(*recordStaging);
      report_.moved << *sourceRecord_ + QStringLiteral(" to ") + recordPath +
                           (decoded_ ? QStringLiteral(" (its path rewritten)")
                                     : QStringLiteral(
                                           " (not a record Tarvo can read, carried as it was)"));
    } else if (recordBytes_) {
      report_.moved << *sourceRecord_ + QStringLiteral(" to ") + recordPath +
                           QStringLiteral(" (an earlier start had written it)");
    }
    if (sourceRecord_ && entryExists(*sourceRecord_)) QFile::remove(*sourceRecord_);
    if (sourceFile_ && entryExists(*sourceFile_)) QFile::remove(*sourceFile_);
  }

  QString chooseTarget(const QString& name) const {
    for (int number = 0; number < 1000; ++number) {
      const QString candidate = number == 0 ? name : name + QStringLiteral(" (%1)").arg(number);
      const QString path = target_ + QLatin1Char('/') + candidate;
      const bool pathExists = entryExists(path);
      const bool metaExists = entryExists(path + kMeta);
      if (!pathExists && !metaExists) return path;
      if (!sourceFile_) {
        if (!metaExists || sameRecord(*recordBytes_, decoded_, readBytes(path + kMeta)))
          return path;
        continue;
      }
      if (pathExists && QFileInfo(path).isFile() && sameContent(*sourceFile_, path)) {
        if (!metaExists || !recordBytes_) return path;
        if (sameRecord(*recordBytes_, decoded_, readBytes(path + kMeta))) return path;
      }
    }
    throw Failure(QStringLiteral("no free name in the quarantine: ") + target_ + QLatin1Char('/') +
                  name);
  }

  QString stageRecord(const QString& recordPath, const QString& targetPath) {
    const QString staging = recordPath + kStaging;
    clearStaging(staging);
    staging_ << staging;
    QByteArray bytes = *recordBytes_;
    if (decoded_) {
      QJsonObject rewritten = *decoded_;
      rewritten.insert(kQuarantinePath, targetPath);
      bytes = QJsonDocument(rewritten).toJson(QJsonDocument::Compact);
    }
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
      throw Failure(file.errorString());
    }
    file.close();
    if (readBytes(staging) != bytes)
      throw Failure(QStringLiteral("the record differs once written: ") + staging);
    return staging;
  }

  void moveFile(const QString& targetPath) {
    if (entryExists(targetPath)) {
      report_.moved << *sourceFile_ + QStringLiteral(" to ") + targetPath +
                           QStringLiteral(" (an earlier start had copied it)");
      return;
    }
    bringFile(targetPath);
    report_.moved << *sourceFile_ + QStringLiteral(" to ") + targetPath;
  }

  void bringFile(const QString& targetPath) {
    QString error;
    if (migration_.rename(*sourceFile_, targetPath, &error)) return;
    const QString staging = targetPath + kStaging;
    clearStaging(staging);
    staging_ << staging;
    QFile source(*sourceFile_);
    if (!source.copy(staging)) throw Failure(source.errorString());
    if (!sameContent(*sourceFile_, staging)) {
      throw Failure(QStringLiteral("the copy differs from the original: ") + staging);
    }
    if (!QFile::rename(staging, targetPath))
      throw Failure(QStringLiteral("could not rename ") + staging);
    staging_.removeAll(staging);
  }

  const LegacyDataMigration& migration_;
  QString target_;
  Pair pair_;
  LegacyMigrationReport& report_;
  std::optional<QString> sourceFile_;
  std::optional<QString> sourceRecord_;
  std::optional<QByteArray> recordBytes_;
  std::optional<QJsonObject> decoded_;
  QStringList staging_;
};

void moveQuarantineFolder(const LegacyDataMigration& migration, const QString& source,
                          const QString& target, LegacyMigrationReport& report) {
  QDir dir(source);
  if (!dir.exists()) return;
  if (!dir.isReadable()) {
    report.failed << source + QStringLiteral(": the folder cannot be listed");
    return;
  }
  QStringList names;
  const auto entries = dir.entryInfoList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink() || !entry.isFile()) {
      report.failed << entry.filePath() +
                           QStringLiteral(": not a quarantined file, left where it is");
    } else {
      names << entry.fileName();
    }
  }
  for (const Pair& pair : pairNames(names)) PairMove(migration, source, target, pair, report).run();
  migration::removeFolderAndLegacyParent(source, report);
}

}  // namespace

LegacyMigrationReport LegacyDataMigration::moveQuarantine() const {
  LegacyMigrationReport report;
  const QString target = dataFolder + QStringLiteral("/quarantine");
  for (const QString& folder : quarantineFolders) {
    if (QDir::cleanPath(folder) == QDir::cleanPath(target)) continue;
    moveQuarantineFolder(*this, folder, target, report);
  }
  return report;
}

}  // namespace zt::app
