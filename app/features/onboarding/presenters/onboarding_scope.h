#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "features/onboarding/presenters/onboarding_services.h"
#include "features/onboarding/presenters/onboarding_views.h"
#include "features/onboarding/state/onboarding_notifier.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app::onboarding {

// The onboarding page for QML: the frame and the five steps worded in the language in
// force, and what their controls do. The page calls `begin` each time it is shown, so it
// always opens on the first step.
class OnboardingScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Onboarding)
  QML_SINGLETON
  Q_PROPERTY(zt::app::onboarding::OnboardingFrameView frame READ frame NOTIFY changed)
  Q_PROPERTY(zt::app::onboarding::WelcomeView welcome READ welcome NOTIFY changed)
  Q_PROPERTY(zt::app::onboarding::PermissionsView permissions READ permissions NOTIFY changed)
  Q_PROPERTY(zt::app::onboarding::AppearanceView appearance READ appearance NOTIFY changed)
  Q_PROPERTY(zt::app::onboarding::PreferencesView preferences READ preferences NOTIFY changed)
  Q_PROPERTY(zt::app::onboarding::ReadyView ready READ ready NOTIFY changed)

 public:
  explicit OnboardingScope(OnboardingServices services, QObject* parent = nullptr);
  ~OnboardingScope() override;

  static OnboardingScope& shared();
  static void setShared(std::unique_ptr<OnboardingScope> scope);
  static OnboardingScope* create(QQmlEngine* engine, QJSEngine* script);

  OnboardingNotifier& notifier() { return *notifier_; }

  OnboardingFrameView frame() const;
  WelcomeView welcome() const;
  PermissionsView permissions() const;
  AppearanceView appearance() const;
  PreferencesView preferences() const;
  ReadyView ready() const;

  Q_INVOKABLE void begin() { notifier_->begin(); }
  Q_INVOKABLE void next() { notifier_->next(); }
  Q_INVOKABLE void back() { notifier_->back(); }
  Q_INVOKABLE void chooseLanguage(const QString& value) { notifier_->chooseLanguage(value); }
  Q_INVOKABLE void chooseTheme(const QString& mode) { notifier_->chooseTheme(mode); }
  Q_INVOKABLE void toggle(const QString& key, bool on) { notifier_->toggle(key, on); }
  // The privacy pane of a permission tile by its key, and the privacy settings as a whole;
  // a pane that does not open changes nothing.
  Q_INVOKABLE void openPermission(const QString& key);
  Q_INVOKABLE void openSystemSettings();
  // "Skip setup" and "Go to Dashboard" end the flow alike.
  Q_INVOKABLE void finish() { notifier_->finish(); }
  Q_INVOKABLE void finishWithFirstScan() { notifier_->finishWithFirstScan(); }

 signals:
  void changed();

 private:
  OnboardingServices services_;
  std::unique_ptr<OnboardingNotifier> notifier_;
};

}  // namespace zt::app::onboarding
