import QtQuick
import ZmKit
import App

// The folders of a custom scan: add through the folder chooser, remove one by one.
AppCard {
    id: root
    objectName: "security.malware.folders"
    required property malwareTabView view
    height: column.implicitHeight + 28
    padding: 14

    Column {
        id: column
        width: parent.width
        spacing: 8
        Item {
            width: parent.width
            height: addButton.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZmIcon { glyph: ZmGlyph.Folder; size: 16; color: Zm.theme.textSecondary }
                ZmLabel {
                    text: root.view.foldersTitle
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.Heading
                }
            }
            TarvoButton {
                id: addButton
                objectName: "security.malware.addFolder"
                anchors.right: parent.right
                kind: "text"
                icon: ZmGlyph.Plus
                text: root.view.addFolderLabel
                onClicked: Security.addScanFolder()
            }
        }
        ZmLabel {
            objectName: "security.malware.noFolders"
            visible: root.view.folders.length === 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.view.noFolders
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        Repeater {
            model: root.view.folders
            delegate: Item {
                required property pathLineView modelData
                required property int index
                objectName: "security.malware.folder"
                width: column.width
                height: 28
                ZmIcon {
                    id: folderIcon
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: ZmGlyph.Folder
                    size: 14
                    color: Zm.theme.textSecondary
                }
                ZmLabel {
                    x: folderIcon.width + 8
                    width: parent.width - x - 36
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.path
                    textStyle: Zm.theme.mono(11, Zm.theme.textPrimary, 1.2)
                    elide: Text.ElideRight
                }
                TarvoIconButton {
                    objectName: "security.malware.removeFolder"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZmGlyph.X
                    tooltip: parent.modelData.removeLabel
                    onClicked: Security.removeScanFolder(parent.index)
                }
            }
        }
    }
}
