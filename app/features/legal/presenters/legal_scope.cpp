#include "features/legal/presenters/legal_scope.h"

#include <QJSEngine>

#include "core/providers/app_providers.h"
#include "features/legal/presenters/legal_markdown.h"
#include "l10n/localization_scope.h"

namespace zt::app::legal {
namespace {

std::unique_ptr<LegalScope>& sharedSlot() {
  static std::unique_ptr<LegalScope> scope;
  return scope;
}

}  // namespace

LegalScope::LegalScope(LegalServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  LocalizationScope& l10n = LocalizationScope::shared();
  connect(&l10n, &LocalizationScope::explicitLanguageChanged, this, &LegalScope::followLanguage);
  connect(&l10n, &LocalizationScope::systemLanguagesChanged, this, &LegalScope::followLanguage);
}

LegalScope::~LegalScope() = default;

LegalScope& LegalScope::shared() {
  auto& slot = sharedSlot();
  if (!slot) slot = std::make_unique<LegalScope>(LegalServices::fromScope(sharedProviderScope()));
  return *slot;
}

void LegalScope::setShared(std::unique_ptr<LegalScope> scope) { sharedSlot() = std::move(scope); }

LegalScope* LegalScope::create(QQmlEngine*, QJSEngine*) {
  LegalScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

LegalDocumentNotifier& LegalScope::document(LegalDocumentType type) {
  std::unique_ptr<LegalDocumentNotifier>& held = documents_[type];
  if (!held) {
    held = std::make_unique<LegalDocumentNotifier>(type, *services_.assets, services_.language());
  }
  return *held;
}

bool LegalScope::openLink(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  if (!isOpenableLegalLink(url) || !services_.openUrl) return false;
  return services_.openUrl(url);
}

void LegalScope::followLanguage() {
  const QString language = services_.language();
  for (auto& [type, notifier] : documents_) notifier->setLanguage(language);
}

LegalDocumentPresenter::LegalDocumentPresenter(QObject* parent) : QObject(parent) {
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &LegalDocumentPresenter::changed);
  setDocument(legalDocumentName(LegalDocumentType::termsOfService));
}

void LegalDocumentPresenter::setDocument(const QString& name) {
  const LegalDocumentType chosen = legalDocumentNamed(name);
  if (following_ && chosen == type_) return;
  type_ = chosen;
  disconnect(following_);
  following_ = connect(&notifier(), &LegalDocumentNotifier::stateChanged, this,
                       &LegalDocumentPresenter::changed);
  emit changed();
}

LegalDocumentNotifier& LegalDocumentPresenter::notifier() const {
  return LegalScope::shared().document(type_);
}

LegalDocumentView LegalDocumentPresenter::view() const {
  return legalDocumentView(notifier().state(), *LocalizationScope::shared().tr());
}

QString LegalDocumentPresenter::html() const {
  const std::optional<LegalDocument>& document = notifier().state().document;
  if (!document) return QString();
  return legalMarkdownHtml(document->markdown,
                           MarkdownStyle{textColor_, secondaryColor_, linkColor_, borderColor_,
                                         codeSurface_, monoFamily_});
}

}  // namespace zt::app::legal
