#pragma once

#include <QString>

namespace zt::app::network {

// Where the page's copy actions put their text; tests hand in a fake.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void copyText(const QString& text) = 0;
};

class SystemClipboard : public Clipboard {
 public:
  void copyText(const QString& text) override;
};

}  // namespace zt::app::network
