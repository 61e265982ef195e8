// Registering a copy that is not installed as the user's handler of zelmortarvo: links.

#include "core/deep_link/url_scheme_registrar.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace zt::app::deep_link {
namespace {

const QString kEntry = "x-scheme-handler/zelmortarvo=zelmor_tarvo.zelmor_tarvo.desktop";
const QString kProgram = "/opt/zt/zelmor-tarvo";
const QString kDesktopId = "com.zelmortarvo.ZelmorTarvo";

QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeText(const QString& path, const QString& text) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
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

TEST(MimeApps, TheDefaultsAreReadFromTheirGroupOnly) {
  const QString mime = UrlSchemeRegistrar::kMimeType;
  EXPECT_EQ(defaultHandlersIn("[Default Applications]\n" + mime + "=a.desktop;b.desktop;\n", mime),
            (QStringList{"a.desktop", "b.desktop"}));
  EXPECT_EQ(defaultHandlersIn("[Added Associations]\n" + mime + "=a.desktop;\n", mime),
            QStringList());
  EXPECT_EQ(defaultHandlersIn("[Default Applications]\ntext/html=a.desktop\n", mime),
            QStringList());
}

// A home, the system's data and configuration folders, and the registrar of a copy at
// kProgram that sees only them.
struct Desktop {
  QTemporaryDir root;
  QProcessEnvironment environment;

