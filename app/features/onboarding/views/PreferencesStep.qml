import QtQuick
import ZmKit
import App

// Preferences: five switches, each written the moment it changes.
OnboardingStepFrame {
    id: root
    objectName: "onboarding.step.preferences"
    readonly property preferencesView view: Onboarding.preferences

    StepHeading {
        width: root.columnWidth
        glyph: ZmGlyph.SlidersHorizontal
        title: root.view.title
        subtitle: root.view.subtitle
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(480, root.columnWidth)
        spacing: 8
        // Rows by position: new wording updates them in place, so focus stays where it was.
        Repeater {
            model: root.view.toggles.length
            delegate: AppCard {
                required property int index
                readonly property onboardingItem modelData: root.view.toggles[index]
                objectName: "onboarding.pref." + modelData.key
                width: parent.width
                Row {
                    width: parent.width
                    spacing: 12
                    ZmIcon { glyph: modelData.glyph; size: 18; color: Zm.theme.primaryColor; anchors.verticalCenter: parent.verticalCenter }
                    Column {
                        width: parent.width - 18 - 12 - toggle.width - 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        ZmLabel {
                            width: parent.width
                            text: modelData.title
                            textStyle: Zm.theme.bodyMedium
                            font.weight: Font.Bold
                            color: Zm.theme.textPrimary
                            wrapMode: Text.Wrap
                        }
                        ZmLabel {
                            width: parent.width
                            text: modelData.description
                            textStyle: Zm.theme.bodySmall
                            color: Zm.theme.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                    TarvoSwitch {
                        id: toggle
                        objectName: "onboarding.pref." + modelData.key + ".switch"
                        anchors.verticalCenter: parent.verticalCenter
                        value: modelData.on
                        Accessible.name: modelData.title
                        Accessible.description: modelData.description
                        onToggled: (on) => Onboarding.toggle(modelData.key, on)
                    }
                }
            }
        }
    }
    TarvoButton {
        objectName: "onboarding.preferences.next"
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "filled"
        text: root.view.nextLabel
        onClicked: Onboarding.next()
    }
}
