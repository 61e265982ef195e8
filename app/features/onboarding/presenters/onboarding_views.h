#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "features/onboarding/state/onboarding_notifier.h"

namespace zt::app {
class AppLocalizations;
namespace login_item {
enum class LoginItemState;
}
}  // namespace zt::app

namespace zt::app::onboarding {

// A step of the rail: its label and whether it lies behind, at or ahead of the current one.
struct RailStep {
  Q_GADGET
  QML_VALUE_TYPE(railStep)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool done MEMBER done)
  Q_PROPERTY(bool current MEMBER current)

 public:
  QString label;
  bool done = false;
  bool current = false;
  bool operator==(const RailStep&) const = default;
};

// A glyph with a line of text, or with a title and a description; `key` names what it
// opens or switches, `on` is a switch's value and `actionable` whether it has a button.
struct OnboardingItem {
  Q_GADGET
  QML_VALUE_TYPE(onboardingItem)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(bool on MEMBER on)
  Q_PROPERTY(bool actionable MEMBER actionable)
  Q_PROPERTY(QString semantics MEMBER semantics)

 public:
  QString key;
  int glyph = 0;
  QString title;
  QString description;
  bool on = false;
  bool actionable = false;
  QString semantics;
  bool operator==(const OnboardingItem&) const = default;
};

// A choice of the language menu.
struct OnboardingChoice {
  Q_GADGET
  QML_VALUE_TYPE(onboardingChoice)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)

 public:
  QString value;
  QString label;
  bool operator==(const OnboardingChoice&) const = default;
};

// The frame around the steps: top bar with the rail, the bottom bar's buttons and counter.
struct OnboardingFrameView {
  Q_GADGET
  QML_VALUE_TYPE(onboardingFrameView)
  Q_PROPERTY(int step MEMBER step)
  Q_PROPERTY(QString productName MEMBER productName)
  Q_PROPERTY(QList<zt::app::onboarding::RailStep> rail MEMBER rail)
  // What assistive technology reads for the rail: the current step.
  Q_PROPERTY(QString railSemantics MEMBER railSemantics)
  Q_PROPERTY(QString skipLabel MEMBER skipLabel)
  Q_PROPERTY(bool skipVisible MEMBER skipVisible)
  Q_PROPERTY(QString backLabel MEMBER backLabel)
  Q_PROPERTY(bool backVisible MEMBER backVisible)
  Q_PROPERTY(QString counter MEMBER counter)
  Q_PROPERTY(QString forwardLabel MEMBER forwardLabel)
  Q_PROPERTY(bool forwardVisible MEMBER forwardVisible)

 public:
  int step = 0;
  QString productName;
  QList<RailStep> rail;
  QString railSemantics;
  QString skipLabel;
  bool skipVisible = true;
  QString backLabel;
  bool backVisible = false;
  QString counter;
  QString forwardLabel;
  bool forwardVisible = true;
};

struct WelcomeView {
  Q_GADGET
  QML_VALUE_TYPE(welcomeView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QString promiseHeading MEMBER promiseHeading)
  Q_PROPERTY(QString promiseLine MEMBER promiseLine)
  Q_PROPERTY(QList<zt::app::onboarding::OnboardingItem> promises MEMBER promises)
  Q_PROPERTY(QString languageLabel MEMBER languageLabel)
  Q_PROPERTY(QList<zt::app::onboarding::OnboardingChoice> languages MEMBER languages)
  Q_PROPERTY(QString chosenLanguage MEMBER chosenLanguage)
  Q_PROPERTY(QString startLabel MEMBER startLabel)

 public:
  QString title, subtitle, promiseHeading, promiseLine;
  QList<OnboardingItem> promises;
  QString languageLabel;
  QList<OnboardingChoice> languages;
  QString chosenLanguage;
  QString startLabel;
};

struct PermissionsView {
  Q_GADGET
  QML_VALUE_TYPE(permissionsView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  // The tiles; a tile with a button opens its privacy pane (`key` names the permission).
  Q_PROPERTY(QList<zt::app::onboarding::OnboardingItem> tiles MEMBER tiles)
  Q_PROPERTY(QString openSettingsLabel MEMBER openSettingsLabel)
  // Only where the system has privacy panes.
  Q_PROPERTY(bool openSettingsVisible MEMBER openSettingsVisible)
  Q_PROPERTY(QString skipLabel MEMBER skipLabel)

 public:
  QString title, subtitle;
  QList<OnboardingItem> tiles;
  QString openSettingsLabel;
  bool openSettingsVisible = false;
  QString skipLabel;
};

struct AppearanceView {
  Q_GADGET
  QML_VALUE_TYPE(appearanceView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  // The three theme options: `key` is the mode, `on` whether it is the one in force.
  Q_PROPERTY(QList<zt::app::onboarding::OnboardingItem> options MEMBER options)
  Q_PROPERTY(QString nextLabel MEMBER nextLabel)

 public:
  QString title, subtitle;
  QList<OnboardingItem> options;
  QString nextLabel;
};

struct PreferencesView {
  Q_GADGET
  QML_VALUE_TYPE(preferencesView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QList<zt::app::onboarding::OnboardingItem> toggles MEMBER toggles)
  Q_PROPERTY(QString nextLabel MEMBER nextLabel)

 public:
  QString title, subtitle;
  QList<OnboardingItem> toggles;
  QString nextLabel;
};

struct ReadyView {
  Q_GADGET
  QML_VALUE_TYPE(readyView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QString firstScanLabel MEMBER firstScanLabel)
  Q_PROPERTY(QString dashboardLabel MEMBER dashboardLabel)

 public:
  QString title, subtitle, firstScanLabel, dashboardLabel;
};

OnboardingFrameView onboardingFrameView(const OnboardingState& state, const AppLocalizations& l10n);
// `languageCode` is the chosen language, empty when the system's is followed.
WelcomeView welcomeView(const QString& languageCode, const AppLocalizations& l10n);
PermissionsView permissionsView(const QString& platform, const AppLocalizations& l10n);
AppearanceView appearanceView(const QString& themeMode, const AppLocalizations& l10n);
PreferencesView preferencesView(const OnboardingState& state,
                                const std::optional<login_item::LoginItemState>& loginItem,
                                const QString& platform, const AppLocalizations& l10n);
ReadyView readyView(const AppLocalizations& l10n);

}  // namespace zt::app::onboarding
