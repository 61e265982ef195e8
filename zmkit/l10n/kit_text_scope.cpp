#include "l10n/kit_text_scope.h"

#include <QQmlEngine>

namespace zt::zmkit {

const ZmKitLocalizationsDelegate KitTextScope::delegate_;

KitTextScope::KitTextScope() : table_(delegate_.load(QStringLiteral("en"))) {}

KitTextScope::~KitTextScope() = default;

KitTextScope& KitTextScope::shared() {
  static KitTextScope* scope = new KitTextScope;  // lives as long as the process
  return *scope;
}

KitTextScope* KitTextScope::create(QQmlEngine*, QJSEngine*) {
  KitTextScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

void KitTextScope::setLocale(const QString& locale) {
  if (!delegate_.isSupported(locale)) return;
  auto next = delegate_.load(locale);
  if (next->localeName() == table_->localeName()) return;
  // Bindings may still hold the old table until they re-evaluate: let the event loop drop it.
  table_.release()->deleteLater();
  table_ = std::move(next);
  emit tableChanged();
}

}  // namespace zt::zmkit
