#pragma once

#include <QString>

#include "app_update/update_labels.h"

namespace zt::app {

// The update screens' texts from the catalogue of a language (a language code), or of the
// language in force. The labels keep their own catalogue, so they stay valid across a
// language change.
kit::UpdateLabels buildTarvoUpdateLabels(const QString& languageCode);
kit::UpdateLabels buildTarvoUpdateLabels();

}  // namespace zt::app
