#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "features/tools/presenters/encryptor_tool_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/state/encryptor_notifier.h"

namespace zt::app::tools {

// The file encryptor's view record and actions for QML; lives while its dialog is open.
class EncryptorPresenter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zt::app::tools::EncryptorToolView view READ view NOTIFY changed)

 public:
  explicit EncryptorPresenter(const ToolsServices& services, QObject* parent = nullptr);

  EncryptorToolView view() const;
  EncryptorNotifier& notifier() { return notifier_; }

  // 0 encrypt, 1 decrypt; the view empties its fields first.
  Q_INVOKABLE void setMode(int mode);
  // Opens the file chooser for the mode; a chosen file proposes its output path, which
  // `outputProposed` hands to the view's field.
  Q_INVOKABLE void pickFile();
  Q_INVOKABLE void chooseFile(const QString& path);
  Q_INVOKABLE void clear();
  Q_INVOKABLE void setPassword(const QString& password);
  Q_INVOKABLE void setOutputPath(const QString& path);
  Q_INVOKABLE void togglePasswordVisibility();
  Q_INVOKABLE void process();
  // After the user agreed that the output takes the input's place.
  Q_INVOKABLE void processReplacingInput();

 signals:
  void changed();
  void outputProposed(const QString& path);

 private:
  const ToolsServices& services_;
  EncryptorNotifier notifier_;
};

}  // namespace zt::app::tools
