import QtQuick
import ZmKit
import App

// One nearby network: signal bars, the name (bold with a check for the current one), the
// channel and band, the signal with its bar, and the security (a warning when the current
// network's security is weak). Compact below 380 points.
Item {
    id: root
    objectName: "network.wifi.network"
    property nearbyNetworkRow network
    readonly property bool compact: width < 380
    height: 48
    Accessible.role: Accessible.ListItem
    Accessible.name: network.name + " " + network.signal + " " + network.security

    Rectangle {
        anchors.fill: parent
        radius: 6
        visible: root.network.current
        color: Zm.theme.selectedWash
    }
    SignalBars {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        height: 17
        lit: root.network.bars
    }
    Column {
        x: 40
        width: parent.width - x - signalColumn.width - securityRow.width - 32
        anchors.verticalCenter: parent.verticalCenter
        Row {
            width: parent.width
            spacing: 4
            ZmLabel {
                width: Math.min(implicitWidth, parent.width - 18)
                text: root.network.name
                font.weight: root.network.current ? Font.Bold : Font.Medium
                elide: Text.ElideRight
            }
            ZmIcon { visible: root.network.current; glyph: ZmGlyph.CheckCircle2; size: 12; color: Zm.theme.primaryColor; anchors.verticalCenter: parent.verticalCenter }
        }
        ZmLabel {
            text: root.compact ? root.network.channelShort : root.network.channel
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
    }
    Column {
        id: signalColumn
        anchors.right: securityRow.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        spacing: 3
        ZmLabel { text: root.network.signal; font.family: ZmFonts.mono; font.pixelSize: 11 }
        Rectangle {
            width: parent.width
            height: 3
            radius: 1.5
            color: Zm.theme.surfaces.line
            Rectangle { width: parent.width * root.network.percent; height: parent.height; radius: 1.5; color: Zm.theme.primaryColor }
        }
    }
    Row {
        id: securityRow
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        ZmIcon {
            glyph: root.network.securityIcon
            size: 14
            color: root.network.weak ? Zm.theme.statusWarningColor : Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
            HoverHandler { id: securityHover }
            ZmToolTip { visible: root.compact && securityHover.hovered; text: root.network.security }
        }
        ZmLabel {
            visible: !root.compact
            width: Math.min(implicitWidth, 110)
            text: root.network.security
            textStyle: Zm.theme.bodySmall
            color: root.network.weak ? Zm.theme.statusWarningColor : Zm.theme.textSecondary
            elide: Text.ElideRight
        }
    }
}
