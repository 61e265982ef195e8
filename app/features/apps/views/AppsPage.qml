import QtQuick
import ZmKit
import App

// The application manager: the header with the number of applications, the tab bar and
// the chosen tab, built afresh each time it is chosen.
Item {
    id: root
    objectName: "page-apps"
    readonly property appsHeaderView header: Apps.header
    readonly property color accent: Apps.accent(Zm.theme.isDark)

    AppPageHeader {
        id: pageHeader
        objectName: "apps.header"
        x: 24
        y: 16
        width: parent.width - 48
        title: root.header.title
        subtitle: root.header.subtitle
        accent: root.accent
    }
    SectionTabBar {
        id: tabBar
        objectName: "apps.tabs"
        anchors.top: pageHeader.bottom
        anchors.topMargin: 4
        x: 24
        width: parent.width - 48
        tabs: root.header.tabs
        indicatorColor: root.accent
        currentIndex: Apps.selectedTab
        onTabChosen: (index) => Apps.selectedTab = index
    }
    Loader {
        id: tab
        anchors.top: tabBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48
        sourceComponent: [installed, startup, extensions, addons][Apps.selectedTab]
        // A newly chosen tab fades in over 180 ms (at once with animations off).
        onLoaded: tabEntrance.restart()
    }
    NumberAnimation {
        id: tabEntrance
        target: tab.item
        property: "opacity"
        from: 0
        to: 1
        duration: ZmMotion.duration(180)
    }
    Component {
        id: installed
        InstalledTab {}
    }
    Component {
        id: startup
        AppsListTab {
            objectName: "apps.startup"
            tab: 1
            view: Apps.startup
            switchable: true
            onRefresh: Apps.loadStartup()
            onSelect: (index) => Apps.selectStartup(index)
            onSwitchItem: (index) => Apps.toggleStartup(index)
            onReveal: (index) => Apps.startupAction(index, 1)
            menuFor: (index) => Apps.startupMenu(index)
            onMenuChosen: (index, entry) => Apps.startupAction(index, entry)
        }
    }
    Component {
        id: extensions
        AppsListTab {
            objectName: "apps.extensions"
            tab: 2
            view: Apps.extensions
            onRefresh: Apps.scanExtensions()
            onFilter: (value) => Apps.setExtensionFilter(value)
            onSearch: (text) => Apps.setExtensionSearch(text)
            onSelect: (index) => Apps.selectExtension(index)
            onReveal: (index) => Apps.extensionAction(index, 0)
            onNoticeAction: Apps.openFullDiskAccess()
            menuFor: (index) => Apps.extensionMenu
            onMenuChosen: (index, entry) => Apps.extensionAction(index, entry)
        }
    }
    Component {
        id: addons
        AppsListTab {
            objectName: "apps.addons"
            tab: 3
            view: Apps.addons
            onRefresh: Apps.scanAddons()
            onFilter: (value) => Apps.setAddonFilter(value)
            onSearch: (text) => Apps.setAddonSearch(text)
            onSwitchToggled: Apps.toggleHideVendor()
            onSelect: (index) => Apps.selectAddon(index)
            onReveal: (index) => Apps.addonAction(index, 0)
            menuFor: (index) => Apps.addonMenu
            onMenuChosen: (index, entry) => Apps.addonAction(index, entry)
        }
    }
}
