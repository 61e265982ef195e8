#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app_update/update_log.h"

namespace zt::kit {

// Shows a saved installer selected in the file manager. On macOS it runs "open -R" with the
// path as an argument (no shell); elsewhere it asks the desktop's file manager.
class FileRevealer {
 public:
  // Runs a program and answers its exit code, or the reason it could not be started.
  struct RunResult {
    std::optional<int> exitCode;
    QString error;
  };
  using Runner = std::function<RunResult(const QString& program, const QStringList& arguments)>;
  using Reveal = std::function<bool(const QString& path)>;
  using FileExists = std::function<bool(const QString& path)>;

  FileRevealer(QString os, UpdateLog log, Runner runner = {}, Reveal reveal = {},
               FileExists fileExists = {});

  bool showInFolder(const QString& path) const;

 private:
  QString os_;
  UpdateLog log_;
  Runner runner_;
  Reveal reveal_;
  FileExists fileExists_;
};

}  // namespace zt::kit
