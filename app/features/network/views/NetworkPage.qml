import QtQuick
import ZmKit
import App

// Network tools: the header, the six tabs and the shown tab. Only the shown tab exists;
// what it watches runs while it is there.
Item {
    id: root
    objectName: "page-network"
    readonly property networkHeaderView header: Network.header
    readonly property color accent: Network.accent(Zm.theme.isDark)
    property int currentTab: 0
    readonly property string shownKey: header.tabKeys[currentTab] || ""
    readonly property var tabViews: ({
        "network.tab.overview": overviewTab, "network.tab.devices": devicesTab,
        "network.tab.ports": portsTab, "network.tab.connections": connectionsTab,
        "network.tab.dns": dnsTab, "network.tab.wifi": wifiTab
    })

    AppPageHeader {
        id: pageHeader
        objectName: "network.header"
        x: 24
        y: 16
        width: parent.width - 48
        title: root.header.title
        accent: root.accent
        Accessible.role: Accessible.Heading
        Accessible.name: root.header.title
    }
    SectionTabBar {
        id: tabBar
        objectName: "network.tabs"
        anchors.top: pageHeader.bottom
        anchors.topMargin: 4
        x: 24
        width: parent.width - 48
        tabs: root.header.tabs
        indicatorColor: root.accent
        currentIndex: root.currentTab
        onTabChosen: (index) => root.currentTab = index
    }
    Loader {
        objectName: "network.content"
        anchors.top: tabBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 24
        width: parent.width - 48
        sourceComponent: root.tabViews[root.shownKey] || null
    }

    Component { id: overviewTab; NetworkOverviewTab {} }
    Component { id: devicesTab; DevicesTab {} }
    Component { id: portsTab; PortScannerTab {} }
    Component { id: connectionsTab; ConnectionsTab {} }
    Component { id: dnsTab; DnsTab {} }
    Component { id: wifiTab; WifiTab {} }
}
