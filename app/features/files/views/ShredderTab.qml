import QtQuick
import ZmKit
import App

// The shredder: the chosen files with the pass count, the run, and the summary card.
Item {
    id: root
    objectName: "files.shredder"
    readonly property shredderView view: Files.shredder

    ShredderFileView {
        anchors.fill: parent
        visible: root.view.showFiles
        view: root.view
        onShredRequested: confirm.open()
        onAddRequested: addDialog.open()
    }
    Column {
        objectName: "shredder.running"
        anchors.centerIn: parent
        visible: root.view.shredding
        spacing: 12
        TarvoSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            accessibleName: root.view.shreddingTitle
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.shreddingTitle
            textStyle: Zm.theme.titleMedium
            Accessible.role: Accessible.Heading
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.shreddingDetail
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
        }
    }
    ShredComplete {
        anchors.centerIn: parent
        width: Math.min(400, parent.width - 48)
        visible: root.view.showResult
        view: root.view
    }
    ShredAddFilesDialog {
        id: addDialog
        view: root.view
        onFinished: result => { if (result) Files.addShredderPaths(result) }
    }
    ShredConfirmDialog {
        id: confirm
        view: root.view
        onFinished: result => { if (result === true) Files.shred() }
    }
}
