import QtQuick
import ZmKit
import App

// Ready: the logo with a check, and the two ways out: a first scan or the dashboard.
OnboardingStepFrame {
    id: root
    objectName: "onboarding.step.ready"
    readonly property readyView view: Onboarding.ready

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        Image {
            anchors.fill: parent
            sourceSize: Qt.size(192, 192)
            source: "qrc:/App/assets/branding/logo_icon.svg"
            Accessible.ignored: true
        }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 28
            height: 28
            radius: 14
            color: Zm.theme.statusSuccess
            border.width: 3
            border.color: Zm.theme.baseColor
            ZmIcon { anchors.centerIn: parent; glyph: ZmGlyph.Check; size: 14; color: Zm.theme.baseColor }
        }
    }
    StepHeading { width: root.columnWidth; title: root.view.title; subtitle: root.view.subtitle }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        TarvoButton {
            objectName: "onboarding.ready.firstScan"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "filled"
            icon: ZmGlyph.ScanLine
            text: root.view.firstScanLabel
            onClicked: Onboarding.finishWithFirstScan()
        }
        TarvoButton {
            objectName: "onboarding.ready.dashboard"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "secondary"
            text: root.view.dashboardLabel
            onClicked: Onboarding.finish()
        }
    }
}
