import QtQuick
import ZmKit
import App

// The duplicate finder: folder, minimum size and hidden files, then the groups of
// identical files with the files proposed for removal ticked.
Item {
    id: root
    objectName: "files.duplicates"
    readonly property duplicatesView view: Files.duplicates

    Component.onCompleted: pathField.text = Files.duplicates.path

    TarvoTextField {
        id: pathField
        objectName: "duplicates.path"
        x: 24
        width: parent.width - 48
        placeholderText: root.view.pathHint
        onAccepted: Files.setDuplicatesPath(text)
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
            objectName: "duplicates.minSize"
            anchors.verticalCenter: parent.verticalCenter
            accessibleName: root.view.minSizeLabel
            value: root.view.sizeShown
            items: root.view.sizeChoices.map(choice => ({ label: choice.label, value: choice.value }))
            onChosen: value => Files.setDuplicatesMinSize(value)
        }
        TarvoCheckbox {
            objectName: "duplicates.includeHidden"
            anchors.verticalCenter: parent.verticalCenter
            checked: root.view.includeHidden
            label: root.view.includeHiddenLabel
            onToggled: value => Files.setIncludeHidden(value)
        }
    }
    TarvoButton {
        objectName: "duplicates.find"
        anchors.verticalCenter: options.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 24
        enabled: !root.view.scanning
        busy: root.view.scanning
        icon: ZmGlyph.Search
        text: root.view.findLabel
        onClicked: Files.scanDuplicates(pathField.text)
    }
    AppAlert {
        id: notes
        objectName: "duplicates.notes"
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
            objectName: "duplicates.error"
            width: parent.width
            visible: root.view.showError
            tone: "error"
            message: root.view.errorText
        }
        Column {
            objectName: "duplicates.scanning"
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
            ZmLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.slowHint
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
        }
        TarvoEmptyState {
            objectName: "duplicates.idle"
            anchors.fill: parent
            visible: root.view.showIdle
            icon: ZmGlyph.Layers2
            title: root.view.idleTitle
            message: root.view.idleHint
        }
        TarvoEmptyState {
            objectName: "duplicates.none"
            anchors.fill: parent
            visible: root.view.showNone
            icon: ZmGlyph.CheckCircle2
            title: root.view.noneText
        }
        TarvoEmptyState {
            objectName: "duplicates.incomplete"
            anchors.fill: parent
            visible: root.view.showIncomplete
            icon: ZmGlyph.AlertTriangle
            title: root.view.notesText
        }
        DuplicateGroupList {
            anchors.fill: parent
            visible: root.view.showGroups
            view: root.view
            onDeleteRequested: index => {
                Files.prepareDuplicatesDelete(index)
                confirm.open()
            }
        }
    }
    TrashConfirmDialog {
        id: confirm
        title: Files.duplicatesDeleteTitle
        question: Files.duplicatesDeleteBody
        confirmLabel: Files.trashConfirm
        cancelLabel: Files.cancelLabel
        consent: Files.duplicatesEveryCopy
        onFinished: result => { if (result === true) Files.deleteDuplicates(confirm.consentGiven) }
    }
}
