import QtQuick
import ZmKit
import App

// A caption of the junk views: the text in capitals, monospaced 11, spaced, on one line.
ZmLabel {
    objectName: "cleaner.junk.caption"
    property color tone: Zm.theme.surfaces.inkMuted
    textStyle: Zm.theme.mono(11, tone, 1.2)
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1.0
    maximumLineCount: 1
    elide: Text.ElideRight
}
