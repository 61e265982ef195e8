#include "core/records/health_score.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>

#include "core/log/log.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/typed_preference.h"

namespace zt::app::records {
namespace {

constexpr std::array<HealthCategory, 4> kCategories{
    HealthCategory::cleaner, HealthCategory::security, HealthCategory::network,
    HealthCategory::performance};
constexpr std::array<const char*, 4> kCategoryNames{"cleaner", "security", "network",
                                                    "performance"};
constexpr std::array<const char*, 4> kHealthStatusNames{"healthy", "warning", "critical",
                                                        "unknown"};

template <typename T>
T byName(const std::array<const char*, 4>& names, const QJsonValue& value, T fallback) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (value.isString() && value.toString() == QLatin1StringView(names[i]))
      return static_cast<T>(i);
  }
  return fallback;
}

}  // namespace

QString healthCategoryName(HealthCategory category) {
  return QString::fromLatin1(kCategoryNames[static_cast<std::size_t>(category)]);
}
QString healthStatusName(HealthStatus status) {
  return QString::fromLatin1(kHealthStatusNames[static_cast<std::size_t>(status)]);
}

QList<HealthSubScore> defaultSubScores() {
  QList<HealthSubScore> list;
  for (HealthCategory category : kCategories) list.append({category, HealthStatus::unknown, 0});
  return list;
}

QString encodeSubScores(const QList<HealthSubScore>& subScores) {
  QJsonArray list;
  for (const HealthSubScore& sub : subScores) {
    list.append(QJsonObject{{QStringLiteral("category"), healthCategoryName(sub.category)},
                            {QStringLiteral("status"), healthStatusName(sub.status)},
                            {QStringLiteral("metricValue"), sub.metricValue}});
  }
  return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

QList<HealthSubScore> decodeSubScores(const std::optional<QString>& stored) {
  if (!stored) return defaultSubScores();
  const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
  if (!document.isArray()) return defaultSubScores();
  QList<HealthSubScore> list;
  for (const QJsonValue& element : document.array()) {
    if (!element.isObject()) return defaultSubScores();
    const QJsonObject object = element.toObject();
    list.append(
        {byName(kCategoryNames, object.value(QStringLiteral("category")), HealthCategory::cleaner),
         byName(kHealthStatusNames, object.value(QStringLiteral("status")), HealthStatus::unknown),
         object.value(QStringLiteral("metricValue")).toDouble(0)});
  }
  for (HealthCategory category : kCategories) {
    const bool carried = std::any_of(list.cbegin(), list.cend(), [&](const HealthSubScore& sub) {
      return sub.category == category;
    });
    if (!carried) list.append({category, HealthStatus::unknown, 0});
  }
  return list;
}

namespace {

int storedScore(const PreferenceStore& store) {
  const QVariant stored = store.value(HealthScoreNotifier::kScoreKey);
  if (!stored.isValid()) return 0;
  if (auto score = intFromStored(stored)) return *score;
  Log::warning(QStringLiteral("The stored health score is not a whole number; using 0"),
               QStringLiteral("Records"));
  return 0;
}

}  // namespace

HealthScoreNotifier::HealthScoreNotifier(PreferenceStore& store, Clock clock, QObject* parent)
    : QObject(parent),
      store_(store),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }) {
  state_.score = storedScore(store_);
  state_.subScores = decodeSubScores(stringFromStored(store_.value(kSubScoresKey)));
}

void HealthScoreNotifier::updateScore(int score, const QList<HealthSubScore>& subScores) {
  store_.setValue(kScoreKey, score);
  store_.setValue(kUpdatedKey, clock_().toMSecsSinceEpoch());
  store_.setValue(kSubScoresKey, encodeSubScores(subScores));
  state_ = {score, subScores};
  emit stateChanged();
}

}  // namespace zt::app::records
