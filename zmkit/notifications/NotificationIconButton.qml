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
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: root.tapped()
    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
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
    ZmFocusRing { visible: root.activeFocus }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }
    ZmToolTip { visible: area.containsMouse && root.tooltip !== ""; text: root.tooltip }
}
