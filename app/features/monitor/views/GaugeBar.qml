import QtQuick
import ZmKit
import App

// A bar filled to `fraction` (0 to 1) in the theme's primary colour; no thresholds.
Rectangle {
    id: root
    objectName: "monitor.gauge"
    property real fraction: 0
    property real barHeight: 6
    implicitHeight: barHeight
    radius: barHeight / 2
    color: Zm.theme.components.progressTrack
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(fraction * 100) + "%"

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, root.fraction))
        height: parent.height
        radius: parent.radius
        color: Zm.theme.primaryColor
    }
}
