import QtQuick
import ZmKit
import App

// A passed check: a quiet line with its name, description and value. A narrow row cuts the
// line; its tooltip and its accessible name tell it whole.
Item {
    id: root
    required property auditPassedRowView row
    readonly property color muted: Zm.theme.surfaces.inkMuted
    readonly property string wholeText: row.name + "  ·  " + row.description + "  ·  " + row.value
    height: Math.max(48, nameText.implicitHeight + 16)
    Accessible.role: Accessible.ListItem
    Accessible.name: wholeText

    HoverHandler { id: hover }
    ZmToolTip { visible: hover.hovered; delay: 400; text: root.wholeText }

    Rectangle {
        width: parent.width
        height: 1
        visible: !root.row.first
        color: Zm.theme.dividerColor
    }
    ZmIcon {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.Check
        size: 16
        color: root.muted
    }
    ZmLabel {
        id: nameText
        anchors.left: mark.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, valueText.x - x - 12)
        text: root.row.name
        textStyle: Zm.theme.bodyMedium
        elide: Text.ElideRight
    }
    ZmLabel {
        anchors.left: nameText.right
        anchors.right: valueText.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "  ·  " + root.row.description
        textStyle: Zm.theme.bodyMedium
        font.pixelSize: 13
        color: root.muted
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    AuditNote {
        id: valueText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width * 0.4)
        elide: Text.ElideRight
        text: root.row.value
    }
}
