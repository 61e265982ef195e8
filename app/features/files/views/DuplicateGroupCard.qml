import QtQuick
import ZmKit
import App

// One group of identical files: its name, size and copies, a row per file, and the
// group's select, deselect and delete buttons.
AppCard {
    id: root
    objectName: "duplicates.group"
    property duplicatesView view
    required property int groupIndex
    required property string title
    required property string size
    required property string copies
    required property var files
    required property int selectedCount
    required property string deleteLabel
    signal deleteRequested()
    height: column.implicitHeight + 32

    Column {
        id: column
        width: parent.width
        spacing: 6
        Row {
            width: parent.width
            spacing: 10
            ZmIcon { anchors.verticalCenter: parent.verticalCenter; glyph: ZmGlyph.Layers2; size: 16; color: Zm.theme.textSecondary }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, column.width - 260)
                text: root.title
                textStyle: Zm.theme.titleSmall
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.size
                textStyle: Zm.theme.bodyMedium
            }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.copies
                font.pixelSize: 10
                color: Zm.theme.textSecondary
            }
        }
        Rectangle { width: parent.width; height: 1; color: Zm.theme.borderColor }
        Repeater {
            model: root.files
            delegate: DuplicateFileRow {
                required property duplicateFileRow modelData
                width: column.width
                row: modelData
                view: root.view
            }
        }
        Item {
            width: parent.width
            height: 32
            Row {
                spacing: 4
                TarvoButton {
                    kind: "text"
                    enabled: !root.view.deleting
                    text: root.view.selectAllLabel
                    onClicked: Files.selectGroup(root.groupIndex)
                }
                TarvoButton {
                    kind: "text"
                    enabled: !root.view.deleting
                    text: root.view.deselectAllLabel
                    onClicked: Files.deselectGroup(root.groupIndex)
                }
            }
            TarvoButton {
                objectName: "duplicateGroupCard.delete"
                anchors.right: parent.right
                visible: root.selectedCount > 0
                enabled: !root.view.deleting
                busy: root.view.deleting
                destructive: true
                icon: ZmGlyph.Trash2
                text: root.deleteLabel
                onClicked: root.deleteRequested()
            }
        }
    }
}
