import QtQuick
import ZmKit
import App

// The application's slider: a 4 px track, the accent up to the value and a 6 x 18 bar
// thumb. It asks with `moved(newValue)` while dragged or stepped by keys; the owner sets
// `value`. `valueText` is what assistive technology reads as the value.
Item {
    id: root
    objectName: "tarvo-slider"
    property real value: 0
    property real from: 0
    property real to: 1
    property real stepSize: 0
    property string label: ""
    property string valueText: ""
    readonly property var c: Zm.theme.components
    readonly property real inset: c.sliderThumbWidth / 2
    readonly property real fraction: TarvoControls.sliderFraction(value, from, to)
    readonly property real thumbX: inset + fraction * (width - 2 * inset)
    readonly property bool pressed: area.pressed
    signal moved(real newValue)

    function ask(next) {
        if (next !== root.value) root.moved(next)
    }

    implicitWidth: 200
    implicitHeight: 24
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.description: valueText

    Rectangle {
        objectName: "tarvo-slider-track"
        width: parent.width
        height: root.c.sliderTrackHeight
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter
        color: root.c.sliderInactiveTrackColour(root.enabled)
    }
    Rectangle {
        objectName: "tarvo-slider-active"
        width: root.thumbX
        height: root.c.sliderTrackHeight
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter
        color: root.c.sliderActiveTrackColour(root.enabled)
    }
    Rectangle {
        id: thumb
        objectName: "tarvo-slider-thumb"
        width: root.c.sliderThumbWidth
        height: root.c.sliderThumbHeight
        radius: DesktopTokens.borderRadiusXs
        x: root.thumbX - width / 2
        anchors.verticalCenter: parent.verticalCenter
        color: root.c.sliderThumbColour(root.enabled)
        Behavior on color { ColorAnimation { duration: ZmMotion.duration(120) } }
    }
    TarvoFocusRing { visible: root.activeFocus; target: thumb; cornerRadius: DesktopTokens.borderRadiusXs }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        preventStealing: true
        function track(x) {
            root.ask(TarvoControls.sliderValueAt(x, root.width, root.inset, root.from, root.to, root.stepSize))
        }
        onPressed: (mouse) => track(mouse.x)
        onPositionChanged: (mouse) => { if (pressed) track(mouse.x) }
    }
    Keys.onPressed: (event) => {
        const next = TarvoControls.sliderValueAfterKey(root.value, root.from, root.to, root.stepSize, event.key)
        if (next !== null && next !== undefined) {
            root.ask(next)
            event.accepted = true
        }
    }
}
