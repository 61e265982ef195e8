#include "macos/plist_xml.h"

#include <QDateTime>
#include <QXmlStreamReader>

namespace zt::host::macos {

namespace {

std::optional<QVariant> readValue(QXmlStreamReader& xml);

std::optional<QVariant> readDict(QXmlStreamReader& xml) {
  QVariantMap map;
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("key")) return std::nullopt;
    const QString key = xml.readElementText();
    if (!xml.readNextStartElement()) return std::nullopt;
    auto value = readValue(xml);
    if (!value) return std::nullopt;
    map.insert(key, *value);
  }
  return map;
}

std::optional<QVariant> readArray(QXmlStreamReader& xml) {
  QVariantList list;
  while (xml.readNextStartElement()) {
    auto value = readValue(xml);
    if (!value) return std::nullopt;
    list.append(*value);
  }
  return list;
}

// Reads the element the reader stands on, up to and including its end.
std::optional<QVariant> readValue(QXmlStreamReader& xml) {
  const auto name = xml.name();
  if (name == QLatin1String("dict")) return readDict(xml);
  if (name == QLatin1String("array")) return readArray(xml);
  if (name == QLatin1String("true") || name == QLatin1String("false")) {
    const bool value = name == QLatin1String("true");
    xml.skipCurrentElement();
    return QVariant(value);
  }
  const QString text = xml.readElementText();
  if (xml.hasError()) return std::nullopt;
  if (name == QLatin1String("string")) return QVariant(text);
  if (name == QLatin1String("integer")) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
  }
  if (name == QLatin1String("real")) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
  }
  if (name == QLatin1String("date"))
    return QVariant(QDateTime::fromString(text.trimmed(), Qt::ISODate));
  if (name == QLatin1String("data"))
    return QVariant(QByteArray::fromBase64(text.simplified().toLatin1()));
  return std::nullopt;
}

}  // namespace

std::optional<QVariant> parsePlistXml(const QByteArray& bytes) {
  QXmlStreamReader xml(bytes);
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist")) return std::nullopt;
  if (!xml.readNextStartElement()) return std::nullopt;
  auto value = readValue(xml);
  if (!value || xml.hasError()) return std::nullopt;
  return value;
}

}  // namespace zt::host::macos
