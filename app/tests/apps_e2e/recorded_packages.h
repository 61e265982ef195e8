#pragma once

// A packaged application of the test's own, so that no test reads the machine's packages: its
// launcher in a data folder that XDG_DATA_DIRS names, its program, and a dpkg-query, alone on
// PATH, that answers from what dpkg records for such a package; the machine's own flatpak and
// snap are never asked. The package was built by hand and has no Installed-Size, so its size is
// what its files hold. Every other file the scan asks about is owned by no package.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zt::app::apps::testing {

class RecordedPackages {
 public:
  static constexpr qint64 kProgramBytes = 5000;
  static constexpr qint64 kDataBytes = 1200;

  RecordedPackages() {
    const QString root = QDir(dir_.path()).canonicalPath();
    entry = root + "/share/applications/fixture-sketchpad.desktop";
    program = root + "/usr/bin/fixture-sketchpad";
    data = root + "/usr/share/fixture-sketchpad/brushes.dat";
    write(program, QByteArray(kProgramBytes, 'p'), true);
    write(data, QByteArray(kDataBytes, 'd'));
    write(entry, "[Desktop Entry]\nType=Application\nName=Fixture Sketchpad\nExec=" +
                     QFile::encodeName(program) + " %F\n");
    write(root + "/bin/dpkg-query", dpkgQuery(root), true);
    qputenv("PATH", QFile::encodeName(root + "/bin"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/share"));
  }
  ~RecordedPackages() {
    qputenv("PATH", path_);
    qputenv("XDG_DATA_DIRS", dataDirs_);
  }

  QString entry;
  QString program;
  QString data;

 private:
  static void write(const QString& path, const QByteArray& bytes, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }

  // dpkg-query's answers to -S (owners), -W (details) and -L (files) for the package.
  QByteArray dpkgQuery(const QString& root) const {
    QByteArray script = R"(#!/bin/sh
case "$1" in
-S) shift; status=0
    for path in "$@"; do
      if [ "$path" = '@ENTRY@' ] || [ "$path" = '@PROGRAM@' ]; then
        echo "fixture-sketchpad: $path"
      else
        echo "dpkg-query: no path found matching pattern $path" >&2; status=1
      fi
    done
    exit $status ;;
-W) printf 'fixture-sketchpad\t1.4-1\tAnn Example <ann@example.org>\t\n' ;;
-L) printf '/.\n%s\n%s\n%s\n%s\n' '@ROOT@/usr' '@PROGRAM@' '@DATA@' '@ENTRY@' ;;
*) exit 2 ;;
esac
)";
    script.replace("@ENTRY@", QFile::encodeName(entry));
    script.replace("@PROGRAM@", QFile::encodeName(program));
    script.replace("@DATA@", QFile::encodeName(data));
    script.replace("@ROOT@", QFile::encodeName(root));
    return script;
  }

  QTemporaryDir dir_;
  QByteArray path_ = qgetenv("PATH");
  QByteArray dataDirs_ = qgetenv("XDG_DATA_DIRS");
};

}  // namespace zt::app::apps::testing
