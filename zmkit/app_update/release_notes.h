#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

namespace zt::kit {

// Release notes in Markdown as rich text for a text view: raw HTML in the notes stays
// literal text and images are left out, so nothing is fetched to show them. Links take
// `linkColor` (rich text ignores the view's own link colour).
QString releaseNotesHtml(const QString& markdown, const QColor& linkColor = QColor());

// Whether a link in the notes may be opened: http, https and mailto only.
bool isOpenableNoteLink(const QUrl& link);

}  // namespace zt::kit
