#pragma once

#include <QString>

namespace zt::host {

// The user's Trash.
class Trash {
 public:
  virtual ~Trash() = default;
  // Removes everything in the Trash; answers the first error text, empty on success.
  virtual QString empty() = 0;
};

// The freedesktop.org home Trash: $XDG_DATA_HOME/Trash (default ~/.local/share/Trash),
// with its files/ and info/ folders and the directorysizes cache.
class XdgTrash final : public Trash {
 public:
  explicit XdgTrash(QString trashFolder = defaultFolder()) : folder_(std::move(trashFolder)) {}
  QString empty() override;
  static QString defaultFolder();

 private:
  QString folder_;
};

}  // namespace zt::host
