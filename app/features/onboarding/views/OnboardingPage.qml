import QtQuick
import ZmKit
import App

// The first-run flow outside the window shell: the top bar with the rail, the five steps
// side by side (the current one shown, sliding over 250 ms), and the bottom bar.
Rectangle {
    id: root
    objectName: "page-onboarding"
    readonly property onboardingFrameView frame: Onboarding.frame
    color: Zm.theme.baseColor

    Component.onCompleted: Onboarding.begin()

    // Whether step `index` shows any part of itself in the pager (while sliding, two do).
    function stepInView(index) {
        const left = index * pager.width + steps.x
        return left < pager.width - 0.5 && left + pager.width > 0.5
    }

    // The window's title bar, outside the shell as well.
    CustomTitleBar {
        id: titleBar
        width: parent.width
    }
    UnsavedSettingsBar {
        id: unsavedSettings
        anchors.top: titleBar.bottom
        width: parent.width
    }
    Item {
        id: topBar
        anchors.top: unsavedSettings.bottom
        width: parent.width
        height: 64
        Row {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Image {
                width: 28
                height: 28
                sourceSize: Qt.size(56, 56)
                source: "qrc:/App/assets/branding/logo_icon.svg"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
            ZmLabel {
                text: root.frame.productName
                textStyle: Zm.theme.titleSmall
                font.weight: Font.Bold
                color: Zm.theme.textPrimary
                anchors.verticalCenter: parent.verticalCenter
            }
            Item { width: 12; height: 1 }
            OnboardingRail {
                width: root.width - 24 - 28 - 10 - 120 - 24 - skip.width - 24
                anchors.verticalCenter: parent.verticalCenter
                steps: root.frame.rail
                semantics: root.frame.railSemantics
            }
        }
        TarvoButton {
            id: skip
            objectName: "onboarding.skip"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            visible: root.frame.skipVisible
            kind: "text"
            text: root.frame.skipLabel
            onClicked: Onboarding.finish()
        }
    }
    Item {
        id: pager
        objectName: "onboarding.pager"
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        clip: true

        // Each step keeps its own place: a Row would close the gap of a hidden step.
        Item {
            id: steps
            x: -root.frame.step * pager.width
            width: 5 * pager.width
            height: pager.height
            Behavior on x {
                enabled: !ZmMotion.animationsDisabled
                NumberAnimation { duration: ZmMotion.duration(250); easing.type: Easing.OutCubic }
            }
            WelcomeStep { x: 0 * pager.width; width: pager.width; height: pager.height; shown: root.frame.step === 0; inView: root.stepInView(0) }
            PermissionsStep { x: 1 * pager.width; width: pager.width; height: pager.height; shown: root.frame.step === 1; inView: root.stepInView(1) }
            AppearanceStep { x: 2 * pager.width; width: pager.width; height: pager.height; shown: root.frame.step === 2; inView: root.stepInView(2) }
            PreferencesStep { x: 3 * pager.width; width: pager.width; height: pager.height; shown: root.frame.step === 3; inView: root.stepInView(3) }
            ReadyStep { x: 4 * pager.width; width: pager.width; height: pager.height; shown: root.frame.step === 4; inView: root.stepInView(4) }
        }
    }
    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 60
        color: Zm.theme.baseColor
        Rectangle { width: parent.width; height: 1; color: Zm.theme.borderColor }
        Item {
            x: 24
            width: 160
            height: parent.height
            TarvoButton {
                objectName: "onboarding.back"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.frame.backVisible
                kind: "text"
                icon: ZmGlyph.ArrowLeft
                text: root.frame.backLabel
                onClicked: Onboarding.back()
            }
        }
        ZmLabel {
            objectName: "onboarding.counter"
            anchors.centerIn: parent
            text: root.frame.counter
            font.family: ZmFonts.mono
            font.pixelSize: 11
            color: Zm.theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            anchors.right: parent.right
            anchors.rightMargin: 24
            width: 160
            height: parent.height
            TarvoButton {
                objectName: "onboarding.forward"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.frame.forwardVisible
                kind: "filled"
                icon: ZmGlyph.ArrowRight
                text: root.frame.forwardLabel
                onClicked: Onboarding.next()
            }
        }
    }
}
