#pragma once

#include <QObject>
#include <functional>

namespace zt::app {

// Onboarding's ask for a first smart scan, held for the whole run (firstScanRequestProvider)
// until the smart scan takes it.
//
// "Run First Scan" marks onboarding done, calls `request()` and opens the dashboard. The
// smart scan's notifier answers through `serve`, once, when it is made:
//
//   firstScan.serve(this, [this] { reset(); runScan(); });
//
// so the scan starts whether the request came before the notifier existed (the usual case:
// the dashboard is made when onboarding opens it) or while it runs. Each request starts one
// scan; a request nobody serves stays pending and does nothing.
class FirstScanRequest : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  bool pending() const { return pending_; }
  void request();
  // True once per request: the caller starts the scan.
  bool take();
  // Calls `startScan` for the pending request at once and for every later one, while
  // `context` lives.
  void serve(QObject* context, std::function<void()> startScan);

 signals:
  void requested();

 private:
  bool pending_ = false;
};

}  // namespace zt::app
