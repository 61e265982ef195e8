import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The About dialog: identity and version, the key features, quick links to the maker's
// website and the legal documents. A legal chip closes the dialog and opens the document.
TarvoDialog {
    id: root
    objectName: "about.dialog"
    readonly property aboutDialogView view: Settings.aboutDialog

    Rectangle {
        id: box
        implicitWidth: Math.min(520, (root.parent ? root.parent.width : 520) - 48)
        implicitHeight: Math.min(680, body.contentHeight + 48,
                                 (root.parent ? root.parent.height : 680) - 48)
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.productName

        Flickable {
            id: body
            anchors.fill: parent
            anchors.margins: 24
            clip: true
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            // In the margin, under the close button, clear of the texts and the button.
            ScrollBar.vertical: ZmScrollBar {
                parent: box
                x: box.width - width - 8
                y: closeButton.y + closeButton.height
                height: box.height - y - 24
            }

            Column {
                id: column
                width: body.width
                spacing: 20
                AboutDialogHeader { width: parent.width; view: root.view }
                AboutDialogHeading { text: root.view.featuresHeading }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.view.features
                        delegate: AboutFeatureChip {
                            required property aboutFeature modelData
                            width: (column.width - 8) / 2
                            feature: modelData
                        }
                    }
                }
                AboutDialogHeading { text: root.view.quickLinksHeading }
                Row {
                    id: quickLinks
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.view.quickLinks
                        delegate: AboutLinkButton {
                            required property aboutLink modelData
                            objectName: "about.dialog.link." + modelData.key
                            width: (quickLinks.width - 16) / 3
                            glyph: modelData.glyph
                            label: modelData.label
                            onTapped: Settings.activateLink(modelData.key)
                        }
                    }
                }
                AboutDialogHeading { text: root.view.legalHeading }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.view.legalLinks
                        delegate: TarvoChip {
                            required property aboutLink modelData
                            objectName: "about.dialog.legal." + modelData.key
                            icon: modelData.glyph
                            label: modelData.label
                            onTapped: {
                                root.close()
                                Settings.activateLink(modelData.key)
                            }
                        }
                    }
                }
                Column {
                    width: parent.width
                    spacing: 2
                    ZmLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.view.copyright
                        textStyle: Zm.theme.bodySmall
                        color: Zm.theme.textSecondary
                    }
                    ZmLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.view.madeIn
                        textStyle: Zm.theme.bodySmall
                        color: Zm.theme.textHint
                    }
                }
            }
        }
        TarvoIconButton {
            id: closeButton
            objectName: "about.dialog.close"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            icon: ZmGlyph.X
            tooltip: root.view.closeLabel
            Accessible.name: root.view.closeLabel
            onClicked: root.close()
        }
    }
}
