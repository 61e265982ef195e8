import QtQuick
import ZmKit
import App

// The running benchmark: the phase's icon, step and title, its progress and the four steps.
Item {
    id: root
    objectName: "tools.bench.running"
    property diskBenchToolView view
    Accessible.role: Accessible.StatusBar
    Accessible.name: view.phaseTitle

    Column {
        anchors.centerIn: parent
        width: Math.min(480, root.width - 40)
        spacing: 10
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: root.view.phaseIcon
            size: 40
            color: Zm.theme.primaryColor
        }
        ZmLabel {
            objectName: "tools.bench.step"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.stepText
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
        ZmLabel {
            objectName: "tools.bench.phase"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.phaseTitle
            textStyle: Zm.theme.titleMedium
            font.weight: Font.Bold
            color: Zm.theme.primaryColor
        }
        TarvoProgressBar {
            width: parent.width
            value: root.view.progress
        }
        ZmLabel {
            objectName: "tools.bench.percent"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.percent
            textStyle: Zm.theme.bodyMedium
            font.family: ZmFonts.mono
        }
        Item {
            width: 1
            height: 6
        }
        BenchPhaseSteps {
            anchors.horizontalCenter: parent.horizontalCenter
            steps: root.view.steps
        }
    }
}
