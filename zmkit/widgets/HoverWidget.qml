import QtQuick
import ZmKit

// A click target that shows the kit's hover and press overlays behind its content. Given an
// `accessibleName` it is a control of its own: in the Tab order with its focus ring, pressed
// by Space and Return and by a screen reader's press action. Without one its owner carries
// the name and the keyboard.
Item {
    id: root
    objectName: "hover-widget"
    default property alias content: holder.data
    property real radius: 0
    property bool enabled: true
    property string accessibleName: ""
    property string accessibleDescription: ""
    property int accessibleRole: Accessible.Button
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed
    readonly property bool announced: accessibleName !== ""
    signal tapped()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    activeFocusOnTab: announced && enabled
    Accessible.ignored: !announced
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.onPressAction: if (root.announced && root.enabled) root.tapped()
    Keys.onPressed: (event) => {
        if (!root.announced || !root.enabled) return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.pressed ? Zm.theme.pressOverlay
             : root.hovered ? Zm.theme.kitHoverOverlay : "transparent"
    }
    Item { id: holder; anchors.fill: parent }
    DesktopClickDetector {
        id: area
        anchors.fill: parent
        hoverEnabled: root.enabled
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onTapped: root.tapped()
    }
    ZmFocusRing { visible: root.activeFocus; cornerRadius: root.radius }
}
