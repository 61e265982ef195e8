import QtQuick
import ZmKit
import App

// The disk and file tools: the header, the tab bar and the selected tab. Only the shown
// tab is built; the page opens on the disk map every time.
Item {
    id: root
    objectName: "page-files"
    readonly property filesHeaderView header: Files.header
    readonly property color accent: Files.accent(Zm.theme.isDark)

    Component.onDestruction: Files.pageClosed()

    AppPageHeader {
        id: pageHeader
        objectName: "files.header"
        x: 24
        y: 16
        width: parent.width - 48
        title: root.header.title
        accent: root.accent
    }
    SectionTabBar {
        id: tabBar
        objectName: "files.tabs"
        anchors.top: pageHeader.bottom
        anchors.topMargin: 4
        x: 24
        width: parent.width - 48
        tabs: root.header.tabs
        indicatorColor: root.accent
        tabHeight: 38
        currentIndex: Files.selectedTab
        onTabChosen: (index) => Files.selectedTab = index
    }
    Loader {
        objectName: "files.content"
        anchors.top: tabBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: [diskMap, duplicates, largeFiles, shredder, diskUtility][Files.selectedTab]
    }
    Component { id: diskMap; DiskMapTab {} }
    Component { id: duplicates; DuplicatesTab {} }
    Component { id: largeFiles; LargeFilesTab {} }
    Component { id: shredder; ShredderTab {} }
    Component { id: diskUtility; DiskUtilityTab {} }
}
