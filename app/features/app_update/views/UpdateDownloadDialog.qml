import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Chooses the installer format and the folder, then starts the download and closes; a
// folder that takes no file keeps the dialog open with the reason. A copy whose updates come
// from the system only gets that notice.
TarvoDialog {
    id: root
    objectName: "update-download-dialog"
    readonly property UpdateDownloadSession session: AppUpdate.newDownloadSession(root)

    ZmDialog {
        objectName: root.objectName
        implicitWidth: width
        implicitHeight: height
        initialWidth: root.session.managed ? 560 : 580
        initialHeight: root.session.managed ? 260 : 460
        minWidth: root.session.managed ? 360 : 420
        minHeight: root.session.managed ? 220 : 320
        resizable: true
        icon: ZmGlyph.Download
        iconColor: Zm.theme.textSecondary
        title: root.session.dialogTitle
        Accessible.role: Accessible.Dialog
        Accessible.name: root.session.dialogTitle
        onCloseRequested: root.finish(undefined)
        actions: [
            Row {
                spacing: 8
                TarvoButton {
                    objectName: root.session.managed ? "update-dialog-close" : "update-download-cancel"
                    kind: "secondary"
                    text: root.session.managed ? root.session.closeText : root.session.cancelText
                    onClicked: root.finish(undefined)
                }
                TarvoButton {
                    objectName: "update-download-start"
                    visible: !root.session.managed
                    enabled: root.session.canDownload
                    kind: "filled"
                    icon: ZmGlyph.Download
                    text: root.session.downloadText
                    onClicked: { if (root.session.startDownload()) root.finish(true) }
                }
            }
        ]

        UpdatesManagedNotice {
            x: 24
            y: 20
            width: parent.width - 48
            visible: root.session.managed
            title: root.session.managedTitle
            message: root.session.managedMessage
        }
        Flickable {
            id: scroller
            anchors.fill: parent
            visible: !root.session.managed
            clip: true
            contentHeight: content.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}

            Column {
                id: content
                x: 24
                y: 20
                width: scroller.width - 48
                spacing: 12

                TarvoSpinner { visible: root.session.loading }
                AppAlert {
                    objectName: "update-download-load-error"
                    width: parent.width
                    visible: root.session.loadFailed
                    tone: "error"
                    title: root.session.loadErrorTitle
                    message: root.session.loadErrorText
                }
                UpdateSectionHeading { text: root.session.formatTitle }
                Column {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: root.session.formats
                        delegate: UpdateFormatRow {
                            required property string key
                            required icon
                            required label
                            required detail
                            required selected
                            objectName: "update-download-row-" + key
                            width: parent.width
                            onChosen: root.session.select(key)
                        }
                    }
                }
                UpdateSectionHeading { text: root.session.saveInTitle }
                Row {
                    width: parent.width
                    spacing: 8
                    TarvoTextField {
                        objectName: "update-download-folder"
                        width: parent.width - choose.width - 8
                        readOnly: true
                        text: root.session.folder
                        error: root.session.folderError !== ""
                        Accessible.name: root.session.saveInTitle
                    }
                    TarvoButton {
                        id: choose
                        objectName: "update-download-choose-folder"
                        kind: "secondary"
                        icon: ZmGlyph.Folder
                        text: root.session.chooseFolderText
                        onClicked: root.session.chooseFolder()
                    }
                }
                Row {
                    objectName: "update-download-folder-error"
                    width: parent.width
                    visible: root.session.folderError !== ""
                    spacing: 6
                    ZmIcon { glyph: ZmGlyph.AlertOctagon; size: 14; color: Zm.theme.statusCritical }
                    ZmLabel {
                        width: parent.width - 20
                        text: root.session.folderError
                        textStyle: Zm.theme.bodySmall
                        color: Zm.theme.statusCritical
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                }
                ZmLabel {
                    objectName: "update-download-picker-unavailable"
                    width: parent.width
                    visible: root.session.pickerUnavailable
                    text: root.session.pickerUnavailableText
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
