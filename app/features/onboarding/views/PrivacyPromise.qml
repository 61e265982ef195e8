import QtQuick
import ZmKit
import App

// The privacy promise: a heading, its line and the four promises.
AppCard {
    id: root
    objectName: "onboarding.privacyPromise"
    property welcomeView view
    emphasis: "primary"

    Column {
        width: parent.width
        spacing: 10
        ZmLabel {
            width: parent.width
            text: root.view.promiseHeading
            textStyle: Zm.theme.titleMedium
            font.weight: Font.Bold
            color: Zm.theme.textPrimary
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ZmLabel {
            width: parent.width
            text: root.view.promiseLine
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
        Rectangle { width: parent.width; height: 1; color: Zm.theme.dividerColor }
        Repeater {
            model: root.view.promises
            delegate: Row {
                required property onboardingItem modelData
                width: parent.width
                spacing: 10
                ZmIcon { glyph: modelData.glyph; size: 16; color: Zm.theme.primaryColor; anchors.verticalCenter: parent.verticalCenter }
                ZmLabel {
                    width: parent.width - 26
                    text: modelData.title
                    textStyle: Zm.theme.bodyMedium
                    color: Zm.theme.textPrimary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
