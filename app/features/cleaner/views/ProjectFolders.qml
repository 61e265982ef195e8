import QtQuick
import ZmKit
import App

// The user's project folders as chips that can be removed, and the add button; locked while
// a scan or a clean runs.
Flow {
    id: root
    objectName: "cleaner.projects.folders"
    property projectsTabView view
    readonly property var s: Zm.theme.surfaces
    spacing: 8

    ZmLabel {
        height: 30
        verticalAlignment: Text.AlignVCenter
        text: root.view.foldersCaption
        textStyle: Zm.theme.bodySmall
        font.bold: true
        color: Zm.theme.textSecondary
    }
    Repeater {
        model: root.view.folders
        delegate: Rectangle {
            required property projectFolderChip modelData
            height: 30
            width: chipRow.implicitWidth + 16
            radius: 15
            color: root.s.well
            Row {
                id: chipRow
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                JunkMonoLine {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 360)
                    size: 12
                    tone: root.s.ink
                    text: modelData.path
                }
                TarvoIconButton {
                    objectName: "cleaner.projects.removeFolder." + modelData.path
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: root.view.controlsEnabled
                    icon: ZmGlyph.X
                    tooltip: modelData.removeTooltip
                    onClicked: Cleaner.projects.removeFolder(modelData.path)
                }
            }
        }
    }
    TarvoButton {
        objectName: "cleaner.projects.addFolder"
        kind: "text"
        enabled: root.view.controlsEnabled
        icon: ZmGlyph.Folder
        text: root.view.addFolderLabel
        onClicked: Cleaner.projects.addFolder()
    }
}
