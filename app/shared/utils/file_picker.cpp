#include "shared/utils/file_picker.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "shared/utils/portal_file_chooser.h"

namespace zt::app {

namespace {

// Separates the paths of the several-files answer: a line feed, which no chosen path
// contains in practice and which keeps commas and blanks inside names intact.
constexpr char kPathSeparator = '\n';

// Room for the chooser's name, size, type and date columns side by side.
constexpr QSize kChooserSize(800, 500);

// The desktop's chooser where a file-chooser portal runs, Qt's dialogs otherwise (and
// wherever the portal fails).
std::unique_ptr<FileChooser> desktopChooser() {
  auto dialogs = std::make_unique<DialogFileChooser>();
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!PortalFileChooser::available(bus)) return dialogs;
  return std::make_unique<PortalFileChooser>(bus, std::move(dialogs),
                                             &PortalFileChooser::applicationWindowHandle);
}

std::unique_ptr<FileChooser>& slot() {
  static std::unique_ptr<FileChooser> chooser = desktopChooser();
  return chooser;
}

}  // namespace

namespace file_picker {

void showWholeColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;  // the desktop's own dialog, which lays itself out
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  // The places on the left ("Computer", the home folder) as wide as their names, up to a
  // third of the dialog, once it is laid out: Qt gives them what the columns leave.
  auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
  if (!splitter || !places || splitter->count() != 2) return;
  QTimer::singleShot(0, splitter, [splitter, places] {
    const int total = splitter->width() - splitter->handleWidth();
    const int wanted = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                       places->verticalScrollBar()->sizeHint().width();
    const int side = std::min(wanted, total / 3);
    if (side > splitter->sizes().value(0)) splitter->setSizes({side, total - side});
  });
}

}  // namespace file_picker

namespace {

// Opens in the home folder: the working folder of the process is wherever it was started
// from, which means nothing to the user.
QFileDialog* makeDialog(const QString& prompt, QFileDialog::FileMode mode) {
  auto* dialog = new QFileDialog(nullptr, prompt, QDir::homePath());
  dialog->setFileMode(mode);
  file_picker::showWholeColumns(*dialog);
  QSize size = dialog->sizeHint().expandedTo(kChooserSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize());
  dialog->resize(size);
  if (mode == QFileDialog::Directory) dialog->setOption(QFileDialog::ShowDirsOnly, true);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  return dialog;
}

// Opens the dialog; its answer is the first chosen file, or nothing when cancelled.
void openForOneFile(QFileDialog* dialog, FileChooser::PathAnswer answer) {
  QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
    const QStringList chosen =
        result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    answer(chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen.first()));
  });
  dialog->open();
}

}  // namespace

FileChooser& FileChooser::current() { return *slot(); }

void FileChooser::install(std::unique_ptr<FileChooser> chooser) {
  slot() = chooser ? std::move(chooser) : desktopChooser();
}

void DialogFileChooser::pickFile(const QString& prompt, PathAnswer answer) {
  QFileDialog* dialog = makeDialog(prompt, QFileDialog::ExistingFile);
  openForOneFile(dialog, std::move(answer));
}

void DialogFileChooser::pickFolder(const QString& prompt, PathAnswer answer) {
  pickFolderIn(prompt, QString(), std::move(answer));
}

void DialogFileChooser::pickFolderIn(const QString& prompt, const QString& initialDirectory,
                                     PathAnswer answer) {
  QFileDialog* dialog = makeDialog(prompt, QFileDialog::Directory);
  if (!initialDirectory.isEmpty()) dialog->setDirectory(initialDirectory);
  QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
    const QStringList chosen =
        result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return answer(std::nullopt);
    answer(file_picker::normalizeFolder(chosen.first()));
  });
  dialog->open();
}

void DialogFileChooser::pickFiles(const QString& prompt, PathsAnswer answer) {
  QFileDialog* dialog = makeDialog(prompt, QFileDialog::ExistingFiles);
  QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer](int result) {
    answer(result == QDialog::Accepted ? file_picker::cleanPaths(dialog->selectedFiles())
                                       : QStringList());
  });
  dialog->open();
}

void DialogFileChooser::pickSaveFile(const QString& prompt, const QString& defaultName,
                                     PathAnswer answer) {
  QFileDialog* dialog = makeDialog(prompt, QFileDialog::AnyFile);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->selectFile(defaultName);
  openForOneFile(dialog, std::move(answer));
}

void DialogFileChooser::pickFileOfType(const QString& prompt, const QString& typeLabel,
                                       const QString& extension, PathAnswer answer) {
  QFileDialog* dialog = makeDialog(prompt, QFileDialog::ExistingFile);
  dialog->setNameFilter(QStringLiteral("%1 (*.%2)").arg(typeLabel, extension));
  openForOneFile(dialog, std::move(answer));
}

namespace file_picker {

QString normalizeFolder(const QString& path) {
  if (path.size() > 1 && path.endsWith(QLatin1Char('/'))) return path.chopped(1);
  return path;
}

QStringList cleanPaths(const QStringList& paths) {
  QStringList out;
  for (const QString& p : paths) {
    if (const QString t = p.trimmed(); !t.isEmpty()) out << t;
  }
  return out;
}

QString appleScriptString(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString fileScript(const QString& prompt) {
  return QStringLiteral("POSIX path of (choose file with prompt %1)")
      .arg(appleScriptString(prompt));
}

QString folderScript(const QString& prompt) {
  return QStringLiteral("POSIX path of (choose folder with prompt %1)")
      .arg(appleScriptString(prompt));
}

QString filesScript(const QString& prompt) {
  return QStringList{
      QStringLiteral("set f to choose file with prompt %1 with multiple selections allowed")
          .arg(appleScriptString(prompt)),
      QStringLiteral("set paths to {}"),
      QStringLiteral("repeat with i in f"),
      QStringLiteral("set end of paths to POSIX path of i"),
      QStringLiteral("end repeat"),
      QStringLiteral("set AppleScript's text item delimiters to linefeed\nreturn paths as text")}
      .join(QLatin1Char('\n'));
}

QString saveFileScript(const QString& prompt, const QString& defaultName) {
  return QStringLiteral(
             "set filePath to POSIX path of (choose file name with prompt %1 default name %2)\n"
             "return filePath")
      .arg(appleScriptString(prompt), appleScriptString(defaultName));
}

QString fileOfTypesScript(const QString& prompt, const QStringList& extensions) {
  QStringList types;
  for (const QString& extension : extensions) types << appleScriptString(extension);
  return QStringLiteral(
             "set filePath to POSIX path of (choose file of type {%1} with prompt %2)\n"
             "return filePath")
      .arg(types.join(QStringLiteral(", ")), appleScriptString(prompt));
}

std::optional<QString> parseFileAnswer(const QString& output) {
  const QString t = output.trimmed();
  return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

std::optional<QString> parseFolderAnswer(const QString& output) {
  const QString t = output.trimmed();
  if (t.isEmpty()) return std::nullopt;
  return normalizeFolder(t);
}

QStringList parseFilesAnswer(const QString& output) {
  const QString t = output.trimmed();
  if (t.isEmpty()) return {};
  return cleanPaths(t.split(QLatin1Char(kPathSeparator)));
}

}  // namespace file_picker
}  // namespace zt::app
