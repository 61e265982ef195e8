#include "services/shown_name.h"

#include <QChar>
#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace zt::kit {

namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

QString hex(char32_t c, int digits) {
  return QString::number(quint32(c), 16).rightJustified(digits, u'0');
}

QString escapeOf(char32_t c) {
  switch (c) {
    case u'\n':
      return QStringLiteral("\\n");
    case u'\r':
      return QStringLiteral("\\r");
    case u'\t':
      return QStringLiteral("\\t");
    default:
      break;
  }
  // "\x" only below U+0080: the bridge writes "\x80" … "\xff" for bytes that are not UTF-8.
  if (c < 0x80) return QStringLiteral("\\x") + hex(c, 2);
  if (c <= 0xffff) return QStringLiteral("\\u") + hex(c, 4);
  return QStringLiteral("\\U") + hex(c, 8);
}

// Calls `each` with every code point of `text` and whether it is a whole one (an unpaired
// surrogate is not).
template <typename Each>
void forEachCodePoint(QStringView text, Each each) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      each(QChar::surrogateToUcs4(c, text[i + 1]), 2);
      ++i;
    } else {
      each(char32_t(c.unicode()), 1);
    }
  }
}

bool passedOver(char32_t c) {
  if (hidesWhenShown(c) || QChar::isSpace(c)) return true;
  switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool hidesWhenShown(char32_t c) {
  if (isControl(c) || c == 0x2028 || c == 0x2029) return true;
  if (c >= 0xd800 && c <= 0xdfff) return true;
  if (c == kZeroWidthNonJoiner || c == kZeroWidthJoiner) return false;
  return QChar::category(c) == QChar::Other_Format;
}

QString shownName(const QString& nameText) {
  bool plain = true;
  forEachCodePoint(nameText, [&](char32_t c, int) { plain = plain && !hidesWhenShown(c); });
  if (plain) return nameText;
  QString shown;
  shown.reserve(nameText.size() + 16);
  forEachCodePoint(nameText, [&](char32_t c, int) {
    if (hidesWhenShown(c)) {
      shown += escapeOf(c);
    } else {
      shown += QString::fromUcs4(&c, 1);
    }
  });
  return shown;
}

QString nameInSentence(const QString& nameText) {
  return kFirstStrongIsolate + shownName(nameText) + kPopDirectionalIsolate;
}

QString leadingCharacters(const QString& text, int count) {
  QString kept;
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  for (qsizetype end = clusters.toNextBoundary(); end > 0 && count > 0;
       end = clusters.toNextBoundary()) {
    const QStringView cluster = QStringView(text).mid(start, end - start);
    start = end;
    const QList<uint> codePoints = cluster.toUcs4();
    if (codePoints.isEmpty() || passedOver(codePoints.front())) continue;
    kept += cluster;
    --count;
  }
  return kept;
}

QString withoutBreakHints(const QString& text) {
  QString kept = text;
  kept.remove(QChar(0x200B));
  kept.remove(QChar(0x00AD));
  kept.remove(QChar(0x2060));
  return kept;
}

}  // namespace zt::kit
