import QtQuick
import QtQuick.Controls
import ZmKit
import App

// DNS & Routing: the configuration (read each time the tab is made), the leak test, the
// traceroute and the lookup, each card with its own failure.
Item {
    id: root
    objectName: "network.dns"
    readonly property dnsView view: Network.dns

    Component.onCompleted: Network.dnsShown()

    Flickable {
        anchors.fill: parent
        contentHeight: cards.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        Column {
            id: cards
            width: parent.width - 12
            spacing: 16
            DnsConfigCard { width: parent.width; view: root.view }
            DnsLeakCard { width: parent.width; view: root.view }
            TracerouteCard { width: parent.width; view: root.view }
            DnsLookupCard { width: parent.width; view: root.view }
        }
    }
}
