#pragma once

#include <QObject>
#include <QString>

#include "features/settings/models/settings_section.h"
#include "features/settings/presenters/settings_services.h"
#include "features/settings/state/settings_values.h"

namespace zt::app::settings {

// The settings page's state: the section shown (kept for the run, so coming back shows
// the section last chosen), the values the panels show, read afresh from the preferences
// and the notifiers whenever one of them changes, and what the rows do when used. Every
// row is named by its key ("general.theme"); a key a row does not have does nothing.
class SettingsNotifier : public QObject {
  Q_OBJECT
 public:
  explicit SettingsNotifier(SettingsServices& services, QObject* parent = nullptr);

  SettingsSection section() const { return section_; }
  void setSection(SettingsSection section);
  SettingsValues values() const;

  void toggle(const QString& key, bool on);
  void choose(const QString& key, const QString& value);
  // The scan-range field's text when submitted: stored trimmed, empty meaning automatic; a
  // text that is no address or range is refused with a message and nothing is stored.
  void submitText(const QString& key, const QString& text);
  // The time-out slider's position, stored as whole seconds.
  void slide(const QString& key, double value);
  // A row's button: the sound preview, the mission record's reset, clearing the scan cache.
  void press(const QString& key);

  // Plays the five cues in order, each as a preview, pausing 450 ms after each; a second
  // press starts a second sequence beside the first.
  void previewSounds();

 signals:
  void sectionChanged();
  // A value the panels show may have changed.
  void valuesChanged();

 private:
  void previewFrom(int index);

  SettingsServices& services_;
  SettingsSection section_ = SettingsSection::general;
};

}  // namespace zt::app::settings
