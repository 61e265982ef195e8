#include "services/kit_texts.h"

#include <QQmlEngine>

#include "l10n/kit_text_scope.h"
#include "l10n/zm_kit_localizations.h"

namespace zt::kit {

KitTexts* KitTexts::instance() {
  static KitTexts* texts = [] {
    auto* t = new KitTexts();
    // The kit text table of the language in force; an installed lookup takes precedence.
    zmkit::KitTextScope& scope = zmkit::KitTextScope::shared();
    QObject::connect(&scope, &zmkit::KitTextScope::tableChanged, t, [t] {
      t->rebuild();
      emit t->textsChanged();
    });
    t->rebuild();
    return t;
  }();
  return texts;
}

KitTexts* KitTexts::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

const QStringList& KitTexts::keys() {
  static const QStringList list{QStringLiteral("dialogClose"),
                                QStringLiteral("notificationsCopy"),
                                QStringLiteral("notificationsCopied"),
                                QStringLiteral("notificationsDismiss"),
                                QStringLiteral("updatesManagedBySystemTitle"),
                                QStringLiteral("updatesManagedBySystemMessage"),
                                QStringLiteral("windowMinimize"),
                                QStringLiteral("windowMaximize"),
                                QStringLiteral("windowRestore"),
                                QStringLiteral("windowClose")};
  return list;
}

// The kit's own English table, the one toasts fall back to outside the kit's scope.
QString KitTexts::english(const QString& key) {
  return zmkit::notificationStrings(nullptr).property(key.toLatin1().constData()).toString();
}

void KitTexts::install(Lookup lookup) {
  m_lookup = std::move(lookup);
  rebuild();
  emit textsChanged();
}

QString KitTexts::text(const QString& key) const {
  if (m_lookup) {
    if (std::optional<QString> found = m_lookup(key); found && !found->isEmpty()) return *found;
  }
  if (const QObject* table = zmkit::KitTextScope::shared().table()) {
    const QString fromTable = table->property(key.toLatin1().constData()).toString();
    if (!fromTable.isEmpty()) return fromTable;
  }
  return english(key);
}

void KitTexts::rebuild() {
  m_texts.clear();
  for (const QString& key : keys()) m_texts.insert(key, text(key));
}

}  // namespace zt::kit
