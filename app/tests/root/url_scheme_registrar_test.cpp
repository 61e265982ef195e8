// Registering this program as the user's handler of zelmortarvo: links.

#include "core/deep_link/url_scheme_registrar.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zt::app::deep_link {
namespace {

const QString kEntry = "x-scheme-handler/zelmortarvo=zelmor_tarvo.zelmor_tarvo.desktop";

QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(MimeApps, TheDefaultIsSetAndEveryOtherLineKept) {
  struct Case {
    const char* name;
    QString before;
    QString after;
  };
  const QList<Case> cases = {
      {"empty file", "", "[Default Applications]\n" + kEntry + "\n"},
      {"no defaults group", "[Added Associations]\ntext/plain=editor.desktop;\n",
       "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n" + kEntry +
           "\n"},
      {"defaults group with others",
       "[Default Applications]\ntext/html=browser.desktop\n\n[Added "
       "Associations]\ntext/plain=editor.desktop;\n",
       "[Default Applications]\ntext/html=browser.desktop\n" + kEntry +
           "\n\n[Added Associations]\ntext/plain=editor.desktop;\n"},
      {"an older handler is replaced",
       "[Default "
       "Applications]\nx-scheme-handler/zelmortarvo=old.desktop\ntext/html=browser.desktop\n",
       "[Default Applications]\n" + kEntry + "\ntext/html=browser.desktop\n"},
      {"the same key in another group is left alone",
       "[Added Associations]\nx-scheme-handler/zelmortarvo=other.desktop;\n[Default "
       "Applications]\n",
       "[Added Associations]\nx-scheme-handler/zelmortarvo=other.desktop;\n[Default "
       "Applications]\n" +
           kEntry + "\n"},
  };
  for (const Case& c : cases) {
    const QString result = withDefaultHandler(c.before, UrlSchemeRegistrar::kMimeType,
                                              "zelmor_tarvo.zelmor_tarvo.desktop");
    EXPECT_EQ(result, c.after) << c.name;
    EXPECT_EQ(withDefaultHandler(result, UrlSchemeRegistrar::kMimeType,
                                 "zelmor_tarvo.zelmor_tarvo.desktop"),
              result)
        << c.name << ": a second run changes nothing";
  }
}

TEST(UrlSchemeRegistrar, OnLinuxTheEntryAndTheDefaultLandInTheUsersFolders) {
  QTemporaryDir home;
  QProcessEnvironment environment;
  environment.insert("HOME", home.path());
  const UrlSchemeRegistrar registrar(TarvoPlatform::linux, environment, "/opt/zt/zelmor-tarvo");
  EXPECT_EQ(registrar.applicationsFolder(), home.filePath(".local/share/applications"));
  EXPECT_EQ(registrar.mimeAppsFile(), home.filePath(".config/mimeapps.list"));
  ASSERT_TRUE(registrar.registerScheme());
  EXPECT_TRUE(readText(home.filePath(".local/share/applications/zelmor_tarvo.zelmor_tarvo.desktop"))
                  .contains("Exec=/opt/zt/zelmor-tarvo %u"));
  EXPECT_EQ(readText(home.filePath(".config/mimeapps.list")),
            "[Default Applications]\n" + kEntry + "\n");

  // The XDG variables win over the home folder.
  environment.insert("XDG_DATA_HOME", home.filePath("data"));
  environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
  ASSERT_TRUE(UrlSchemeRegistrar(TarvoPlatform::linux, environment, "/opt/zt/zelmor-tarvo")
                  .registerScheme());
  EXPECT_TRUE(
      QFileInfo::exists(home.filePath("data/applications/zelmor_tarvo.zelmor_tarvo.desktop")));
  EXPECT_TRUE(QFileInfo::exists(home.filePath("config/mimeapps.list")));
}

TEST(UrlSchemeRegistrar, WithoutAHomeOrOnAnotherSystemNothingIsWritten) {
  QTemporaryDir home;
  QProcessEnvironment environment;
  environment.insert("HOME", home.path());
  EXPECT_TRUE(UrlSchemeRegistrar(TarvoPlatform::macOS, environment, "/opt/zt/zelmor-tarvo")
                  .registerScheme());
  EXPECT_FALSE(QFileInfo::exists(home.filePath(".config")));
  EXPECT_FALSE(QFileInfo::exists(home.filePath(".local")));
  EXPECT_FALSE(
      UrlSchemeRegistrar(TarvoPlatform::linux, QProcessEnvironment(), "/opt/zt/zelmor-tarvo")
          .registerScheme());
}

}  // namespace
}  // namespace zt::app::deep_link
