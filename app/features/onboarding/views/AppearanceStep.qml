import QtQuick
import ZmKit
import App

// Appearance: dark, light or the system's theme; the window changes at once.
OnboardingStepFrame {
    id: root
    objectName: "onboarding.step.appearance"
    readonly property appearanceView view: Onboarding.appearance

    StepHeading {
        width: root.columnWidth
        glyph: ZmGlyph.Palette
        title: root.view.title
        subtitle: root.view.subtitle
    }
    Row {
        id: options
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(460, root.columnWidth)
        spacing: 12
        // Rows by position: new wording updates them in place, so focus stays where it was.
        Repeater {
            model: root.view.options.length
            delegate: TarvoChoice {
                required property int index
                readonly property onboardingItem modelData: root.view.options[index]
                objectName: "onboarding.theme." + modelData.key
                width: (options.width - 24) / 3
                selected: modelData.on
                semanticLabel: modelData.semantics
                onTapped: Onboarding.chooseTheme(modelData.key)
                Column {
                    width: parent.width
                    spacing: 8
                    ZmIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        glyph: modelData.glyph
                        size: 24
                        color: modelData.on ? Zm.theme.primaryColor : Zm.theme.textSecondary
                    }
                    ZmLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.title
                        textStyle: Zm.theme.bodyMedium
                        color: Zm.theme.textPrimary
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
    TarvoButton {
        objectName: "onboarding.appearance.next"
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "filled"
        text: root.view.nextLabel
        onClicked: Onboarding.next()
    }
}
