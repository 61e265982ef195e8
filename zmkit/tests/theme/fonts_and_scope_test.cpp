#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRawFont>
#include <QResource>

#include "theme/zm_fonts.h"
#include "theme/zm_glyph.h"
#include "theme/zm_theme_scope.h"
#include "theme/zm_themes.h"

namespace zt::kit {
namespace {

TEST(Fonts, BundledFacesLoad) {
  EXPECT_TRUE(ZmFonts::ensureLoaded());
  const ZmFonts* fonts = ZmFonts::instance();
  EXPECT_EQ(fonts->display(), QStringLiteral("Space Grotesk"));
  EXPECT_EQ(fonts->body(), QStringLiteral("Atkinson Hyperlegible"));
  EXPECT_EQ(fonts->mono(), QStringLiteral("JetBrains Mono"));
  EXPECT_EQ(fonts->icons(), QStringLiteral("lucide"));
}

// A compressed face would be unpacked into memory instead of being read where it lies.
TEST(Fonts, BundledFacesAreStoredUncompressed) {
  for (const char* file :
       {"SpaceGrotesk-Regular.ttf", "SpaceGrotesk-Medium.ttf", "SpaceGrotesk-SemiBold.ttf",
        "SpaceGrotesk-Bold.ttf", "AtkinsonHyperlegible-Regular.ttf",
        "AtkinsonHyperlegible-Bold.ttf", "JetBrainsMono-Regular.ttf", "JetBrainsMono-Medium.ttf",
        "JetBrainsMono-Bold.ttf", "Lucide.ttf"}) {
    const QResource face(QStringLiteral(":/ZmKit/assets/fonts/") + QLatin1String(file));
    ASSERT_TRUE(face.isValid()) << file;
    EXPECT_EQ(face.compressionAlgorithm(), QResource::NoCompression) << file;
  }
}

TEST(Fonts, IconFontHasTheCodePointsTheInterfaceUses) {
  QRawFont lucide(QStringLiteral(":/ZmKit/assets/fonts/Lucide.ttf"), 16);
  ASSERT_TRUE(lucide.isValid());
  // close, check, copy, search, info, circle-check, triangle alert, octagon alert,
  // arrow-left, chevron-down, layers, folder-code (the highest one used).
  for (char32_t cp : {0xE1B2u, 0xE06Cu, 0xE09Eu, 0xE151u, 0xE0F9u, 0xE226u, 0xE193u, 0xE127u,
                      0xE048u, 0xE06Du, 0xE529u, 0xE5FBu}) {
    EXPECT_TRUE(lucide.supportsCharacter(cp)) << std::hex << static_cast<unsigned>(cp);
  }
  EXPECT_FALSE(lucide.supportsCharacter(U'A'));
}

// A wrong code point behind a name draws an empty box or another icon.
TEST(Fonts, EveryNamedGlyphIsInTheIconFont) {
  QRawFont lucide(QStringLiteral(":/ZmKit/assets/fonts/Lucide.ttf"), 16);
  ASSERT_TRUE(lucide.isValid());
  const QMetaEnum glyphs = QMetaEnum::fromType<ZmGlyph::Value>();
  ASSERT_GT(glyphs.keyCount(), 0);
  for (int i = 0; i < glyphs.keyCount(); ++i) {
    EXPECT_TRUE(lucide.supportsCharacter(static_cast<char32_t>(glyphs.value(i)))) << glyphs.key(i);
  }
}

TEST(Fonts, QmlReadsGlyphsByName) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nimport ZmKit\nItem { property int glyph: ZmGlyph.Check }",
                    QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  EXPECT_EQ(root->property("glyph").toInt(), int(ZmGlyph::Check));
}

TEST(ThemeScope, ChildrenInheritAndFollowChanges) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import ZmKit
    Item {
      property alias inner: innerItem
      Item { id: middle; Item { id: innerItem; property var seen: Zm.theme } }
    })",
                    QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* inner = root->property("inner").value<QQuickItem*>();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->property("seen").value<ZmTheme*>(), ZmThemes::instance()->fallback());

  auto* attached =
      qobject_cast<ZmThemeAttached*>(qmlAttachedPropertiesObject<Zm>(root.get(), true));
  attached->setTheme(ZmThemes::instance()->kitLight());
  EXPECT_EQ(inner->property("seen").value<ZmTheme*>(), ZmThemes::instance()->kitLight());
  attached->resetTheme();
  attached->setTheme(nullptr);
  EXPECT_EQ(inner->property("seen").value<ZmTheme*>(), ZmThemes::instance()->fallback());
}

}  // namespace
}  // namespace zt::kit
