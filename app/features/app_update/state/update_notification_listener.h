#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <memory>

namespace zt::app {

class UpdateNotificationController;

// Placed once in the window shell, drawing nothing: while it exists the update controller's
// news reach the operating system's notifications when the window is in the background.
class UpdateNotificationListener : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit UpdateNotificationListener(QQuickItem* parent = nullptr);
  ~UpdateNotificationListener() override;
  void componentComplete() override;

 private:
  bool windowFocused() const;
  void showWindow();

  std::unique_ptr<UpdateNotificationController> controller_;
};

}  // namespace zt::app
