#include "features/apps/models/file_kind.h"

#include <QStringList>

#include "theme/zm_glyph.h"

namespace zt::app::apps {

int fileKindGlyph(const QString& name, bool isFolder) {
  if (isFolder) return kit::ZmGlyph::Folder;
  const QString extension = name.section(u'.', -1).toLower();
  if (extension == u"plist") return kit::ZmGlyph::SlidersHorizontal;
  if (QStringList{"strings", "lproj"}.contains(extension)) return kit::ZmGlyph::Languages;
  if (QStringList{"icns", "png", "jpg", "jpeg", "tiff", "pdf"}.contains(extension)) {
    return kit::ZmGlyph::Image;
  }
  if (QStringList{"dylib", "so", "framework"}.contains(extension)) return kit::ZmGlyph::Package;
  if (QStringList{"nib", "storyboard", "xib"}.contains(extension)) return kit::ZmGlyph::AppWindow;
  if (extension == u"car") return kit::ZmGlyph::Archive;
  return kit::ZmGlyph::File;
}

}  // namespace zt::app::apps
