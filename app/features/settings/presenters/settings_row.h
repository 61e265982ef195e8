#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

namespace zt::app::settings {

// One choice of a drop-down or a segmented control: its value as text and its label.
struct SettingsChoice {
  Q_GADGET
  QML_VALUE_TYPE(settingsChoice)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)

 public:
  QString value;
  QString label;
  bool operator==(const SettingsChoice&) const = default;
};

// What a row of a settings panel is.
enum class SettingsRowKind {
  header,      // a section heading
  divider,     // a thin line
  toggle,      // title, description, switch (`on`)
  dropdown,    // title, description, drop-down (`choices`, `chosen`)
  segmented,   // title above a segmented control (`choices`, `chosen`)
  action,      // title, description, outlined button (`buttonLabel`, `destructive`)
  info,        // title, description, a fixed value in monospaced type (`value`)
  textField,   // label, a one-line field (`value`, `hint`, `semantics`)
  slider,      // label, a whole-number slider (`number` in `minimum`…`maximum`, `value`)
  textButton,  // a right-aligned text button with a glyph (`buttonLabel`, `glyph`)
};

// One row of a settings panel, worded in the language in force. `key` names the row
// ("general.theme"); its element key is "settings." followed by it, and the panel's
// actions take it to say which row asked.
struct SettingsRow {
  Q_GADGET
  QML_VALUE_TYPE(settingsRow)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int kind READ kindIndex)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(bool on MEMBER on)
  Q_PROPERTY(QList<zt::app::settings::SettingsChoice> choices MEMBER choices)
  // The value of the chosen choice; empty when the stored value is none of them.
  Q_PROPERTY(QString chosen MEMBER chosen)
  Q_PROPERTY(QString buttonLabel MEMBER buttonLabel)
  Q_PROPERTY(bool destructive MEMBER destructive)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString hint MEMBER hint)
  // What assistive technology reads for the control when its label is not enough.
  Q_PROPERTY(QString semantics MEMBER semantics)
  Q_PROPERTY(int number MEMBER number)
  Q_PROPERTY(int minimum MEMBER minimum)
  Q_PROPERTY(int maximum MEMBER maximum)
  // False for a row shown dimmed that takes no input.
  Q_PROPERTY(bool enabled MEMBER enabled)
  Q_PROPERTY(int indent MEMBER indent)
  Q_PROPERTY(int glyph MEMBER glyph)

 public:
  QString key;
  SettingsRowKind kind = SettingsRowKind::header;
  QString title;
  QString description;
  bool on = false;
  QList<SettingsChoice> choices;
  QString chosen;
  QString buttonLabel;
  bool destructive = false;
  QString value;
  QString hint;
  QString semantics;
  int number = 0;
  int minimum = 0;
  int maximum = 0;
  bool enabled = true;
  int indent = 0;
  int glyph = 0;

  int kindIndex() const { return static_cast<int>(kind); }
  bool operator==(const SettingsRow&) const = default;
};

}  // namespace zt::app::settings
