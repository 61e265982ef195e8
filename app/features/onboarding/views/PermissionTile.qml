import QtQuick
import ZmKit
import App

// A permission: glyph, title, description and, where the system has a pane for it, a
// button that opens the pane. No granted or missing state is shown.
AppCard {
    id: root
    objectName: "onboarding.permission." + tile.key
    property onboardingItem tile
    property string buttonLabel: ""
    signal openRequested()

    Row {
        width: parent.width
        spacing: 12
        ZmIcon { glyph: root.tile.glyph; size: 20; color: Zm.theme.primaryColor; anchors.verticalCenter: parent.verticalCenter }
        Column {
            width: parent.width - 20 - 12 - (open.visible ? open.width + 12 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZmLabel {
                width: parent.width
                text: root.tile.title
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.Bold
                color: Zm.theme.textPrimary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ZmLabel {
                width: parent.width
                text: root.tile.description
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        TarvoIconButton {
            id: open
            visible: root.tile.actionable
            anchors.verticalCenter: parent.verticalCenter
            icon: ZmGlyph.ExternalLink
            tooltip: root.buttonLabel
            Accessible.name: root.buttonLabel
            onClicked: root.openRequested()
        }
    }
}
