#include "theme/zm_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QResource>
#include <optional>

namespace zt::kit {

namespace {

constexpr const char* kFontDir = ":/ZmKit/assets/fonts/";

struct Face {
  const char* alias;
  QStringList files;
};

// The faces lie uncompressed in the executable's resources: handed over where they lie, the
// font database and FreeType read them in place. Added by name, each face would be read into
// memory twice, once by the database and once more by FreeType (3 MiB for the icon font).
int addFont(const QString& file) {
  const QByteArray data = QResource(QLatin1String(kFontDir) + file).uncompressedData();
  return data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
}

QString loadFamily(const Face& face, bool* ok) {
  QString family;
  for (const QString& file : face.files) {
    const int id = addFont(file);
    if (id < 0) {
      *ok = false;
      continue;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (family.isEmpty() && !families.isEmpty()) family = families.first();
  }
  if (family.isEmpty()) family = QString::fromLatin1(face.alias);
  if (family != QLatin1String(face.alias)) {
    QFont::insertSubstitution(QString::fromLatin1(face.alias), family);
  }
  return family;
}

struct Loaded {
  QString display, body, mono, icons;
  bool ok = true;
};

// The font database needs a GUI application; before one exists (or in a console-only
// process) the faces answer with their short names and nothing is cached.
const Loaded& loaded() {
  static std::optional<Loaded> fonts;
  if (fonts) return *fonts;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    static const Loaded aliases{QStringLiteral("SpaceGrotesk"),
                                QStringLiteral("AtkinsonHyperlegible"),
                                QStringLiteral("JetBrainsMono"), QStringLiteral("Lucide"), false};
    return aliases;
  }
  fonts = [] {
    Loaded l;
    l.display = loadFamily({"SpaceGrotesk",
                            {"SpaceGrotesk-Regular.ttf", "SpaceGrotesk-Medium.ttf",
                             "SpaceGrotesk-SemiBold.ttf", "SpaceGrotesk-Bold.ttf"}},
                           &l.ok);
    l.body = loadFamily({"AtkinsonHyperlegible",
                         {"AtkinsonHyperlegible-Regular.ttf", "AtkinsonHyperlegible-Bold.ttf"}},
                        &l.ok);
    l.mono = loadFamily(
        {"JetBrainsMono",
         {"JetBrainsMono-Regular.ttf", "JetBrainsMono-Medium.ttf", "JetBrainsMono-Bold.ttf"}},
        &l.ok);
    l.icons = loadFamily({"Lucide", {"Lucide.ttf"}}, &l.ok);
    return l;
  }();
  return *fonts;
}

}  // namespace

ZmFonts::ZmFonts() = default;

QString ZmFonts::display() const { return loaded().display; }
QString ZmFonts::body() const { return loaded().body; }
QString ZmFonts::mono() const { return loaded().mono; }
QString ZmFonts::icons() const { return loaded().icons; }

bool ZmFonts::ensureLoaded() { return loaded().ok; }

ZmFonts* ZmFonts::instance() {
  static ZmFonts* fonts = new ZmFonts();
  return fonts;
}

ZmFonts* ZmFonts::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

QString ZmFonts::glyph(int codePoint) {
  const char32_t cp = static_cast<char32_t>(codePoint);
  return QString::fromUcs4(&cp, 1);
}

}  // namespace zt::kit
