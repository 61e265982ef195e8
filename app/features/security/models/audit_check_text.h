#pragma once

#include <QString>
#include <QStringList>

#include "zt_bridge/app_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// A check's texts in the catalogue's language, by its id and value code; the English texts
// the record carries stand in for ids, codes and argument lists the catalogue does not know.
QString auditCheckName(const AppLocalizations& l, const QString& id, const QString& fallback);
QString auditCheckDescription(const AppLocalizations& l, const QString& id,
                              const QString& fallback);
QString auditValueText(const AppLocalizations& l, const QStringList& args, const QString& code,
                       const QString& fallback);
// "Critical", "Important", else "Advisory".
QString auditSeverityLabel(const AppLocalizations& l, int severity);

// The three texts of a record that screens show.
QString nameText(const AppLocalizations& l, const AuditCheckData& check);
QString descriptionText(const AppLocalizations& l, const AuditCheckData& check);
QString valueText(const AppLocalizations& l, const AuditCheckData& check);

}  // namespace zt::app::security
