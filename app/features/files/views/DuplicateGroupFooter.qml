import QtQuick
import ZmKit
import App

// The foot of a group's card: select and deselect the group, and delete its ticked files.
Item {
    id: root
    property duplicatesView view
    property int group
    property int selectedCount
    property string deleteLabel
    signal deleteRequested()

    Row {
        y: 4
        spacing: 4
        TarvoButton {
            kind: "text"
            enabled: !root.view.deleting
            text: root.view.selectAllLabel
            onClicked: Files.selectGroup(root.group)
        }
        TarvoButton {
            kind: "text"
            enabled: !root.view.deleting
            text: root.view.deselectAllLabel
            onClicked: Files.deselectGroup(root.group)
        }
    }
    TarvoButton {
        objectName: "duplicateGroupCard.delete"
        anchors.right: parent.right
        y: 4
        visible: root.selectedCount > 0
        enabled: !root.view.deleting
        busy: root.view.deleting
        destructive: true
        icon: ZmGlyph.Trash2
        text: root.deleteLabel
        onClicked: root.deleteRequested()
    }
}
