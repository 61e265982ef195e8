#include "features/tools/presenters/encryptor_presenter.h"

#include <QPointer>

#include "core/data_folder/migration_files.h"
#include "l10n/localization_scope.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/path_text.h"

namespace zt::app::tools {

EncryptorPresenter::EncryptorPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent), services_(services), notifier_(*services.core, &migration::entryExists) {
  connect(&notifier_, &EncryptorNotifier::stateChanged, this, &EncryptorPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &EncryptorPresenter::changed);
}

EncryptorToolView EncryptorPresenter::view() const {
  return encryptorToolView(notifier_.state(), *LocalizationScope::shared().tr());
}

void EncryptorPresenter::setMode(int mode) {
  notifier_.setMode(mode == 1 ? EncryptorMode::decrypt : EncryptorMode::encrypt);
}

void EncryptorPresenter::pickFile() {
  if (notifier_.state().status == EncryptorStatus::processing) return;
  const AppLocalizations& l10n = *LocalizationScope::shared().tr();
  const QString prompt = notifier_.state().mode == EncryptorMode::encrypt
                             ? l10n.toolEncrypt_pickEncrypt()
                             : l10n.toolEncrypt_pickDecrypt();
  QPointer<EncryptorPresenter> alive(this);
  services_.files().pickFile(prompt, [alive](std::optional<QString> path) {
    if (alive && path && !path->isEmpty()) alive->chooseFile(pathTextOf(*path));
  });
}

void EncryptorPresenter::chooseFile(const QString& path) {
  notifier_.selectFile(path);
  emit outputProposed(notifier_.state().outputPath.value_or(QString()));
}

void EncryptorPresenter::clear() { notifier_.reset(); }

void EncryptorPresenter::setPassword(const QString& password) {
  if (password != notifier_.state().password) notifier_.setPassword(password);
}

void EncryptorPresenter::setOutputPath(const QString& typed) {
  // The field shows the proposed output as a path text; what the user types into it is read
  // the same way.
  const QString path = enteredPathText(typed);
  if (path != notifier_.state().outputPath) notifier_.setOutputPath(path);
}

void EncryptorPresenter::togglePasswordVisibility() { notifier_.togglePasswordVisibility(); }

void EncryptorPresenter::process() { notifier_.process(); }

void EncryptorPresenter::processReplacingInput() { notifier_.processReplacingInput(); }

}  // namespace zt::app::tools
