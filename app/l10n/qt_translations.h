#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace zt::app {

// Qt's own texts in the language in force: the file chooser's labels and buttons ("Look
// in", "Save", "Cancel"), its column headings and messages come from Qt's translation
// catalogues, which an application has to load itself.
class QtTranslations {
 public:
  // `folder` holds Qt's catalogues (qtbase_de.qm, …).
  explicit QtTranslations(QString folder);
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // The catalogues of Qt's folder on this system.
  static QString systemFolder();
  // The catalogue names for `language` ("de", "pt", …), the one whose texts win last.
  // European Portuguese has no catalogue of Qt's current modules: the Brazilian ones stand
  // in, under Qt's older European catalogue where that has the text.
  static QStringList catalogues(const QString& language);

  // Replaces the installed catalogues with those of `language` that the folder holds (none
  // for English); answers how many it installed.
  int use(const QString& language);

 private:
  QString folder_;
  QString language_;
  std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace zt::app
