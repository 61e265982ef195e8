#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

namespace zt::app::legal {

// The colours and the monospaced face the document is drawn with.
struct MarkdownStyle {
  QColor text;
  QColor secondaryText;
  QColor link;
  QColor border;
  QColor codeSurface;
  QString monoFamily;
};

// A legal document's Markdown as the rich text the viewer shows. Raw HTML in the source
// stays plain text and images are left out, so a document can neither run markup nor make
// the viewer fetch anything; headings, code, quotes, links, tables and rules take `style`.
QString legalMarkdownHtml(const QString& markdown, const MarkdownStyle& style);

// Whether a link of a document may be opened outside: http and https addresses with a
// host, and mail addresses.
bool isOpenableLegalLink(const QUrl& url);

}  // namespace zt::app::legal
