#include "l10n/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace zt::app {

namespace {

// Qt's modules whose texts an application shows: the widgets' dialogs and the Quick
// controls' menus.
constexpr const char* kModules[] = {"qtbase", "qtdeclarative"};

}  // namespace

QtTranslations::QtTranslations(QString folder) : folder_(std::move(folder)) {}

QtTranslations::~QtTranslations() {
  for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
}

QString QtTranslations::systemFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList QtTranslations::catalogues(const QString& language) {
  if (language.isEmpty() || language == QLatin1String("en")) return {};
  QStringList names;
  const bool portuguese = language == QLatin1String("pt");
  for (const char* module : kModules) {
    names << QString::fromLatin1(module) + QLatin1Char('_') +
                 (portuguese ? QStringLiteral("pt_BR") : language);
  }
  if (portuguese) names << QStringLiteral("qt_pt_PT");
  return names;
}

int QtTranslations::use(const QString& language) {
  if (language == language_ && !installed_.empty()) return static_cast<int>(installed_.size());
  for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
  installed_.clear();
  language_ = language;
  for (const QString& name : catalogues(language)) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder_)) continue;
    // The one installed last is asked first.
    QCoreApplication::installTranslator(translator.get());
    installed_.push_back(std::move(translator));
  }
  return static_cast<int>(installed_.size());
}

}  // namespace zt::app
