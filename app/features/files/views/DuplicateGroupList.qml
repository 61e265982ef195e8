import QtQuick
import ZmKit
import App

// The summary with the delete button for the whole selection, and the groups as one list of
// lines (each group's header, files and footer drawn as one card), built as they scroll into
// view.
Item {
    id: root
    required property duplicatesView view
    signal deleteRequested(int index)

    // The bar is as high as its button, which stays inside it.
    Item {
        id: summaryBar
        width: parent.width
        height: Math.max(summary.implicitHeight, deleteAll.visible ? deleteAll.height : 0)
        Row {
            id: summary
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            ZmLabel {
                objectName: "duplicates.groups"
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.groupsText
                textStyle: Zm.theme.titleSmall
            }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.wastedText
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.textSecondary
            }
        }
        TarvoButton {
            id: deleteAll
            objectName: "duplicatesTab.deleteAll"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.view.showDeleteAll
            enabled: !root.view.deleting
            busy: root.view.deleting
            destructive: true
            icon: ZmGlyph.Trash2
            text: root.view.deleteAllLabel
            onClicked: root.deleteRequested(-1)
        }
    }
    ListView {
        objectName: "duplicates.list"
        anchors.top: summaryBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: Files.duplicateRows
        delegate: DuplicateListLine {
            width: ListView.view.width
            view: root.view
            onDeleteRequested: group => root.deleteRequested(group)
        }
    }
}
