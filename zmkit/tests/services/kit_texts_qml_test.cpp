#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

TEST(KitTextsQml, ComponentsReadTheTable) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine);
  component.setData(
      "import QtQml\nimport ZmKit\nQtObject { property string close: KitTexts.texts.dialogClose }",
      QUrl());
  std::unique_ptr<QObject> object(component.create());
  ASSERT_TRUE(object) << component.errorString().toStdString();
  EXPECT_EQ(object->property("close").toString(), QStringLiteral("Close"));
}

}  // namespace
