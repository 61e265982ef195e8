import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The routed root: onboarding fills the window on its own, every other page sits in the
// shell, both with the notice that settings cannot be saved below their title bar; pushed pages
// (a legal document, the licence notices) cover either, and the About dialog opens over
// whatever shows when asked (the application menu's About, or F1); toasts show above all of
// it and above every dialog.
Item {
    id: root
    objectName: "app-root"
    anchors.fill: parent
    Zm.theme: rootTheme
    AnimatedTheme { id: rootTheme; target: Shell.dark ? TarvoTheme.dark : TarvoTheme.light }

    // The application's notification host: its toasts stand 80 px above the bottom edge,
    // and the application keeps no history of them.
    ZmNotificationHost {
        id: notificationHost
        anchors.fill: parent
        bottomOffset: 80
        recordHistory: false
        // What a dialog covers still shows, dimmed, but is not read out while it is open.
        CoveredByDialogs {
            objectName: "dialog-covered-content"
            anchors.fill: parent
            // What a pushed page covers is hidden with it: it takes no focus, no click and
            // is not read out until the page is closed.
            Item {
                anchors.fill: parent
                visible: Shell.pages.depth === 0
                Rectangle {
                    anchors.fill: parent
                    color: Zm.theme.baseColor
                    PageTransition {
                        anchors.fill: parent
                        location: Shell.router.inShell ? "shell" : Shell.router.location
                        page: Shell.router.inShell ? shell : onboarding
                    }
                }
            }
            Repeater {
                objectName: "pushed-pages"
                model: Shell.pages
                // Only the newest page shows; it holds the keyboard focus and Escape closes it.
                delegate: Loader {
                    objectName: "pushed-page"
                    required property url page
                    required property string argument
                    required property int index
                    width: root.width
                    height: root.height
                    visible: index === Shell.pages.depth - 1
                    Keys.onEscapePressed: Shell.pages.pop()
                    onVisibleChanged: if (visible) forceActiveFocus()
                    Component.onCompleted: {
                        setSource(page, { argument: argument })
                        if (visible) forceActiveFocus()
                    }
                }
            }
        }
    }
    // Whatever takes the keyboard focus is scrolled into view, on every page.
    ZmFocusInView {}
    // The focus goes back where it was once the last pushed page is closed.
    property Item focusBeforePages: null
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (Shell.pages.depth > 0 || !item || item === root || item === root.Window.contentItem) return
            root.focusBeforePages = item
        }
    }
    Connections {
        target: Shell.pages
        function onDepthChanged() {
            if (Shell.pages.depth === 0 && root.focusBeforePages) root.focusBeforePages.forceActiveFocus()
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
    Component { id: shell; AppShell {} }
    Component { id: onboarding; Loader { source: Shell.onboardingPage } }
}
