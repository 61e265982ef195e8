#include "features/cleaner/models/project_kind.h"

#include <QHash>

namespace zt::app::cleaner {

QString projectKindLabel(const QString& key) {
  static const QHash<QString, QString> labels{
      {QStringLiteral("rust"), QStringLiteral("Rust")},
      {QStringLiteral("node"), QStringLiteral("Node.js")},
      {QStringLiteral("flutter"), QStringLiteral("Flutter")},
      {QStringLiteral("gradle"), QStringLiteral("Gradle")},
      {QStringLiteral("python"), QStringLiteral("Python")},
      {QStringLiteral("next"), QStringLiteral("Next.js")},
  };
  return labels.value(key, key);
}

}  // namespace zt::app::cleaner
