#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include "services/method_channel.h"
#include "window/launch_palette.h"

class QQuickWindow;
class QQmlEngine;

namespace zt::host {

// What the splash shows.
struct SplashContent {
  LaunchPalette palette;
  QUrl iconSource;
  QString statusText;
};

// The icon: App's branding image when it ships one, else the host's own icon.
QUrl splashIconSource();

inline constexpr int kSplashFadeMilliseconds = 220;
inline constexpr int kSplashFailsafeMilliseconds = 20000;

// The launch splash, an item laid over everything the window shows until App asks for
// its removal (or the failsafe fires). It follows the window's size by anchoring.
class Splash : public QObject {
  Q_OBJECT
 public:
  explicit Splash(QObject* parent = nullptr) : QObject(parent) {}

  // Builds the splash item on top of the window's content.
  bool present(QQuickWindow& window, QQmlEngine& engine, const SplashContent& content);
  // Fades the splash out and removes it; only the first call while shown has an effect.
  void dismiss();
  bool isShown() const { return !item_.isNull(); }
  QQuickItem* item() const { return item_; }

  // The "zelmor/native_splash" channel: "remove" dismisses; every call answers success
  // with no value.
  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);

 signals:
  void presented();
  // The fade has begun: the window's content shows through from here on.
  void dismissing();
  void dismissed();

 private:
  QPointer<QQuickItem> item_;
};

}  // namespace zt::host
