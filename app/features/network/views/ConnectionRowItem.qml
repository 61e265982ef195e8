import QtQuick
import QtQuick.Controls
import ZmKit
import App

// One open connection: process and PID, protocol, both endpoints, where the remote
// address is (with the country, provider and organisation as a tooltip) and the state.
Item {
    id: root
    objectName: "network.connection"
    required property string process
    required property bool owned
    required property string pid
    required property string protocol
    required property string local
    required property string remote
    required property var localPieces
    required property var remotePieces
    required property string location
    required property int locationKind
    required property string locationTooltip
    required property string state
    required property bool established
    required property int index
    property var widths: []
    property bool last: false
    // An endpoint or a place longer than its column wraps and the row grows; an endpoint
    // puts its port on the next line.
    height: Math.max(40, cells.height + 12)
    Accessible.role: Accessible.Row
    Accessible.name: [process, protocol, local, remote, location, state].join(" ")

    Row {
        id: cells
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        Column {
            width: root.widths[0]
            TarvoElidedLabel {
                width: parent.width - 8
                text: root.process
                font.weight: root.owned ? Font.Bold : Font.Normal
                font.italic: !root.owned
                color: root.owned ? Zm.theme.textPrimary : Zm.theme.textSecondary
            }
            ZmLabel { text: root.pid; font.pixelSize: 10; color: Zm.theme.textSecondary }
        }
        ZmLabel {
            width: root.widths[1]
            horizontalAlignment: Text.AlignHCenter
            text: root.protocol
            font.pixelSize: 10
            font.weight: Font.Bold
            color: Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        ConnectionEndpoint {
            objectName: "network.connection.local"
            width: root.widths[2]
            text: root.local
            pieces: root.localPieces
            anchors.verticalCenter: parent.verticalCenter
        }
        ConnectionEndpoint {
            objectName: "network.connection.remote"
            width: root.widths[3]
            text: root.remote
            pieces: root.remotePieces
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            id: locationText
            objectName: "network.connection.location"
            width: root.widths[4]
            rightPadding: 6
            text: root.location
            font.italic: root.locationKind === 1
            color: root.locationKind === 0 ? Zm.theme.textPrimary : Zm.theme.textSecondary
            wrapMode: Text.Wrap
            anchors.verticalCenter: parent.verticalCenter
            HoverHandler { id: locationHover }
            ZmToolTip {
                visible: locationHover.hovered && root.locationTooltip !== ""
                text: root.locationTooltip
            }
        }
        ZmLabel {
            width: root.widths[5]
            horizontalAlignment: Text.AlignHCenter
            text: root.state
            font.pixelSize: 10
            font.weight: Font.Bold
            color: root.established ? Zm.theme.textPrimary : Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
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
