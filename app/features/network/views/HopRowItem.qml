import QtQuick
import ZmKit
import App

// One hop: its number in a small circle, the host name over the address (or "* * *"),
// and three round-trip times coloured by their status.
Item {
    id: root
    objectName: "network.hop"
    property hopRow hop
    property bool last: false
    height: 44
    Accessible.role: Accessible.Row
    Accessible.name: hop.number + " " + hop.host + " " + hop.address

    Rectangle {
        width: 24
        height: 24
        radius: 12
        color: Zm.theme.surfaces.well
        anchors.verticalCenter: parent.verticalCenter
        ZmLabel {
            anchors.centerIn: parent
            text: root.hop.number
            font.pixelSize: 11
            font.weight: Font.Bold
            color: root.hop.answered ? Zm.theme.textPrimary : Zm.theme.textSecondary
        }
    }
    Column {
        x: 48
        width: parent.width - x - 3 * 76 - 8
        anchors.verticalCenter: parent.verticalCenter
        ZmLabel {
            visible: root.hop.host !== ""
            width: parent.width
            text: root.hop.host
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        ZmLabel {
            text: root.hop.address
            font.family: root.hop.answered ? ZmFonts.mono : Qt.application.font.family
            font.pixelSize: 11
            color: Zm.theme.textSecondary
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: root.hop.times
            delegate: Item {
                required property rttCell modelData
                width: 76
                height: 20
                StatusValue {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    statusColor: Network.statusColour(Zm.theme, modelData.status)
                    textStyle: Zm.theme.bodySmall
                }
            }
        }
    }
    Rectangle {
        visible: !root.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.surfaces.line
    }
}
