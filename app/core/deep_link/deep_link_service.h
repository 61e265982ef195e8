#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace zt::app::deep_link {

// Links addressed to the zelmortarvo scheme. Only the sign-in callback is acted on; every
// link is logged without its query, which carries credentials.
class DeepLinkService : public QObject {
  Q_OBJECT
 public:
  using CallbackHandler =
      std::function<void(const QString& value, const std::optional<QString>& state)>;
  static inline const QString kScheme = QStringLiteral("zelmortarvo");

  explicit DeepLinkService(QObject* parent = nullptr) : QObject(parent) {}

  void setCodeHandler(CallbackHandler handler) { codeHandler_ = std::move(handler); }
  void setTokenHandler(CallbackHandler handler) { tokenHandler_ = std::move(handler); }

  // Handles the link the application was started with (if any); later links arrive
  // through `handleLink`, which the single-instance listener calls.
  void initialize(const std::optional<QUrl>& initialLink);
  void handleLink(const QUrl& link);

 private:
  CallbackHandler codeHandler_;
  CallbackHandler tokenHandler_;
};

// The first zelmortarvo: link among the command-line arguments.
std::optional<QUrl> deepLinkArgument(const QStringList& arguments);

}  // namespace zt::app::deep_link
