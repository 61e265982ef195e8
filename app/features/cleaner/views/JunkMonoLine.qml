import QtQuick
import ZmKit
import App

// One monospaced line of the junk views, cut with an ellipsis.
ZmLabel {
    objectName: "cleaner.junk.monoLine"
    property real size: 11
    property color tone: Zm.theme.surfaces.inkMuted
    textStyle: Zm.theme.mono(size, tone, 1.3)
    maximumLineCount: 1
    elide: Text.ElideRight
}
