import QtQuick
import ZmKit
import App

// A disk heading (name and size line) or one of its volumes, which selects on a tap.
Item {
    id: root
    required property volumeTreeRow row
    implicitHeight: row.isDisk ? 44 : 34
    activeFocusOnTab: !row.isDisk
    objectName: row.isDisk ? "diskUtility.disk" : "diskUtility.volume"
    Accessible.role: row.isDisk ? Accessible.Heading : Accessible.Button
    Accessible.name: row.title
    Accessible.description: row.hint
    Accessible.selected: row.selected
    Accessible.onPressAction: if (!row.isDisk) Files.selectVolume(row.deviceNode)
    Keys.onSpacePressed: if (!row.isDisk) Files.selectVolume(row.deviceNode)
    Keys.onReturnPressed: if (!row.isDisk) Files.selectVolume(row.deviceNode)

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: root.row.isDisk ? 0 : 14
        radius: 6
        visible: !root.row.isDisk && (root.row.selected || area.containsMouse)
        color: root.row.selected ? Zm.theme.selectedWash : Zm.theme.hoverOverlay
    }
    ZmIcon {
        id: icon
        x: root.row.isDisk ? 4 : 22
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.row.icon
        size: 16
        color: Zm.theme.textSecondary
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: detail.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        ZmLabel {
            width: parent.width
            text: root.row.title
            textStyle: Zm.theme.bodyMedium
            font.weight: root.row.isDisk || root.row.selected ? Font.DemiBold : Font.Normal
            color: root.row.systemRole ? Zm.theme.textSecondary : Zm.theme.textPrimary
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        ZmLabel {
            visible: root.row.isDisk
            width: parent.width
            text: root.row.detail
            font.pixelSize: 10
            color: Zm.theme.textSecondary
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
    ZmLabel {
        id: detail
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.row.isDisk
        text: root.row.detail
        font.pixelSize: 10
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !root.row.isDisk
        hoverEnabled: true
        onClicked: Files.selectVolume(root.row.deviceNode)
    }
    TarvoFocusRing { visible: root.activeFocus && !root.row.isDisk; target: root; cornerRadius: 4 }
}
