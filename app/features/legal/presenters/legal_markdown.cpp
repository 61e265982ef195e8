#include "features/legal/presenters/legal_markdown.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVector>
#include <utility>

namespace zt::app::legal {
namespace {

constexpr auto kFeatures = QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                           QTextDocument::MarkdownNoHTML);

// Point sizes of the headings one to four; body text is 14 pixels.
constexpr double kHeadingSizes[] = {24, 20, 17, 15};
// Code a little smaller than the body around it, in pixels as the body is.
constexpr int kCodePixelSize = 13;

void removeImages(QTextDocument& document) {
  QVector<std::pair<int, int>> images;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().isImageFormat())
        images.append({fragment.position(), fragment.length()});
    }
  }
  QTextCursor cursor(&document);
  for (auto it = images.crbegin(); it != images.crend(); ++it) {
    cursor.setPosition(it->first);
    cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
}

void styleFragments(const QTextBlock& block, const MarkdownStyle& style, int headingLevel,
                    bool quote) {
  QTextCursor cursor(block);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    QTextCharFormat format = fragment.charFormat();
    if (headingLevel > 0) {
      format.setFontWeight(QFont::Bold);
      format.setFontPointSize(kHeadingSizes[std::min(headingLevel, 4) - 1]);
    }
    if (format.fontFixedPitch()) {
      format.setFontFamilies({style.monoFamily});
      format.clearProperty(QTextFormat::FontPointSize);
      format.setProperty(QTextFormat::FontPixelSize, kCodePixelSize);
      format.setBackground(style.codeSurface);
    }
    if (format.isAnchor()) {
      format.setForeground(style.link);
      format.setFontUnderline(true);
    } else if (quote) {
      format.setFontItalic(true);
      format.setForeground(style.secondaryText);
    }
    cursor.setPosition(fragment.position());
    cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
  }
}

void styleBlocks(QTextDocument& document, const MarkdownStyle& style) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    const int heading = format.headingLevel();
    const bool quote = format.intProperty(QTextFormat::BlockQuoteLevel) > 0;
    const bool code = format.hasProperty(QTextFormat::BlockCodeFence) || format.nonBreakableLines();
    format.setLineHeight(heading > 0 ? 140 : 160, QTextBlockFormat::ProportionalHeight);
    if (code) format.setBackground(style.codeSurface);
    QTextCursor(block).setBlockFormat(format);
    styleFragments(block, style, heading, quote);
  }
}

void styleTables(QTextDocument& document, const MarkdownStyle& style) {
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    QTextTableFormat format = table->format();
    format.setBorder(1);
    format.setBorderBrush(style.border);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellSpacing(0);
    format.setCellPadding(6);
    table->setFormat(format);
    for (int column = 0; column < table->columns(); ++column) {
      QTextTableCell cell = table->cellAt(0, column);
      QTextCursor cursor = cell.firstCursorPosition();
      cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      QTextCharFormat bold;
      bold.setFontWeight(QFont::Bold);
      cursor.mergeCharFormat(bold);
    }
  }
}

}  // namespace

QString legalMarkdownHtml(const QString& markdown, const MarkdownStyle& style) {
  QTextDocument document;
  document.setMarkdown(markdown, kFeatures);
  removeImages(document);
  styleBlocks(document, style);
  styleTables(document, style);
  return document.toHtml();
}

bool isOpenableLegalLink(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
  return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
         !url.host().isEmpty();
}

}  // namespace zt::app::legal
