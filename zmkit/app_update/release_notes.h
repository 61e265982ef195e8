#pragma once

#include <QString>
#include <QUrl>

namespace zt::kit {

// Release notes in Markdown as rich text for a text view: raw HTML in the notes stays
// literal text and images are left out, so nothing is fetched to show them.
QString releaseNotesHtml(const QString& markdown);

// Whether a link in the notes may be opened: http, https and mailto only.
bool isOpenableNoteLink(const QUrl& link);

}  // namespace zt::kit
