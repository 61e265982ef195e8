import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The permissions editor: the administrator note, the path bar with its choosers, then
// the reading spinner, the idle hint or the editor of the chosen item.
Item {
    id: root
    objectName: "tools.perms"
    readonly property var tool: Tools.permissions
    readonly property permissionsToolView view: tool ? tool.view : emptyView
    property permissionsToolView emptyView

    Connections {
        target: root.tool
        function onPathChosen(path) { pathField.text = path }
    }

    AppAlert {
        id: note
        x: 16
        y: 8
        width: parent.width - 32
        tone: "warning"
        message: root.view.adminWarning
    }
    Row {
        id: pathBar
        anchors.top: note.bottom
        anchors.topMargin: 10
        x: 16
        width: parent.width - 32
        spacing: 8
        TarvoTextField {
            id: pathField
            objectName: "tools.perms.path"
            width: parent.width - pickFile.width - pickFolder.width - 2 * 8
            placeholderText: root.view.pathHint
            font.family: ZmFonts.mono
            onAccepted: root.tool.submitPath(text)
        }
        TarvoButton {
            id: pickFile
            objectName: "tools.perms.pickFile"
            icon: ZmGlyph.File
            text: root.view.fileLabel
            enabled: !root.view.loading
            onClicked: root.tool.pickFile()
        }
        TarvoButton {
            id: pickFolder
            objectName: "tools.perms.pickFolder"
            kind: "secondary"
            icon: ZmGlyph.Folder
            text: root.view.folderLabel
            enabled: !root.view.loading
            onClicked: root.tool.pickFolder()
        }
    }
    Rectangle {
        id: divider
        anchors.top: pathBar.bottom
        anchors.topMargin: 10
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Item {
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        ToolBusyView {
            objectName: "tools.perms.reading"
            visible: root.view.body === "loading"
            anchors.fill: parent
            text: root.view.readingText
        }
        TarvoEmptyState {
            objectName: "tools.perms.idle"
            visible: root.view.body === "idle"
            anchors.fill: parent
            icon: ZmGlyph.Lock
            title: root.view.idleTitle
            message: root.view.idleHint
        }
        PermissionsEditor {
            visible: root.view.body === "editor"
            anchors.fill: parent
            tool: root.tool
            view: root.view
        }
    }
}
