import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Wake-on-LAN: a MAC address and an optional name to wake or save, the last result, a note
// on what the target needs, and the saved devices with their last wake.
Item {
    id: root
    objectName: "tools.wol"
    readonly property var tool: Tools.wol
    readonly property wolToolView view: tool ? tool.view : emptyView
    property wolToolView emptyView

    function wake() {
        if (root.tool) root.tool.wake(mac.text)
    }
    function save() {
        if (root.tool && root.tool.save(name.text, mac.text)) {
            mac.text = ""
            name.text = ""
        }
    }

    Column {
        id: form
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 8
        ZmLabel {
            text: root.view.macLabel
            textStyle: Zm.theme.labelLarge
        }
        Row {
            width: parent.width
            spacing: 8
            TarvoTextField {
                id: mac
                objectName: "tools.wol.mac"
                width: (parent.width - 8) * 0.6
                placeholderText: root.view.macHint
                font.family: ZmFonts.mono
                font.letterSpacing: 1
                Accessible.name: root.view.macLabel
                onTextEdited: {
                    const formatted = root.tool ? root.tool.formatMac(text) : text
                    if (formatted !== text) text = formatted
                    cursorPosition = text.length
                }
                onAccepted: root.wake()
            }
            TarvoTextField {
                id: name
                objectName: "tools.wol.name"
                width: (parent.width - 8) * 0.4
                placeholderText: root.view.nameHint
                Accessible.name: root.view.nameHint
            }
        }
        Item {
            width: parent.width
            height: Math.max(buttons.height, badge.height)
            Row {
                id: buttons
                spacing: 8
                TarvoButton {
                    objectName: "tools.wol.wake"
                    icon: ZmGlyph.Power
                    text: root.view.wakeLabel
                    busy: root.view.sending
                    enabled: !root.view.sending
                    onClicked: root.wake()
                }
                TarvoButton {
                    objectName: "tools.wol.save"
                    kind: "secondary"
                    icon: ZmGlyph.Save
                    text: root.view.saveLabel
                    onClicked: root.save()
                }
            }
            AppAlert {
                id: badge
                objectName: "tools.wol.result"
                visible: root.view.hasResult
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - buttons.width - 16)
                tone: root.view.resultTone
                message: root.view.resultText
            }
        }
        AppAlert {
            width: parent.width
            tone: "info"
            message: root.view.info
        }
    }
    Rectangle {
        id: divider
        anchors.top: form.bottom
        anchors.topMargin: 12
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Row {
        id: listHeader
        anchors.top: divider.bottom
        anchors.topMargin: 10
        x: 16
        spacing: 8
        ZmLabel {
            text: root.view.savedTitle
            textStyle: Zm.theme.titleSmall
            Accessible.role: Accessible.Heading
        }
        AppBadge {
            objectName: "tools.wol.count"
            anchors.verticalCenter: parent.verticalCenter
            label: root.view.savedCount
        }
    }
    Item {
        anchors.top: listHeader.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        TarvoEmptyState {
            objectName: "tools.wol.empty"
            visible: root.view.devices.length === 0
            anchors.fill: parent
            icon: ZmGlyph.Monitor
            title: root.view.emptyTitle
            message: root.view.emptyHint
        }
        ListView {
            id: list
            objectName: "tools.wol.devices"
            visible: root.view.devices.length > 0
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.devices
            ScrollBar.vertical: ZmScrollBar {}
            delegate: WolDeviceRow {
                required property wolDeviceRowView modelData
                width: list.width
                row: modelData
                wakeLabel: root.view.rowWakeLabel
                removeTip: root.view.removeTip
                sending: root.view.sending
                onWoken: mac.text = root.tool.wakeDevice(modelData.index)
                onRemoved: root.tool.remove(modelData.index)
            }
        }
    }
}
