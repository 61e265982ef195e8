#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace zt::app {
class PreferenceStore;
}

namespace zt::app::records {

enum class HealthCategory { cleaner, security, network, performance };
enum class HealthStatus { healthy, warning, critical, unknown };

QString healthCategoryName(HealthCategory category);
QString healthStatusName(HealthStatus status);

struct HealthSubScore {
  HealthCategory category = HealthCategory::cleaner;
  HealthStatus status = HealthStatus::unknown;
  double metricValue = 0;
  bool operator==(const HealthSubScore&) const = default;
};

struct HealthScoreState {
  int score = 0;
  QList<HealthSubScore> subScores;
  bool operator==(const HealthScoreState&) const = default;
};

// The four categories, each unknown with metric 0.
QList<HealthSubScore> defaultSubScores();
QString encodeSubScores(const QList<HealthSubScore>& subScores);
// The stored list completed with the categories it lacks; the defaults when absent or
// unreadable.
QList<HealthSubScore> decodeSubScores(const std::optional<QString>& stored);

// The last health score the dashboard computed, kept in the preference store: the score and
// its time (milliseconds since the epoch) as whole numbers, the sub-scores as JSON text.
class HealthScoreNotifier : public QObject {
  Q_OBJECT
 public:
  static inline const QString kScoreKey = QStringLiteral("health_score");
  static inline const QString kUpdatedKey = QStringLiteral("health_score_last_updated");
  static inline const QString kSubScoresKey = QStringLiteral("health_sub_scores");
  using Clock = std::function<QDateTime()>;

  explicit HealthScoreNotifier(PreferenceStore& store, Clock clock = {}, QObject* parent = nullptr);

  const HealthScoreState& state() const { return state_; }
  void updateScore(int score, const QList<HealthSubScore>& subScores);

 signals:
  void stateChanged();

 private:
  PreferenceStore& store_;
  Clock clock_;
  HealthScoreState state_;
};

}  // namespace zt::app::records
