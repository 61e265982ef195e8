import QtQuick
import ZmKit
import App

// The window shell around every page but onboarding: title bar, the band of application-wide
// bars, the sidebar and the page area in the page's section theme.
Rectangle {
    id: root
    objectName: "app-shell"
    color: Zm.theme.baseColor

    // The page area's content: the current item's page, from the route table.
    Component {
        id: routedPage
        Loader { objectName: "page-loader"; source: Shell.page }
    }

    Column {
        id: top
        width: parent.width
        CustomTitleBar { width: parent.width }
        // Below the title bar, which stays at the top to move the window and hold its buttons.
        UnsavedSettingsBar { width: parent.width }
        Column {
            objectName: "shell-top-bars"
            width: parent.width
            UpdateNotificationListener { objectName: "update-notification-listener" }
            ToastAnchor { objectName: "toast-anchor" }
            TarvoUpdateBar { width: parent.width }
        }
    }
    Row {
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        AppSidebar {
            id: sidebar
            height: parent.height
            onChosen: (route) => Shell.router.go(route)
        }
        Rectangle {
            objectName: "shell-content"
            width: parent.width - sidebar.width
            height: parent.height
            color: Zm.theme.baseColor
            clip: true
            SectionTheme {
                anchors.fill: parent
                PageTransition {
                    anchors.fill: parent
                    location: Shell.router.location
                    page: routedPage
                }
            }
        }
    }
    UpdateDialogHost {}
}
