import QtQuick
import ZmKit
import App

// The security centre: the header with the full check button on the audit tab, the tab
// bar and the selected tab, made when it is shown. Opening the page starts nothing; it
// opens on a pending tab request, else on the audit.
Item {
    id: root
    objectName: "page-security"
    readonly property securityHeaderView header: Security.header
    readonly property color accent: Security.accent(Zm.theme.isDark)

    AppPageHeader {
        id: pageHeader
        objectName: "security.header"
        x: 24
        y: 16
        width: parent.width - 48
        title: root.header.title
        accent: root.accent
        actions: [
            TarvoButton {
                objectName: "security.runFullCheck"
                visible: root.header.showFullCheck
                enabled: root.header.fullCheckEnabled
                kind: "secondary"
                icon: ZmGlyph.ShieldCheck
                text: root.header.fullCheckLabel
                height: 40
                onClicked: Security.runFullCheck()
            },
            Item {
                visible: !root.header.showFullCheck
                width: 1
                height: 40
            }
        ]
    }
    SectionTabBar {
        id: tabBar
        objectName: "security.tabs"
        anchors.top: pageHeader.bottom
        anchors.topMargin: 4
        x: 24
        width: parent.width - 48
        tabs: root.header.tabs
        indicatorColor: root.accent
        currentIndex: Security.selectedTab
        onTabChosen: (index) => Security.selectedTab = index
    }
    Item {
        id: tabArea
        anchors.top: tabBar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        Loader {
            anchors.fill: parent
            active: Security.selectedTab === 0
            sourceComponent: AuditTab {}
        }
        Loader {
            anchors.fill: parent
            active: Security.selectedTab === 1
            sourceComponent: PrivacyTab {}
        }
        Loader {
            anchors.fill: parent
            active: Security.selectedTab === 2
            sourceComponent: IntegrityTab {}
        }
        Loader {
            anchors.fill: parent
            active: Security.selectedTab === 3
            sourceComponent: MalwareTab {}
        }
        Loader {
            anchors.fill: parent
            active: Security.selectedTab === 4
            sourceComponent: QuarantineTab {}
        }
    }
    Component.onCompleted: Security.pageOpened()
    Component.onDestruction: Security.pageClosed()
}
