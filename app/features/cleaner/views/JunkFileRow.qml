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
    readonly property bool stacked: width < 480
    implicitHeight: Math.max(34, texts.height + 12)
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
        // The name and the age side by side; in a narrow row the age goes under the name,
        // which may take two lines, so that names with a long common start stay apart.
        Item {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (root.nested ? 14 : 20 + 9 + 8) - 70 - 3 * parent.spacing
            readonly property real ageHeight: age.visible ? age.height : 0
            height: root.stacked ? label.height + ageHeight : Math.max(label.height, ageHeight)
            ZmLabel {
                id: label
                objectName: "cleaner.junk.fileRow.name"
                width: root.stacked || !age.visible ? parent.width : parent.width - age.width - 8
                anchors.verticalCenter: root.stacked ? undefined : parent.verticalCenter
                text: root.name
                textStyle: Zm.theme.bodySmall
                color: root.nested ? Zm.theme.textSecondary : Zm.theme.textPrimary
                font.weight: root.nested ? Font.Normal : Font.Medium
                wrapMode: root.stacked ? Text.Wrap : Text.NoWrap
                maximumLineCount: root.stacked ? 2 : 1
                elide: Text.ElideRight
                HoverHandler { id: nameHover }
                ZmToolTip {
                    visible: nameHover.hovered
                    delay: 300
                    text: label.truncated ? root.name + "\n" + root.path : root.path
                }
            }
            ZmLabel {
                id: age
                // A time the core could not read has no age to show.
                visible: root.ageText !== ""
                x: root.stacked ? 0 : parent.width - width
                y: root.stacked ? label.height : (parent.height - height) / 2
                text: root.ageText
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
            }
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
