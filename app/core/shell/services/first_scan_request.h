#pragma once

#include <QObject>
#include <utility>

namespace zt::app {

// Onboarding's ask for a first smart scan, held until the dashboard takes it: the page that
// runs the smart scan resets it and starts one when `take` answers true, on opening or when
// `requested` arrives while it is open.
class FirstScanRequest : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  bool pending() const { return pending_; }
  void request() {
    pending_ = true;
    emit requested();
  }
  // True once per request.
  bool take() { return std::exchange(pending_, false); }

 signals:
  void requested();

 private:
  bool pending_ = false;
};

}  // namespace zt::app
