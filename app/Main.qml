import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The routed root: onboarding fills the window on its own, every other page sits in the shell;
// toasts show above both and above every dialog.
Item {
    id: root
    objectName: "app-root"
    anchors.fill: parent
    Zm.theme: rootTheme
    AnimatedTheme { id: rootTheme; target: Shell.dark ? TarvoTheme.dark : TarvoTheme.light }

    Rectangle {
        anchors.fill: parent
        color: Zm.theme.baseColor
        PageTransition {
            anchors.fill: parent
            location: Shell.router.inShell ? "shell" : Shell.router.location
            page: Shell.router.inShell ? shell : onboarding
        }
    }
    NotificationToastLayer {}
    Component { id: shell; AppShell {} }
    Component { id: onboarding; PageFrame {} }
}
