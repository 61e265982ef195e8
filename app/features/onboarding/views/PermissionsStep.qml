import QtQuick
import ZmKit
import App

// Permissions: on macOS the three privacy panes to open, on the other systems what the
// application may do without any.
OnboardingStepFrame {
    id: root
    objectName: "onboarding.step.permissions"
    readonly property permissionsView view: Onboarding.permissions

    StepHeading {
        width: root.columnWidth
        glyph: ZmGlyph.ShieldCheck
        title: root.view.title
        subtitle: root.view.subtitle
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(460, root.columnWidth)
        spacing: 8
        // Rows by position: new wording updates them in place, so focus stays where it was.
        Repeater {
            model: root.view.tiles.length
            delegate: PermissionTile {
                required property int index
                readonly property onboardingItem modelData: root.view.tiles[index]
                width: parent.width
                tile: modelData
                buttonLabel: root.view.openSettingsLabel
                onOpenRequested: Onboarding.openPermission(modelData.key)
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        TarvoButton {
            objectName: "onboarding.permissions.skip"
            kind: "secondary"
            text: root.view.skipLabel
            onClicked: Onboarding.next()
        }
        TarvoButton {
            objectName: "onboarding.permissions.open"
            visible: root.view.openSettingsVisible
            kind: "filled"
            text: root.view.openSettingsLabel
            onClicked: Onboarding.openSystemSettings()
        }
    }
}
