import QtQuick
import ZmKit
import App

// The ambient layer behind a page: faint orbits in the section accent that turn once every
// 120 s while the window is on screen and animations are on.
Item {
    id: root
    objectName: "section-background"
    default property alias content: holder.data
    property bool enabled: true
    property string section: "dashboard"
    property real turn: 0
    readonly property bool running: AmbientMotion.runs(enabled, Qt.application.state,
                                                       Window.window ? Window.window.visibility
                                                                     : Window.Windowed,
                                                       ZmMotion.animationsDisabled)

    Item {
        id: orbitBox
        width: root.width * 0.9
        height: root.width * 0.9 * 900 / 1100
        x: root.width + root.width * 0.18 - width
        y: -0.22 * root.height
        OrbitPainter {
            objectName: "section-orbits"
            anchors.fill: parent
            section: root.section
            color: root.enabled ? Zm.theme.primaryColor : "transparent"
            rotation: Math.floor(root.turn * 1800) / 1800 * 360
        }
    }
    NumberAnimation on turn {
        running: root.running
        from: root.turn
        to: root.turn + 1
        duration: 120000
        loops: Animation.Infinite
    }
    Item { id: holder; anchors.fill: parent }
}
