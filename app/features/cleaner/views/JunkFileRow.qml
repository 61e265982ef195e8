import QtQuick
import ZmKit
import App

// One junk file: in the flat list with its checkbox and risk mark and its description,
// inside a group with its file name. The full path shows when the name is hovered.
Item {
    id: root
    objectName: "cleaner.junk.fileRow"
    property bool nested: false
    property string name: ""
    property string path: ""
    property string ageText: ""
    property string sizeText: ""
    property string glyphState: "idle"
    property bool selected: false
    readonly property var s: Zm.theme.surfaces
    signal toggled()

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? Zm.theme.hoverOverlay : "transparent"
    }
    HoverHandler { id: hover }
    Row {
        x: root.nested ? 44 : 16
        width: parent.width - x - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        TarvoCheckbox {
            visible: !root.nested
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            semanticLabel: root.name
            checked: root.selected
            onToggled: root.toggled()
        }
        StatusGlyph {
            visible: !root.nested
            anchors.verticalCenter: parent.verticalCenter
            glyphState: root.glyphState
        }
        ZmIcon {
            visible: root.nested
            anchors.verticalCenter: parent.verticalCenter
            glyph: ZmGlyph.File
            size: 14
            color: Zm.theme.textSecondary
        }
        ZmLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (root.nested ? 14 : 20 + 9 + 8) - age.width - 70 - 3 * parent.spacing
            text: root.name
            textStyle: Zm.theme.bodySmall
            color: root.nested ? Zm.theme.textSecondary : Zm.theme.textPrimary
            font.weight: root.nested ? Font.Normal : Font.Medium
            elide: Text.ElideRight
            HoverHandler { id: nameHover }
            ZmToolTip { visible: nameHover.hovered; delay: 300; text: root.path }
        }
        ZmLabel {
            id: age
            anchors.verticalCenter: parent.verticalCenter
            text: root.ageText
            textStyle: Zm.theme.labelSmall
            color: Zm.theme.textSecondary
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            horizontalAlignment: Text.AlignRight
            text: root.sizeText
            textStyle: Zm.theme.bodySmall
            font.weight: Font.DemiBold
        }
    }
}
