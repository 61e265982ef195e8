import QtQuick
import ZmKit
import App

// The large-file finder: folder, minimum size and kind, then the largest files as a
// table ordered by the column the user picks.
Item {
    id: root
    objectName: "files.largeFiles"
    readonly property largeFilesView view: Files.largeFiles

    Component.onCompleted: pathField.text = Files.largeFiles.path

    TarvoTextField {
        id: pathField
        objectName: "largeFiles.path"
        x: 24
        width: parent.width - 48
        placeholderText: root.view.pathHint
        onAccepted: Files.setLargeFilesPath(text)
    }
    Row {
        id: options
        anchors.top: pathField.bottom
        anchors.topMargin: 10
        x: 24
        spacing: 10
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.minSizeLabel
            textStyle: Zm.theme.bodyMedium
            Accessible.ignored: true
        }
        TarvoDropdown {
            objectName: "largeFiles.minSize"
            anchors.verticalCenter: parent.verticalCenter
            accessibleName: root.view.minSizeLabel
            value: root.view.sizeShown
            items: root.view.sizeChoices.map(choice => ({ label: choice.label, value: choice.value }))
            onChosen: value => Files.setLargeFilesMinSize(value)
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.view.showKinds
            text: root.view.kindLabel
            textStyle: Zm.theme.bodyMedium
            Accessible.ignored: true
        }
        TarvoDropdown {
            objectName: "largeFiles.kind"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.view.showKinds
            accessibleName: root.view.kindLabel
            value: root.view.kindShown
            items: root.view.kindChoices.map(choice => ({ label: choice.label, value: choice.value }))
            onChosen: value => Files.setLargeFilesKind(value)
        }
    }
    TarvoButton {
        objectName: "largeFiles.scan"
        anchors.verticalCenter: options.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 24
        enabled: !root.view.scanning
        busy: root.view.scanning
        icon: ZmGlyph.Search
        text: root.view.scanLabel
        onClicked: Files.scanLargeFiles(pathField.text)
    }
    AppAlert {
        id: notes
        objectName: "largeFiles.notes"
        anchors.top: options.bottom
        anchors.topMargin: visible ? 10 : 0
        x: 24
        width: parent.width - 48
        height: visible ? implicitHeight : 0
        visible: root.view.showNotes
        tone: "warning"
        message: root.view.notesText
    }
    Item {
        anchors.top: notes.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48

        AppAlert {
            objectName: "largeFiles.error"
            width: parent.width
            visible: root.view.showError
            tone: "error"
            message: root.view.errorText
        }
        Column {
            objectName: "largeFiles.scanning"
            anchors.centerIn: parent
            visible: root.view.scanning
            spacing: 8
            TarvoSpinner {
                anchors.horizontalCenter: parent.horizontalCenter
                accessibleName: root.view.scanningTitle
            }
            ZmLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.scanningTitle
                textStyle: Zm.theme.bodyMedium
            }
        }
        TarvoEmptyState {
            objectName: "largeFiles.idle"
            anchors.fill: parent
            visible: root.view.showIdle
            icon: ZmGlyph.FileArchive
            title: root.view.idleTitle
            message: root.view.idleHint
        }
        TarvoEmptyState {
            objectName: "largeFiles.none"
            anchors.fill: parent
            visible: root.view.showNone
            icon: ZmGlyph.SearchX
            title: root.view.noneText
        }
        TarvoEmptyState {
            objectName: "largeFiles.incomplete"
            anchors.fill: parent
            visible: root.view.showIncomplete
            icon: ZmGlyph.AlertTriangle
            title: root.view.notesText
        }
        LargeFileTable {
            anchors.fill: parent
            visible: root.view.showTable
            view: root.view
            onDeleteRequested: path => {
                Files.prepareLargeFileDelete(path)
                confirm.open()
            }
        }
    }
    TrashConfirmDialog {
        id: confirm
        title: Files.trashTitle
        question: Files.largeFileQuestion
        note: Files.largeFileNote
        confirmLabel: Files.trashConfirm
        cancelLabel: Files.cancelLabel
        onFinished: result => { if (result === true) Files.deleteLargeFile() }
    }
}
