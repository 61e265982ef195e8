import QtQuick
import ZmKit
import App

// A measuring-tape bar: 8 px bar with 21 ticks below it.
TapePainter {
    objectName: "tarvo-tape"
    implicitWidth: 200
    height: 18
    fillColor: Zm.theme.primaryColor
    trackColor: Zm.theme.surfaces.line
    tickColor: Zm.theme.surfaces.inkMuted
    Accessible.role: Accessible.ProgressBar
    Accessible.description: Math.round(Math.max(0, Math.min(1, value)) * 100) + "%"
}
