#include "shared/utils/path_text.h"

#include <QFile>
#include <QStringDecoder>
#include <string_view>

#include "bridge/utf8.h"

namespace zt::app {

QString pathText(const QByteArray& native) {
  const std::string_view bytes(native.constData(), std::size_t(native.size()));
  const std::string text = bridge::to_escaped_utf8(bytes);
  // QString::fromUtf8 drops a byte-order mark at the start: a name that begins with one is
  // another file's name without it.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return utf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

QString pathTextOf(const QString& qtPath) { return pathText(QFile::encodeName(qtPath)); }

QString enteredPathText(const QString& typed) {
  return nativePath(typed) ? typed : pathTextOf(typed);
}

std::optional<QByteArray> nativePath(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const auto bytes =
      bridge::from_escaped_utf8(std::string_view(utf8.constData(), std::size_t(utf8.size())));
  if (!bytes) return std::nullopt;
  return QByteArray(bytes->data(), qsizetype(bytes->size()));
}

std::optional<QString> qtPath(const QString& text) {
  const std::optional<QByteArray> bytes = nativePath(text);
  if (!bytes ||
      !bridge::is_valid_utf8(std::string_view(bytes->constData(), std::size_t(bytes->size())))) {
    return std::nullopt;
  }
  return QFile::decodeName(*bytes);
}

std::optional<struct stat> entryStatus(const QString& path) {
  const std::optional<QByteArray> native = nativePath(path);
  struct stat status {};
  if (!native || ::lstat(native->constData(), &status) != 0) return std::nullopt;
  return status;
}

QUrl fileUrl(const QByteArray& native) {
  return QUrl::fromEncoded("file://" + native.toPercentEncoding("/"), QUrl::StrictMode);
}

}  // namespace zt::app
