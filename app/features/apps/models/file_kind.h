#pragma once

#include <QString>

namespace zt::app::apps {

// The glyph of an item of an application's folder: folders, settings files, translations,
// images, libraries, interface files, asset catalogues, anything else.
int fileKindGlyph(const QString& name, bool isFolder);

}  // namespace zt::app::apps
