#include "features/apps/models/app_labels.h"

#include <QRegularExpression>
#include <limits>

#include "l10n/app_localizations.h"
#include "services/shown_name.h"

namespace zt::app::apps {

QString appSourceLabel(quint8 source, const AppLocalizations& l) {
  switch (source) {
    case 0:
      return l.apps_source_appStore();
    case 1:
      return l.apps_source_homebrew();
    case 3:
      return l.apps_source_store();
    case 4:
      return l.apps_source_msix();
    case 5:
      return l.apps_source_package();
    case 6:
      return l.apps_source_snap();
    case 7:
      return l.apps_source_flatpak();
    default:
      return l.apps_source_direct();
  }
}

std::optional<QString> appPublisher(const InstalledAppData& app) {
  const QString own = app.publisher().trimmed();
  if (!own.isEmpty()) return own;
  const QStringList parts = app.bundleId().split(u'.');
  if (parts.size() < 3) return std::nullopt;
  const QString second = parts.at(1);
  if (second.trimmed().isEmpty()) return std::nullopt;
  return second.left(1).toUpper() + second.mid(1);
}

QString initialsOf(const QString& name) {
  static const QRegularExpression separators(QStringLiteral("[\\s_-]+"));
  const QStringList words = name.split(separators, Qt::SkipEmptyParts);
  if (words.size() < 2) return kit::leadingCharacters(name, 2).toUpper();
  return (kit::leadingCharacters(words.at(0), 1) + kit::leadingCharacters(words.at(1), 1))
      .toUpper();
}

qint64 cappedSize(quint64 bytes) { return saturatedToSigned(bytes); }

}  // namespace zt::app::apps
