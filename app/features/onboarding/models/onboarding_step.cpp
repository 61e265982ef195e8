#include "features/onboarding/models/onboarding_step.h"

#include <algorithm>

#include "l10n/app_localizations.h"

namespace zt::app::onboarding {

QString stepLabel(OnboardingStep step, const AppLocalizations& l10n) {
  switch (step) {
    case OnboardingStep::welcome:
      return l10n.onboarding_stepWelcome();
    case OnboardingStep::permissions:
      return l10n.onboarding_permissionsTitle();
    case OnboardingStep::appearance:
      return l10n.onboarding_appearanceTitle();
    case OnboardingStep::preferences:
      return l10n.onboarding_preferencesTitle();
    case OnboardingStep::ready:
      return l10n.onboarding_stepReady();
  }
  return QString();
}

OnboardingStep stepAt(int index) {
  return static_cast<OnboardingStep>(std::clamp(index, 0, kStepCount - 1));
}

}  // namespace zt::app::onboarding
