#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// The description of a junk item or note in the catalogue's language: the catalogue text
// "junkDesc_" + code with the arguments in order, or `fallback` (the English text the
// scanner rendered) when there is no code, the code is unknown or the number of
// arguments differs from what the code takes.
QString junkDescriptionText(const AppLocalizations& l10n, const QStringList& args,
                            const std::optional<QString>& code, const QString& fallback);

struct JunkDescriptionCode {
  QString code;
  int argumentCount;
};

// Every code the cleaner page knows, with the number of arguments it takes.
const std::vector<JunkDescriptionCode>& junkDescriptionCodes();

}  // namespace zt::app::cleaner
