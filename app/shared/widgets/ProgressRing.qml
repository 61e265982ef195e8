import QtQuick
import ZmKit
import App

// A circular progress ring with ticks and an optional centre label and sub-label.
Item {
    id: root
    objectName: "progress-ring"
    property real progress: 0
    property real size: 104
    property color color: Zm.theme.primaryColor
    property string label: ""
    property string subLabel: ""
    property Component centre
    readonly property real clamped: Math.max(0, Math.min(1, progress))
    readonly property real s: size / 104
    property real shown: 0

    width: size
    height: size
    Component.onCompleted: shown = clamped
    onClampedChanged: shown = clamped
    Behavior on shown { NumberAnimation { duration: ZmMotion.duration(400); easing.type: Easing.BezierSpline; easing.bezierCurve: [0.2, 0, 0, 1, 1, 1] } }

    Accessible.role: Accessible.ProgressBar
    Accessible.name: label !== "" ? (subLabel !== "" ? label + " " + subLabel : label)
                                  : (WidgetTexts.revision, WidgetTexts.progressSemantics(Math.round(clamped * 100)))
    Accessible.description: Math.round(clamped * 100) + "%"

    RingPainter {
        anchors.fill: parent
        progress: root.shown
        arcColor: root.color
        trackColor: Zm.theme.surfaces.line
        tickColor: Zm.theme.surfaces.inkMuted
    }
    Loader {
        anchors.centerIn: parent
        sourceComponent: root.centre
    }
    Column {
        visible: !root.centre && root.label !== ""
        anchors.centerIn: parent
        spacing: 4 * root.s
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            font.family: ZmFonts.display
            font.pixelSize: (root.label.length < 5 ? 21 : 18) * root.s
            font.weight: Font.Medium
            lineHeight: font.pixelSize
            color: Zm.theme.surfaces.ink
        }
        ZmLabel {
            visible: root.subLabel !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.subLabel
            font.family: ZmFonts.mono
            font.pixelSize: 9 * root.s
            font.weight: Font.Normal
            lineHeight: Math.round(9 * root.s * 1.2)
            color: Zm.theme.surfaces.inkMuted
        }
    }
}
