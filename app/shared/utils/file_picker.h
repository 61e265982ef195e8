#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;

namespace zt::app {

// The native choosers for a file, a folder or several files. Each takes the prompt (already
// in the user's language) and answers once: a path, or nothing when cancelled.
class FileChooser {
 public:
  using PathAnswer = std::function<void(std::optional<QString>)>;
  using PathsAnswer = std::function<void(QStringList)>;
  virtual ~FileChooser() = default;
  virtual void pickFile(const QString& prompt, PathAnswer answer) = 0;
  virtual void pickFolder(const QString& prompt, PathAnswer answer) = 0;
  // A folder chooser that opens in `initialDirectory`; choosers that cannot start elsewhere
  // open where they always do.
  virtual void pickFolderIn(const QString& prompt, const QString& initialDirectory,
                            PathAnswer answer) {
    (void)initialDirectory;
    pickFolder(prompt, std::move(answer));
  }
  virtual void pickFiles(const QString& prompt, PathsAnswer answer) = 0;
  // Where to save a new file, suggesting `defaultName`; an existing file chosen there is
  // replaced (the chooser asks first where the desktop does).
  virtual void pickSaveFile(const QString& prompt, const QString& defaultName,
                            PathAnswer answer) = 0;
  // An existing file whose name ends in ".<extension>", the filter named by `typeLabel`.
  virtual void pickFileOfType(const QString& prompt, const QString& typeLabel,
                              const QString& extension, PathAnswer answer) = 0;

  // The process-wide chooser: the desktop's through its portal where one runs, else Qt's
  // dialogs (unless replaced, e.g. by a test fake).
  static FileChooser& current();
  static void install(std::unique_ptr<FileChooser> chooser);
};

// Qt's file dialogs, opened window-modal and answered asynchronously.
class DialogFileChooser : public FileChooser {
 public:
  void pickFile(const QString& prompt, PathAnswer answer) override;
  void pickFolder(const QString& prompt, PathAnswer answer) override;
  void pickFolderIn(const QString& prompt, const QString& initialDirectory,
                    PathAnswer answer) override;
  void pickFiles(const QString& prompt, PathsAnswer answer) override;
  void pickSaveFile(const QString& prompt, const QString& defaultName, PathAnswer answer) override;
  void pickFileOfType(const QString& prompt, const QString& typeLabel, const QString& extension,
                      PathAnswer answer) override;
};

namespace file_picker {
// Qt's dialog in its detail view shows every column whole: Size, Type and Date as wide as
// what they hold in the language in force (Qt sizes them for short English texts), the name
// in the room that is left.
void showWholeColumns(QFileDialog& dialog);
// A chosen folder without its trailing '/', except the root folder itself.
QString normalizeFolder(const QString& path);
// Trims and drops empty entries.
QStringList cleanPaths(const QStringList& paths);

// macOS: the script runner's side of the choosers.
QString appleScriptString(const QString& text);
QString fileScript(const QString& prompt);
QString folderScript(const QString& prompt);
QString filesScript(const QString& prompt);
QString saveFileScript(const QString& prompt, const QString& defaultName);
QString fileOfTypesScript(const QString& prompt, const QStringList& extensions);
// Reading the runner's answer (only called for exit code 0).
std::optional<QString> parseFileAnswer(const QString& output);
std::optional<QString> parseFolderAnswer(const QString& output);
QStringList parseFilesAnswer(const QString& output);
}  // namespace file_picker

}  // namespace zt::app
