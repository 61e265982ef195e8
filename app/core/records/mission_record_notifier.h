#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/records/mission_record.h"

namespace zt::app::records {

class ActivityNotifier;

// Holds the mission record for the whole run and keeps `mission_record.json` in step. A
// missing data folder (no file) keeps the record in memory only. The file is replaced
// whole through a temporary file, so a crash mid-write leaves the previous record; a file
// that cannot be read is moved aside and kept rather than overwritten.
class MissionRecordNotifier : public QObject {
  Q_OBJECT
 public:
  static inline const QString kFileName = QStringLiteral("mission_record.json");
  using Clock = std::function<QDateTime()>;

  MissionRecordNotifier(std::optional<QString> filePath, ActivityNotifier* activity,
                        Clock clock = {}, QObject* parent = nullptr);

  const MissionRecord& state() const { return record_; }

  void recordScan(bool healthy);
  void recordClean(qint64 bytes);
  void recordAudit();
  void setEnabled(bool enabled);
  void reset();

 signals:
  void stateChanged();

 private:
  void count(const std::function<void(MissionRecord&)>& change);
  void save(const MissionRecord& record);
  MissionRecord load();

  std::optional<QString> filePath_;
  ActivityNotifier* activity_;
  Clock clock_;
  MissionRecord record_;
};

// The file inside a data folder; none without one.
std::optional<QString> missionRecordFile(const std::optional<QString>& dataFolder);

}  // namespace zt::app::records
