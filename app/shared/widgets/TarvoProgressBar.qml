import QtQuick
import ZmKit
import App

// A linear progress bar; without a value it is indeterminate, and with animations off it
// stands still at one third beside the word "working".
Item {
    id: root
    objectName: "tarvo-progress-bar"
    property var value: undefined
    readonly property bool determinate: value !== undefined && value !== null
    readonly property bool still: !determinate && ZmMotion.animationsDisabled
    implicitWidth: 200
    implicitHeight: still ? Math.max(4, working.implicitHeight) : 4

    Accessible.role: Accessible.ProgressBar
    Accessible.name: still ? workingText : ""
    readonly property string workingText: (WidgetTexts.revision, WidgetTexts.working())

    Rectangle {
        id: track
        width: root.still ? root.width - working.width - 8 : root.width
        height: 4
        radius: DesktopTokens.borderRadiusXs
        anchors.verticalCenter: parent.verticalCenter
        color: Zm.theme.components.progressTrack
        clip: true
        Rectangle {
            visible: root.determinate || root.still
            height: parent.height
            radius: DesktopTokens.borderRadiusXs
            width: parent.width * (root.still ? 1 / 3 : Math.max(0, Math.min(1, Number(root.value) || 0)))
            color: Zm.theme.components.progress
        }
        Rectangle {
            id: runner
            visible: !root.determinate && !root.still
            height: parent.height
            radius: DesktopTokens.borderRadiusXs
            width: parent.width * 0.3
            color: Zm.theme.components.progress
            NumberAnimation on x {
                running: runner.visible
                from: -track.width * 0.3
                to: track.width
                duration: 1400
                loops: Animation.Infinite
            }
        }
    }
    ZmLabel {
        id: working
        visible: root.still
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.workingText
        textStyle: Zm.theme.labelMedium
        color: Zm.theme.surfaces.inkMuted
    }
}
