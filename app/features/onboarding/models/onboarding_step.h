#pragma once

#include <QString>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::onboarding {

// The steps of the first-run flow, in order.
enum class OnboardingStep { welcome, permissions, appearance, preferences, ready };

inline constexpr int kStepCount = 5;

// The step's name on the rail.
QString stepLabel(OnboardingStep step, const AppLocalizations& l10n);
// The step of an index; indexes outside the flow are clamped to it.
OnboardingStep stepAt(int index);

}  // namespace zt::app::onboarding
