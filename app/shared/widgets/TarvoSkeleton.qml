import QtQuick
import ZmKit
import App

// A loading placeholder that appears only after `delay`, so quick loads never flash it,
// and pulses while animations are on.
Item {
    id: root
    objectName: "tarvo-skeleton"
    property var lineWidths: [0.5, 0.6, 0.7, 0.4, 0.5]
    property int delay: 400
    property bool shown: false
    property real pulse: 0

    implicitWidth: 300
    implicitHeight: shown ? bars.implicitHeight : 0
    Accessible.role: Accessible.StaticText
    Accessible.name: (WidgetTexts.revision, WidgetTexts.loading())

    Timer {
        interval: root.delay
        running: true
        onTriggered: root.shown = true
    }
    NumberAnimation on pulse {
        running: root.shown && !ZmMotion.animationsDisabled
        from: 0
        to: 1
        duration: 1600
        loops: Animation.Infinite
    }
    Column {
        id: bars
        visible: root.shown
        width: parent.width
        spacing: 10
        opacity: ZmMotion.animationsDisabled ? 1 : SkeletonPulse.opacityAt(root.pulse)
        Repeater {
            model: root.lineWidths
            delegate: Rectangle {
                required property var modelData
                required property int index
                width: root.width * Math.max(0, Math.min(1, modelData))
                height: index === 0 ? 14 : 12
                radius: DesktopTokens.borderRadiusXs
                color: Zm.theme.surfaces.well
            }
        }
    }
}
