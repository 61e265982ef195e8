#include "services/zm_text.h"

#include "services/shown_name.h"

namespace zt::kit {

QString ZmText::spoken(const QString& text) { return withoutBreakHints(text); }

}  // namespace zt::kit
