import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The release details: version, release date and badges, the warnings that apply, the
// download (its progress, the saved installer, or the way to start one) and the release
// notes. Rebuilt on every update state.
TarvoDialog {
    id: root
    objectName: "update-details-dialog"
    readonly property var view: AppUpdate.details

    ZmDialog {
        objectName: root.objectName
        id: frame
        implicitWidth: width
        implicitHeight: height
        initialWidth: 640
        initialHeight: 600
        minWidth: 420
        minHeight: 320
        resizable: true
        icon: ZmGlyph.Info
        iconColor: Zm.theme.textSecondary
        title: root.view.dialogTitle
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.dialogTitle
        onCloseRequested: root.finish(undefined)
        actions: [
            UpdateActionRow {
                model: AppUpdate.detailsActions
                onTriggered: (key) => { if (AppUpdate.act(key)) root.finish(key) }
            }
        ]

        Flickable {
            id: scroller
            anchors.fill: parent
            clip: true
            contentHeight: content.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}

            Column {
                id: content
                x: 24
                y: 20
                width: scroller.width - 48
                spacing: 16

                AppAlert {
                    objectName: "update-dialog-no-installer"
                    width: parent.width
                    visible: root.view.noInstaller
                    tone: "info"
                    message: root.view.noInstallerText
                    actions: [
                        TarvoButton {
                            objectName: "update-dialog-open-download-page"
                            kind: "secondary"
                            text: root.view.openDownloadPageText
                            onClicked: AppUpdate.act(objectName)
                        }
                    ]
                }
                UpdatesManagedNotice {
                    width: parent.width
                    visible: root.view.managed
                    title: root.view.managedTitle
                    message: root.view.managedMessage
                }
                ZmLabel {
                    objectName: "update-details-no-info"
                    width: parent.width
                    visible: !root.view.managed && !root.view.hasRelease
                    topPadding: 120
                    horizontalAlignment: Text.AlignHCenter
                    text: root.view.noInfoText
                    textStyle: Zm.theme.bodyMedium
                    color: Zm.theme.textSecondary
                }
                Column {
                    objectName: "update-details-release"
                    width: parent.width
                    visible: root.view.hasRelease
                    spacing: 16

                    Column {
                        width: parent.width
                        spacing: 6
                        ZmLabel {
                            objectName: "update-details-version"
                            text: root.view.versionTitle
                            textStyle: Zm.theme.headlineSmall
                            color: Zm.theme.textPrimary
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Row {
                            spacing: 8
                            ZmLabel {
                                objectName: "update-details-released"
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.view.releaseLine
                                textStyle: Zm.theme.bodySmall
                                color: Zm.theme.textSecondary
                            }
                            AppBadge {
                                objectName: "update-details-stability"
                                anchors.verticalCenter: parent.verticalCenter
                                label: root.view.stabilityBadge
                                tone: root.view.stabilityTone
                            }
                            AppBadge {
                                objectName: "update-details-critical-badge"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.view.critical
                                label: root.view.criticalBadge
                                tone: "error"
                            }
                        }
                    }
                    AppAlert {
                        objectName: "update-details-critical"
                        width: parent.width
                        visible: root.view.critical
                        tone: "error"
                        title: root.view.criticalTitle
                        message: root.view.criticalMessage
                    }
                    AppAlert {
                        objectName: "update-details-error"
                        width: parent.width
                        visible: root.view.failed
                        tone: "error"
                        title: root.view.failedTitle
                        message: root.view.failedText
                    }
                    Column {
                        objectName: "update-details-download-section"
                        width: parent.width
                        visible: root.view.downloadSection
                        spacing: 8
                        UpdateSectionHeading { text: root.view.downloadSectionTitle }
                        AppCard {
                            objectName: "update-details-downloading"
                            width: parent.width
                            visible: root.view.downloading
                            surface: "nested"
                            Column {
                                width: parent.width
                                spacing: 8
                                Item {
                                    width: parent.width
                                    height: cancel.height
                                    TarvoSpinner {
                                        id: spinner
                                        anchors.verticalCenter: parent.verticalCenter
                                        accessibleName: root.view.downloadingText
                                    }
                                    ZmLabel {
                                        anchors.left: spinner.right
                                        anchors.leftMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: root.view.downloadingText
                                        textStyle: Zm.theme.bodyMedium
                                        color: Zm.theme.textPrimary
                                    }
                                    TarvoButton {
                                        id: cancel
                                        objectName: "update-details-cancel"
                                        anchors.right: parent.right
                                        kind: "secondary"
                                        text: root.view.cancelText
                                        onClicked: AppUpdate.act(objectName)
                                    }
                                }
                                UpdateProgressLine {
                                    width: parent.width
                                    progress: root.view.progress
                                    percentText: root.view.percentText
                                }
                            }
                        }
                        UpdateSavedFileView {
                            width: parent.width
                            visible: root.view.saved
                            view: root.view.savedFile
                        }
                        TarvoButton {
                            objectName: "update-details-download"
                            visible: root.view.downloadButton
                            kind: "filled"
                            icon: ZmGlyph.Download
                            text: root.view.downloadButtonText
                            onClicked: AppUpdate.act(objectName)
                        }
                    }
                    Column {
                        objectName: "update-details-notes"
                        width: parent.width
                        visible: root.view.hasNotes
                        spacing: 8
                        UpdateSectionHeading { text: root.view.notesTitle }
                        AppCard {
                            width: parent.width
                            surface: "nested"
                            Text {
                                objectName: "update-details-notes-text"
                                width: parent.width
                                text: AppUpdate.notesHtml(root.view.notes, Zm.theme.primaryColor)
                                textFormat: Text.RichText
                                wrapMode: Text.Wrap
                                color: Zm.theme.textPrimary
                                font.pixelSize: Zm.theme.bodyMedium.size
                                onLinkActivated: (link) => AppUpdate.openNoteLink(link)
                                HoverHandler {
                                    cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
