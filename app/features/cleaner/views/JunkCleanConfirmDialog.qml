import QtQuick
import ZmKit
import App

// Asks before a clean: what goes, from which categories, and where it ends up. Closes with
// true only through the confirming button.
TarvoDialog {
    id: root
    objectName: "cleaner.junk.confirm"
    readonly property cleanConfirmationView view: Cleaner.confirmation
    readonly property var s: Zm.theme.surfaces

    Rectangle {
        objectName: "cleaner.junk.confirm.box"
        implicitWidth: 460
        implicitHeight: column.implicitHeight + 48
        radius: DesktopTokens.borderRadiusMd
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.title

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16
            Row {
                width: parent.width
                spacing: 12
                ZmIcon {
                    glyph: ZmGlyph.Trash2
                    size: 20
                    color: root.s.inkMuted
                }
                Column {
                    width: parent.width - 32
                    spacing: 4
                    ZmLabel {
                        width: parent.width
                        text: root.view.title
                        textStyle: Zm.theme.titleLarge
                        font.pixelSize: 18
                        color: root.s.ink
                        wrapMode: Text.Wrap
                    }
                    ZmLabel {
                        objectName: "cleaner.junk.confirm.body"
                        width: parent.width
                        text: root.view.body
                        textStyle: Zm.theme.bodySmall
                        color: root.s.inkMuted
                        wrapMode: Text.Wrap
                    }
                }
            }
            AppCard {
                width: parent.width
                surface: "nested"
                Column {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: root.view.rows
                        delegate: Item {
                            required property junkSizedLine modelData
                            width: parent.width
                            height: 20
                            ZmLabel {
                                width: parent.width - sizeText.width - 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.label
                                textStyle: Zm.theme.bodySmall
                                elide: Text.ElideRight
                            }
                            JunkMonoLine {
                                id: sizeText
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                size: 12
                                tone: root.s.ink
                                text: modelData.size
                            }
                        }
                    }
                }
            }
            Row {
                width: parent.width
                spacing: 8
                visible: root.view.whereVisible
                ZmIcon { glyph: root.view.whereIcon; size: 16; color: root.s.inkMuted }
                ZmLabel {
                    objectName: "cleaner.junk.confirm.where"
                    width: parent.width - 24
                    text: root.view.whereText
                    textStyle: Zm.theme.bodySmall
                    wrapMode: Text.Wrap
                }
            }
            Row {
                width: parent.width
                spacing: 8
                visible: root.view.toolsVisible
                ZmIcon { glyph: ZmGlyph.Terminal; size: 16; color: root.s.inkMuted }
                ZmLabel {
                    width: parent.width - 24
                    text: root.view.toolsText
                    textStyle: Zm.theme.bodySmall
                    wrapMode: Text.Wrap
                }
            }
            // At the end of the line when both fit, the confirming button on a line of its own
            // when its words are longer.
            Flow {
                anchors.right: parent.right
                width: Math.min(parent.width, cancel.implicitWidth + spacing + ok.implicitWidth)
                spacing: 8
                TarvoButton {
                    id: cancel
                    objectName: "cleaner.junk.confirm.cancel"
                    kind: "secondary"
                    text: root.view.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    id: ok
                    objectName: "cleaner.junk.confirm.ok"
                    kind: "filled"
                    destructive: true
                    icon: ZmGlyph.Trash2
                    text: root.view.okLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
