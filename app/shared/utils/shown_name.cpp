#include "shared/utils/shown_name.h"

#include "services/shown_name.h"
#include "shared/utils/path_text.h"

namespace zt::app {

QString shownName(const QString& pathText) { return kit::shownName(pathText); }

QString shownName(const QByteArray& bytes) { return kit::shownName(pathText(bytes)); }

QString shownPlainName(const QString& text) { return kit::shownName(pathTextOf(text)); }

QString nameInSentence(const QString& pathText) { return kit::nameInSentence(pathText); }

QString plainNameInSentence(const QString& text) { return kit::nameInSentence(pathTextOf(text)); }

}  // namespace zt::app
