#pragma once

#include <QObject>
#include <optional>

namespace zt::app::security {

// The Malware tab's place among the security page's tabs.
inline constexpr int kMalwareTab = 3;

// The one way to ask the security page for a tab: the page shows the requested tab next
// and clears the request.
class SecurityTabRequest : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  std::optional<int> pending() const { return tab_; }
  // Every request asks for the Malware tab.
  void request() { set(kMalwareTab); }
  void clear() { set(std::nullopt); }

 signals:
  void changed();

 private:
  void set(std::optional<int> tab) {
    if (tab == tab_) return;
    tab_ = tab;
    emit changed();
  }

  std::optional<int> tab_;
};

}  // namespace zt::app::security
