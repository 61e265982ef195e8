#include "app_update/app_update_exception.h"

namespace zt::kit {

QString AppUpdateException::toString() const {
  return QStringLiteral("AppUpdateException: %1 (code: %2)").arg(message_, code_);
}

AppUpdateException AppUpdateException::cannotSaveIn(const QString& folder) {
  return {
      QStringLiteral("Cannot save in %1").arg(folder), update_codes::folderNotWritable, {folder}};
}

QString describeFailure(const AppUpdateException& failure) {
  static const QString prefix = QStringLiteral("Exception: ");
  const QString& text = failure.message();
  if (failure.code().isEmpty() && text.startsWith(prefix)) return text.mid(prefix.size());
  return text;
}

}  // namespace zt::kit
