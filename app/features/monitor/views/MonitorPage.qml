import QtQuick
import ZmKit
import App

// The system monitor: the header with the uptime and the export button, the tab bar and
// the shown tab. The Battery tab is there only while a battery was found; the selected
// position stays when the tabs change.
Item {
    id: root
    objectName: "page-monitor"
    readonly property monitorHeaderView header: Monitor.header
    readonly property color accent: Monitor.accent(Zm.theme.isDark)
    property int currentTab: 0
    readonly property int shownTab: Math.min(currentTab, header.tabKeys.length - 1)
    readonly property string shownKey: header.tabKeys[shownTab] || ""
    readonly property var tabViews: ({
        "monitor.tab.overview": overviewTab, "monitor.tab.processes": processTab,
        "monitor.tab.background": backgroundTab, "monitor.tab.battery": batteryTab,
        "monitor.tab.disks": diskTab
    })

    MonitorWatch { feed: MonitorWatch.Page }

    AppPageHeader {
        id: pageHeader
        objectName: "monitor.header"
        x: 24
        y: 16
        width: parent.width - 48
        title: root.header.title
        accent: root.accent
        Accessible.role: Accessible.Heading
        Accessible.name: root.header.title
        actions: [
            UptimeChip { text: root.header.uptime },
            TarvoButton {
                objectName: "monitor.export"
                kind: "secondary"
                icon: root.header.exporting ? ZmGlyph.Timer : ZmGlyph.FileSpreadsheet
                enabled: !root.header.exporting
                text: root.header.exportLabel
                height: 32
                onClicked: Monitor.exportMetrics()
            }
        ]
    }
    SectionTabBar {
        id: tabBar
        objectName: "monitor.tabs"
        anchors.top: pageHeader.bottom
        anchors.topMargin: 4
        x: 24
        width: parent.width - 48
        tabs: root.header.tabs
        indicatorColor: root.accent
        currentIndex: root.shownTab
        onTabChosen: (index) => root.currentTab = index
    }
    Loader {
        objectName: "monitor.content"
        anchors.top: tabBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48
        sourceComponent: root.tabViews[root.shownKey] || null
    }

    Component { id: overviewTab; OverviewTab {} }
    Component { id: processTab; ProcessTab {} }
    Component { id: backgroundTab; BackgroundAppsTab {} }
    Component { id: batteryTab; BatteryTab {} }
    Component { id: diskTab; DiskHealthTab {} }
}
