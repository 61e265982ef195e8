import QtQuick
import ZmKit
import App

// One variable: its name, its value (or, for a path variable, its number of entries and,
// opened, the entries), and a copy button while hovered.
Item {
    id: root
    objectName: "tools.env.row." + row.name
    property envRowView row
    property string copyTip: ""
    property bool expanded: false
    signal copied()

    implicitHeight: Math.max(32, value.implicitHeight + 12) + (expanded ? parts.implicitHeight + 6 : 0)
    activeFocusOnTab: row.isPath
    Accessible.role: row.isPath ? Accessible.Button : Accessible.StaticText
    Accessible.name: row.name
    Accessible.description: row.value
    Accessible.onPressAction: if (root.row.isPath) root.expanded = !root.expanded

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Zm.theme.hoverOverlay
        visible: hover.hovered
    }
    HoverHandler { id: hover }
    TapHandler {
        enabled: root.row.isPath
        onTapped: root.expanded = !root.expanded
    }
    ZmIcon {
        id: chevron
        x: 6
        y: 9
        visible: root.row.isPath
        glyph: ZmGlyph.ChevronDown
        rotation: root.expanded ? 180 : 0
        size: 12
        color: Zm.theme.textSecondary
    }
    TarvoElidedLabel {
        id: name
        x: 24
        y: 7
        width: 176
        text: root.row.name
        textStyle: Zm.theme.bodySmall
        font.family: ZmFonts.mono
        font.weight: Font.Bold
        Accessible.ignored: true
    }
    ZmLabel {
        id: value
        anchors.left: name.right
        anchors.leftMargin: 12
        anchors.right: copy.left
        anchors.rightMargin: 8
        y: 7
        text: root.row.value
        textStyle: Zm.theme.bodySmall
        font.family: ZmFonts.mono
        color: root.row.isPath ? Zm.theme.textSecondary : Zm.theme.textPrimary
        wrapMode: Text.Wrap
        maximumLineCount: root.expanded ? 10 : 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    TarvoIconButton {
        id: copy
        objectName: "tools.env.copy." + root.row.name
        anchors.right: parent.right
        y: 2
        opacity: hover.hovered ? 1 : 0
        enabled: hover.hovered
        icon: ZmGlyph.Copy
        tooltip: root.copyTip
        onClicked: root.copied()
    }
    Column {
        id: parts
        visible: root.expanded
        anchors.top: value.bottom
        anchors.topMargin: 6
        anchors.left: value.left
        anchors.right: value.right
        Repeater {
            model: root.expanded ? root.row.parts : []
            delegate: ZmLabel {
                required property string modelData
                width: parts.width
                text: modelData
                textStyle: Zm.theme.bodySmall
                font.family: ZmFonts.mono
                elide: Text.ElideMiddle
            }
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
}
