import QtQuick
import ZmKit
import App

// The quarantine: empty (pointing to the malware scan), or the summary with "Delete all
// for good" and the table of quarantined files. Made anew each time it is shown, it
// reads the folder again (which also purges expired files).
Item {
    id: root
    objectName: "security.quarantine"
    readonly property quarantineTabView view: Security.quarantine
    Component.onCompleted: Qt.callLater(Security.loadQuarantine)

    AppCard {
        objectName: "security.quarantine.empty"
        visible: root.view.empty
        x: 24
        y: 16
        width: root.width - 48
        height: empty.implicitHeight + 48
        TarvoEmptyState {
            id: empty
            anchors.fill: parent
            icon: ZmGlyph.FolderLock
            title: root.view.emptyTitle
            message: root.view.emptyBody
            actions: [
                TarvoButton {
                    objectName: "security.quarantine.goToMalware"
                    kind: "text"
                    icon: ZmGlyph.Search
                    text: root.view.goToMalwareLabel
                    onClicked: Security.goToMalware()
                }
            ]
        }
    }
    Flickable {
        objectName: "security.quarantine.list"
        visible: !root.view.empty
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 24
            y: 16
            width: root.width - 48
            spacing: 12
            Item {
                width: parent.width
                height: deleteAll.height
                ZmLabel {
                    objectName: "security.quarantine.summary"
                    width: parent.width - deleteAll.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.view.summary
                    textStyle: Zm.theme.mono(12, Zm.theme.textSecondary, 1.3)
                    wrapMode: Text.Wrap
                }
                TarvoButton {
                    id: deleteAll
                    objectName: "security.quarantine.deleteAll"
                    anchors.right: parent.right
                    kind: "text"
                    icon: ZmGlyph.Trash2
                    text: root.view.deleteAllLabel
                    onClicked: confirm.ask(Security.confirmDeleteAllQuestion(), root.view.deleteAllLabel, "")
                }
            }
            AppCard {
                width: parent.width
                height: table.implicitHeight + 16
                padding: 8
                Column {
                    id: table
                    width: parent.width
                    QuarantineRow {
                        width: parent.width
                        header: true
                        cells: root.view.columns
                        view: root.view
                    }
                    Repeater {
                        model: root.view.rows
                        delegate: QuarantineRow {
                            required property quarantineRowView modelData
                            width: table.width
                            row: modelData
                            cells: [modelData.file, modelData.from, modelData.why, modelData.when, modelData.size]
                            view: root.view
                            onDeleteAsked: confirm.ask(Security.confirmDeleteQuestion(modelData.quarantinePath),
                                                       root.view.deleteLabel, modelData.quarantinePath)
                        }
                    }
                }
            }
        }
    }
    QuarantineConfirmDialog {
        id: confirm
        cancelLabel: root.view.cancelLabel
        onConfirmed: path => {
            if (path === "") Security.deleteAllQuarantined()
            else Security.deleteQuarantined(path)
        }
    }
}
