#include "l10n/coded_text_mapping.h"

namespace zt::l10n {

QString renderCodedText(
    const QString& english, const std::optional<QString>& code, const QStringList& args,
    const QHash<QString, int>& argCounts,
    const std::function<std::optional<QString>(const QString& code, const QStringList& args)>&
        keyFor) {
  if (!code || code->isEmpty()) return english;
  const auto expected = argCounts.constFind(*code);
  if (expected == argCounts.constEnd() || *expected != args.size()) return english;
  return keyFor(*code, args).value_or(english);
}

}  // namespace zt::l10n
