#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/settings/models/settings_section.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::settings {

// A row of the section list.
struct SettingsSectionItem {
  Q_GADGET
  QML_VALUE_TYPE(settingsSectionItem)
  // The section (a SettingsSection) that choosing the row shows.
  Q_PROPERTY(int value MEMBER value)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(bool selected MEMBER selected)

 public:
  int value = 0;
  QString key;
  QString label;
  int glyph = 0;
  bool selected = false;
  bool operator==(const SettingsSectionItem&) const = default;
};

// A question asked before a change that cannot be undone.
struct SettingsConfirmView {
  Q_GADGET
  QML_VALUE_TYPE(settingsConfirmView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString message MEMBER message)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QString confirmLabel MEMBER confirmLabel)

 public:
  QString title;
  QString message;
  QString cancelLabel;
  QString confirmLabel;
};

// The seven sections in display order, `current` selected.
QList<SettingsSectionItem> sectionItems(SettingsSection current, const AppLocalizations& l10n);
SettingsConfirmView resetConfirmView(const AppLocalizations& l10n);

}  // namespace zt::app::settings
