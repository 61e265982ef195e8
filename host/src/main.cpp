#include <QApplication>
#include <QQuickView>
#include <QtQml/QQmlExtensionPlugin>

#include "main/app_entry.h"

Q_IMPORT_QML_PLUGIN(AppPlugin)
Q_IMPORT_QML_PLUGIN(ZmKitPlugin)

int main(int argc, char* argv[]) {
  // QtCharts' QML types need a QApplication, not a QGuiApplication.
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelmor Tarvo"));

  QQuickView view;
  zt::app::prepareEngine(*view.engine());
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setMinimumSize(QSize(900, 600));
  view.setSource(QUrl(QString::fromLatin1(zt::app::kRootQmlUrl)));
  view.show();
  return QApplication::exec();
}
