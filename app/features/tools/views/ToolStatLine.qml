import QtQuick
import ZmKit
import App

// A result line: glyph, a fixed-width caption and the value (up to two lines).
Item {
    id: root
    property toolStatRow row

    implicitHeight: Math.max(28, value.implicitHeight + 6)
    ZmIcon {
        id: icon
        y: 6
        glyph: root.row.icon
        size: 16
        color: Zm.theme.textSecondary
    }
    ZmLabel {
        id: caption
        anchors.left: icon.right
        anchors.leftMargin: 10
        y: 5
        width: 140
        text: root.row.label
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        elide: Text.ElideRight
    }
    ZmLabel {
        id: value
        anchors.left: caption.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        y: 5
        text: root.row.value
        textStyle: Zm.theme.bodySmall
        Binding on font.family { when: root.row.mono; value: ZmFonts.mono }
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
