#pragma once

namespace zt::host {

// The desktop clipboard.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
};

// Qt's clipboard; safe to call from any thread (the work hops to the GUI thread, where
// the clipboard must be touched).
class QtClipboard final : public Clipboard {
 public:
  void clear() override;
};

}  // namespace zt::host
