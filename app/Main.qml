import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The routed root: onboarding fills the window on its own, every other page sits in the
// shell, both below the notice that settings cannot be saved when they cannot; pushed pages (a legal document, the licence notices) cover either, and the About
// dialog opens over whatever shows when asked (the application menu's About, or F1); toasts
// show above all of it and above every dialog.
Item {
    id: root
    objectName: "app-root"
    anchors.fill: parent
    Zm.theme: rootTheme
    AnimatedTheme { id: rootTheme; target: Shell.dark ? TarvoTheme.dark : TarvoTheme.light }

    UnsavedSettingsBar {
        id: unsavedSettings
        width: parent.width
    }
    Rectangle {
        anchors.top: unsavedSettings.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: Zm.theme.baseColor
        PageTransition {
            anchors.fill: parent
            location: Shell.router.inShell ? "shell" : Shell.router.location
            page: Shell.router.inShell ? shell : onboarding
        }
    }
    Repeater {
        objectName: "pushed-pages"
        model: Shell.pages
        delegate: Loader {
            required property url page
            required property string argument
            width: root.width
            height: root.height
            Component.onCompleted: setSource(page, { argument: argument })
        }
    }
    Loader {
        id: about
        objectName: "about-dialog-loader"
        active: false
        source: Shell.aboutDialog
        onLoaded: item.open()
    }
    Shortcut {
        objectName: "about-shortcut"
        sequence: "F1"
        context: Qt.ApplicationShortcut
        onActivated: Shell.pages.requestAbout()
    }
    Connections {
        target: Shell.pages
        function onAboutRequested() {
            if (about.active && about.item) about.item.open()
            else about.active = true
        }
    }
    NotificationToastLayer {}
    Component { id: shell; AppShell {} }
    Component { id: onboarding; Loader { source: Shell.onboardingPage } }
}
