#include "support/hostile_names.h"

#include <QQuickItem>
#include <QStringDecoder>
#include <functional>

#include "services/shown_name.h"

namespace zt::test {

QList<HostileName> hostileNames() {
  return {
      {"newline", "odd\nname", QStringLiteral("odd\\nname")},
      {"tab and return", "Line1\tTabbed\r", QStringLiteral("Line1\\tTabbed\\r")},
      {"direction override", "photo\u202egpj.pdf.exe", QStringLiteral("photo\\u202egpj.pdf.exe")},
      {"left-to-right isolate", "a\u2066b\u2069c", QStringLiteral("a\\u2066b\\u2069c")},
      {"right-to-left mark", "\u200fname\u061c", QStringLiteral("\\u200fname\\u061c")},
      {"first strong isolate", "x\u2068y", QStringLiteral("x\\u2068y")},
      {"zero-width space and soft hyphen", "pay\u200bpal\u00adx",
       QStringLiteral("pay\\u200bpal\\u00adx")},
      {"byte-order mark", "\xef\xbb\xbfname", QStringLiteral("\\ufeffname")},
      {"invisible tag", "tag\U000E0041", QStringLiteral("tag\\U000e0041")},
      {"invalid byte", "\xff\xfeSanDisk", QStringLiteral("\\xff\\xfeSanDisk")},
      {"backslash", "a\\xff", QStringLiteral("a\\\\xff")},
      {"escape and C1", "e\x1b[2J\u0085", QStringLiteral("e\\x1b[2J\\u0085")},
      {"line separator", "a\u2028b", QStringLiteral("a\\u2028b")},
      {"emoji first", "\U0001F4DD Notes", QStringLiteral("\U0001F4DD Notes")},
      {"emoji joined", "\U0001F468\u200D\U0001F4BB", QStringLiteral("\U0001F468\u200D\U0001F4BB")},
      {"Hebrew word first", "עורך 📝", QStringLiteral("עורך 📝")},
      {"Persian with a non-joiner", "می\u200cخواهم", QStringLiteral("می\u200cخواهم")},
      {"combining accent first", "\u0301cafe", QStringLiteral("\u0301cafe")},
      {"300 characters", QByteArray(300, 'n'), QString(300, u'n')},
  };
}

std::optional<QString> textOf(const HostileName& name) {
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  const QString text = utf8(name.bytes);
  if (utf8.hasError()) return std::nullopt;
  return text;
}

namespace {

// Text and TextEdit (a toast's selectable title).
bool showsText(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
}

bool hidden(QStringView text) {
  for (const uint c : text.toUcs4()) {
    if (c == 0x2068 || c == 0x2069) continue;
    if (kit::hidesWhenShown(c)) return true;
  }
  return false;
}

}  // namespace

QString checkShownName(QQuickItem* root, const QString& shown, int atLeast) {
  QStringList failures;
  int found = 0;
  const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    const QString text = item->property("text").toString();
    if (showsText(item) && text.contains(shown)) {
      ++found;
      const QString where = item->objectName() + QStringLiteral(": \"") + text + u'"';
      if (hidden(text)) failures << QStringLiteral("a hidden character, ") + where;
      if (text == shown) {
        if (item->property("lineCount").toInt() != 1) {
          failures << QStringLiteral("not one line, ") + where;
        }
      } else if (!text.contains(u'/' + shown)) {  // a path's last name needs no isolate
        const QString isolated = QChar(0x2068) + shown + QChar(0x2069);
        if (!text.contains(isolated)) failures << QStringLiteral("not isolated, ") + where;
      }
    }
    for (QQuickItem* child : item->childItems()) walk(child);
  };
  walk(root);
  if (found < atLeast) {
    failures << QStringLiteral("shown %1 times, not %2: ").arg(found).arg(atLeast) + shown;
  }
  return failures.join(u'\n');
}

int textsShowing(QQuickItem* root, const QString& shown) {
  if (!root->isVisible()) return 0;
  int found = showsText(root) && root->property("text").toString().contains(shown);
  for (QQuickItem* child : root->childItems()) found += textsShowing(child, shown);
  return found;
}

}  // namespace zt::test
