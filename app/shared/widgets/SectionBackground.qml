import QtQuick
import ZmKit
import App

// The ambient layer behind a page: faint orbits in the section accent that turn once every
// 120 s while the window is on screen and animations are on. A timer moves them a step at a
// time: an animation would redraw the whole window at the display's rate.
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
            angle: root.turn * 360
        }
    }
    Timer {
        objectName: "section-orbit-steps"
        interval: AmbientMotion.stepInterval
        repeat: true
        running: root.running
        onTriggered: root.turn = AmbientMotion.nextTurn(root.turn)
    }
    Item { id: holder; anchors.fill: parent }
}
