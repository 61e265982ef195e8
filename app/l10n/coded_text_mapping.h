#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zt::l10n {

// The catalogue text of a coded text from the core: `keyFor` calls the catalogue key of a
// code with the arguments (nullopt when the mapping has no key for it). The core's
// English text stands whenever the code is absent, unknown to `argCounts`, given a
// different number of arguments than the table says, or has no key.
QString renderCodedText(
    const QString& english, const std::optional<QString>& code, const QStringList& args,
    const QHash<QString, int>& argCounts,
    const std::function<std::optional<QString>(const QString& code, const QStringList& args)>&
        keyFor);

}  // namespace zt::l10n
