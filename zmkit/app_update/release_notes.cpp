#include "app_update/release_notes.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <functional>

namespace zt::kit {
namespace {

struct Span {
  int start;
  int length;
  QTextCharFormat format;
};

QList<Span> spansWhere(const QTextDocument& document,
                       const std::function<bool(const QTextCharFormat&)>& test) {
  QList<Span> spans;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.isValid() && test(fragment.charFormat())) {
        spans.append({fragment.position(), fragment.length(), fragment.charFormat()});
      }
    }
  }
  return spans;
}

QTextCursor select(QTextDocument& document, const Span& span) {
  QTextCursor cursor(&document);
  cursor.setPosition(span.start);
  cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
  return cursor;
}

}  // namespace

QString releaseNotesHtml(const QString& markdown, const QColor& linkColor) {
  QTextDocument document;
  document.setMarkdown(markdown,
                       QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                       QTextDocument::MarkdownNoHTML));
  for (Span link : spansWhere(document, [](const QTextCharFormat& f) { return f.isAnchor(); })) {
    if (linkColor.isValid()) {
      link.format.setForeground(linkColor);
    } else {
      link.format.clearForeground();
    }
    select(document, link).setCharFormat(link.format);
  }
  QList<Span> images =
      spansWhere(document, [](const QTextCharFormat& f) { return f.isImageFormat(); });
  std::reverse(images.begin(), images.end());
  for (const Span& image : images) select(document, image).removeSelectedText();
  return document.toHtml();
}

bool isOpenableNoteLink(const QUrl& link) {
  if (!link.isValid() || link.isEmpty()) return false;
  const QString scheme = link.scheme().toLower();
  if (scheme == QLatin1String("mailto")) return !link.path().isEmpty();
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !link.host().isEmpty();
}

}  // namespace zt::kit
