#pragma once

#include <QObject>

#include "features/onboarding/models/onboarding_step.h"
#include "features/onboarding/presenters/onboarding_services.h"

namespace zt::app::onboarding {

// Where the flow stands and the four preference switches of its Preferences step, which
// keep their own values once read (the fifth, start at login, shows the login item).
struct OnboardingState {
  OnboardingStep step = OnboardingStep::welcome;
  bool notifications = true;
  bool soundEffects = false;
  bool deleteToTrash = true;
  bool autoScan = false;
  // Set once onboarding has ended; nothing moves afterwards.
  bool finished = false;
};

// The first-run flow. Every choice is written the moment it is made, so leaving early
// keeps what was chosen; ending the flow marks onboarding done for good (and stores the
// sound switch as it was shown), then goes to the dashboard, with its first smart scan
// when asked.
class OnboardingNotifier : public QObject {
  Q_OBJECT
 public:
  explicit OnboardingNotifier(OnboardingServices& services, QObject* parent = nullptr);

  const OnboardingState& state() const { return state_; }

  // Starts over on the first step, with the switches read from the preferences.
  void begin();
  void next();
  void back();

  void chooseLanguage(const QString& value);  // "system" or a language code
  void chooseTheme(const QString& mode);
  // A switch of the Preferences step by its key: "notifications", "soundEffects",
  // "launchAtLogin", "autoScan", "deleteToTrash".
  void toggle(const QString& key, bool on);

  void finish();
  void finishWithFirstScan();

 signals:
  void stateChanged();

 private:
  void moveTo(int index);
  bool markDone();

  OnboardingServices& services_;
  OnboardingState state_;
};

}  // namespace zt::app::onboarding
