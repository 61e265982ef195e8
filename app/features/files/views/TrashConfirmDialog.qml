import QtQuick
import ZmKit
import App

// Asks before an item goes to the Trash; finishes with true only when confirmed.
TarvoDialog {
    id: root
    objectName: "trashConfirmDialog"
    property string title: ""
    property string question: ""
    property string confirmLabel: ""
    property string cancelLabel: ""
    // When set, what the move leaves in place (a file that keeps other names).
    property string note: ""
    // When set, a choice of its own that the user ticks before the confirm button works: what
    // the move costs beyond the question (the last copy of a file, say).
    property string consent: ""
    property bool consentGiven: false
    onAboutToShow: consentGiven = false

    Rectangle {
        implicitWidth: 420 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        Column {
            id: column
            x: 24
            y: 24
            width: 420
            spacing: 16
            ZmLabel {
                width: parent.width
                text: root.title
                textStyle: Zm.theme.titleLarge
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                objectName: "trashConfirmDialog.question"
                width: parent.width
                text: root.question
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            ZmLabel {
                objectName: "trashConfirmDialog.note"
                visible: root.note !== ""
                width: parent.width
                text: root.note
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.statusWarning
                wrapMode: Text.Wrap
            }
            Row {
                objectName: "trashConfirmDialog.consent"
                visible: root.consent !== ""
                width: parent.width
                spacing: 8
                TarvoCheckbox {
                    id: consentBox
                    objectName: "trashConfirmDialog.consentBox"
                    checked: root.consentGiven
                    semanticLabel: root.consent
                    onToggled: value => root.consentGiven = value
                }
                ZmLabel {
                    objectName: "trashConfirmDialog.consentText"
                    width: parent.width - consentBox.width - 8
                    anchors.verticalCenter: consentBox.verticalCenter
                    text: root.consent
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.Medium
                    color: Zm.theme.statusCritical
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                    TapHandler { onTapped: root.consentGiven = !root.consentGiven }
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "largeFileDeleteDialog.cancel"
                    kind: "text"
                    text: root.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "largeFileDeleteDialog.confirm"
                    destructive: true
                    enabled: root.consent === "" || root.consentGiven
                    text: root.confirmLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