  Desktop() {
    environment.insert("HOME", root.filePath("home"));
    environment.insert("XDG_DATA_DIRS", root.filePath("usr/share"));
    environment.insert("XDG_CONFIG_DIRS", root.filePath("etc/xdg"));
  }
  UrlSchemeRegistrar registrar(const QString& program = kProgram) const {
    return UrlSchemeRegistrar(TarvoPlatform::linux, environment, program, kDesktopId);
  }
  QString hiddenEntry() const {
    return root.filePath("home/.local/share/applications/zelmor_tarvo.zelmor_tarvo.desktop");
  }
  QString userMimeApps() const { return root.filePath("home/.config/mimeapps.list"); }
  QString systemApplications() const { return root.filePath("usr/share/applications"); }
  void installEntry(const QString& id, const QString& extra) const {
    writeText(QDir(systemApplications()).filePath(id),
              "[Desktop Entry]\nType=Application\nName=Other\nExec=other %u\n" + extra);
  }
};

TEST(UrlSchemeRegistrar, OnLinuxTheEntryAndTheDefaultLandInTheUsersFolders) {
  Desktop desktop;
  const UrlSchemeRegistrar registrar = desktop.registrar();
  EXPECT_EQ(registrar.applicationsFolder(),
            desktop.root.filePath("home/.local/share/applications"));
  EXPECT_EQ(registrar.mimeAppsFile(), desktop.userMimeApps());
  ASSERT_TRUE(registrar.registerScheme());
  const QString entry = readText(desktop.hiddenEntry());
  EXPECT_TRUE(entry.contains("\nExec=/opt/zt/zelmor-tarvo %u\n")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nIcon=com.zelmortarvo.ZelmorTarvo\n")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nNoDisplay=true\n")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nMimeType=x-scheme-handler/zelmortarvo;\n")) << entry.toStdString();
  EXPECT_EQ(readText(desktop.userMimeApps()), "[Default Applications]\n" + kEntry + "\n");
  EXPECT_EQ(registrar.defaultHandler(), QString("zelmor_tarvo.zelmor_tarvo.desktop"));

  // The XDG variables win over the home folder.
  Desktop moved;
  moved.environment.insert("XDG_DATA_HOME", moved.root.filePath("data"));
  moved.environment.insert("XDG_CONFIG_HOME", moved.root.filePath("config"));
  ASSERT_TRUE(moved.registrar().registerScheme());
  EXPECT_TRUE(QFileInfo::exists(
      moved.root.filePath("data/applications/zelmor_tarvo.zelmor_tarvo.desktop")));
  EXPECT_TRUE(QFileInfo::exists(moved.root.filePath("config/mimeapps.list")));
}

// Where another handler is there, nothing is written into the home: an installed copy finds
// its own entry, and a build tree leaves the user's handler alone.
TEST(UrlSchemeRegistrar, NothingIsWrittenWhereTheUserHasAnotherHandler) {
  const QString mime = UrlSchemeRegistrar::kMimeType;
  struct Case {
    const char* what;
    std::function<void(const Desktop&)> arrange;
  };
  const Case cases[] = {
      {"this program's installed entry declares the scheme",
       [&](const Desktop& d) {
         d.installEntry("com.zelmortarvo.ZelmorTarvo.desktop",
                        "MimeType=text/plain;" + mime + ";\n");
       }},
      {"another program's entry declares it",
       [&](const Desktop& d) { d.installEntry("other.desktop", "MimeType=" + mime + ";\n"); }},
      {"in a sub-folder of the applications",
       [&](const Desktop& d) {
         d.installEntry("vendor/tarvo.desktop", "MimeType=" + mime + ";\n");
       }},
      {"the user chose another program",
       [&](const Desktop& d) {
         d.installEntry("other.desktop", "");
         writeText(d.userMimeApps(), "[Default Applications]\n" + mime + "=other.desktop\n");
       }},
      {"the system's defaults name another program",
       [&](const Desktop& d) {
         d.installEntry("other.desktop", "");
         writeText(d.root.filePath("etc/xdg/mimeapps.list"),
                   "[Default Applications]\n" + mime + "=other.desktop;\n");
       }},
      {"the desktop's own defaults name another program",
       [&](const Desktop& d) {
         d.installEntry("other.desktop", "");
         writeText(d.root.filePath("home/.config/kde-mimeapps.list"),
                   "[Default Applications]\n" + mime + "=other.desktop;\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desktop desktop;
    desktop.environment.insert("XDG_CURRENT_DESKTOP", "KDE");
    c.arrange(desktop);
    const QString mimeAppsBefore = readText(desktop.userMimeApps());
    EXPECT_TRUE(desktop.registrar().registerScheme());
    EXPECT_FALSE(QFileInfo::exists(desktop.hiddenEntry()));
    EXPECT_EQ(readText(desktop.userMimeApps()), mimeAppsBefore);
  }
}

TEST(UrlSchemeRegistrar, WhatDoesNotHandleTheSchemeLeavesTheRegistrationToThisCopy) {
  const QString mime = UrlSchemeRegistrar::kMimeType;
  struct Case {
    const char* what;
    std::function<void(const Desktop&)> arrange;
  };
  const Case cases[] = {
      {"an entry hidden by its Hidden key",
       [&](const Desktop& d) {
         d.installEntry("gone.desktop", "Hidden=true\nMimeType=" + mime + ";\n");
       }},
      {"an entry of other types",
       [&](const Desktop& d) { d.installEntry("other.desktop", "MimeType=text/plain;\n"); }},
      {"a default naming an entry that is not installed",
       [&](const Desktop& d) {
         writeText(d.userMimeApps(), "[Default Applications]\n" + mime + "=removed.desktop\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desktop desktop;
    c.arrange(desktop);
    EXPECT_TRUE(desktop.registrar().registerScheme());
    EXPECT_TRUE(QFileInfo::exists(desktop.hiddenEntry()));
    EXPECT_TRUE(readText(desktop.userMimeApps()).contains(kEntry));
  }
}

// A second start writes nothing; a copy started from elsewhere takes the entry over, unless an
// installed entry has come since.
TEST(UrlSchemeRegistrar, TheRegistrationIsWrittenOnlyWhenItChanged) {
  Desktop desktop;
  ASSERT_TRUE(desktop.registrar().registerScheme());
  const QDateTime old = QDateTime::currentDateTime().addDays(-1);
  for (const QString& path : {desktop.hiddenEntry(), desktop.userMimeApps()}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(desktop.registrar().registerScheme());
  EXPECT_EQ(QFileInfo(desktop.hiddenEntry()).lastModified(), old);
  EXPECT_EQ(QFileInfo(desktop.userMimeApps()).lastModified(), old);

  ASSERT_TRUE(desktop.registrar("/home/me/zt/build/bin/zelmor-tarvo").registerScheme());
  EXPECT_TRUE(
      readText(desktop.hiddenEntry()).contains("Exec=/home/me/zt/build/bin/zelmor-tarvo %u"));
  EXPECT_EQ(QFileInfo(desktop.userMimeApps()).lastModified(), old);

  desktop.installEntry("com.zelmortarvo.ZelmorTarvo.desktop",
                       "MimeType=" + UrlSchemeRegistrar::kMimeType + ";\n");
  ASSERT_TRUE(desktop.registrar().registerScheme());
  EXPECT_TRUE(
      readText(desktop.hiddenEntry()).contains("Exec=/home/me/zt/build/bin/zelmor-tarvo %u"));
}

TEST(UrlSchemeRegistrar, WithoutAHomeOrOnAnotherSystemNothingIsWritten) {
  QTemporaryDir home;
  QProcessEnvironment environment;
  environment.insert("HOME", home.path());
  EXPECT_TRUE(UrlSchemeRegistrar(TarvoPlatform::macOS, environment, kProgram).registerScheme());
  EXPECT_FALSE(QFileInfo::exists(home.filePath(".config")));
  EXPECT_FALSE(QFileInfo::exists(home.filePath(".local")));
  EXPECT_FALSE(
      UrlSchemeRegistrar(TarvoPlatform::linux, QProcessEnvironment(), kProgram).registerScheme());
}

}  // namespace
}  // namespace zt::app::deep_link
