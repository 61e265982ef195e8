import QtQuick
import QtQuick.Controls
import ZmKit

// A compact 26 x 26 icon button of a toast.
Item {
    id: root
    objectName: "notification-icon-button"
    property int icon: 0
    property string tooltip: ""
    signal tapped()
    width: 26
    height: 26
    Rectangle {
        anchors.fill: parent
        radius: 4
        color: area.pressed ? Zm.theme.pressOverlay : area.containsMouse ? Zm.theme.kitHoverOverlay : "transparent"
    }
    ZmIcon {
        anchors.centerIn: parent
        glyph: root.icon
        size: 14
        color: Zm.theme.textSecondary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
    ZmToolTip { visible: area.containsMouse && root.tooltip !== ""; text: root.tooltip }
}
