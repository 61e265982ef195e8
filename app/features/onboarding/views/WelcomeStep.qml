import QtQuick
import ZmKit
import App

// Welcome: the logo, the greeting, the privacy promise and the language.
OnboardingStepFrame {
    id: root
    objectName: "onboarding.step.welcome"
    readonly property welcomeView view: Onboarding.welcome

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        sourceSize: Qt.size(192, 192)
        source: "qrc:/App/assets/branding/logo_icon.svg"
        Accessible.ignored: true
    }
    StepHeading { width: root.columnWidth; title: root.view.title; subtitle: root.view.subtitle }
    PrivacyPromise {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(520, root.columnWidth)
        view: root.view
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        ZmIcon { glyph: ZmGlyph.Languages; size: 16; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        ZmLabel {
            text: root.view.languageLabel
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textPrimary
            anchors.verticalCenter: parent.verticalCenter
        }
        TarvoDropdown {
            objectName: "onboarding.language"
            width: 200
            items: root.view.languages
            value: root.view.chosenLanguage
            Accessible.role: Accessible.ComboBox
            Accessible.name: root.view.languageLabel
            onChosen: (value) => Onboarding.chooseLanguage(value)
        }
    }
    TarvoButton {
        objectName: "onboarding.welcome.start"
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "filled"
        icon: ZmGlyph.ArrowRight
        text: root.view.startLabel
        onClicked: Onboarding.next()
    }
}
