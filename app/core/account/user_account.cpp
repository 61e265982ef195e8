#include "core/account/user_account.h"

#include <QJsonArray>

namespace zt::app::account {
namespace {

std::optional<QString> optionalText(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1StringView(key));
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

QJsonValue orNull(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue();
}

}  // namespace

std::optional<UserAccount> UserAccount::fromJson(const QJsonObject& object) {
  const auto login = optionalText(object, "login");
  const auto email = optionalText(object, "email");
  if (!login || !email) return std::nullopt;
  UserAccount account;
  account.login = *login;
  account.email = *email;
  account.firstName = optionalText(object, "firstName");
  account.lastName = optionalText(object, "lastName");
  account.imageUrl = optionalText(object, "imageUrl");
  account.activated = object.value(QStringLiteral("activated")).toBool(false);
  for (const QJsonValue& authority : object.value(QStringLiteral("authorities")).toArray()) {
    if (authority.isString()) account.authorities.append(authority.toString());
  }
  account.langKey = optionalText(object, "langKey").value_or(QStringLiteral("en"));
  return account;
}

QJsonObject UserAccount::toJson() const {
  return {{QStringLiteral("login"), login},
          {QStringLiteral("email"), email},
          {QStringLiteral("firstName"), orNull(firstName)},
          {QStringLiteral("lastName"), orNull(lastName)},
          {QStringLiteral("imageUrl"), orNull(imageUrl)},
          {QStringLiteral("activated"), activated},
          {QStringLiteral("authorities"), QJsonArray::fromStringList(authorities)},
          {QStringLiteral("langKey"), langKey}};
}

}  // namespace zt::app::account
