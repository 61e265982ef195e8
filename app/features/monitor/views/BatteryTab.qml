import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The Battery tab: the charge, the "now" figures, the charge of the last 24 hours, the
// health and capacity cards and the link to the battery report; the no-battery texts when
// the last reading found none.
Item {
    id: root
    objectName: "monitor.battery"
    readonly property batteryTabView view: Monitor.battery

    Component.onCompleted: Monitor.batteryTabShown()

    TarvoProgressBar {
        visible: root.view.loading
        width: 160
        anchors.centerIn: parent
    }
    TarvoEmptyState {
        objectName: "monitor.battery.none"
        visible: !root.view.loading && !root.view.hasBattery
        anchors.fill: parent
        icon: ZmGlyph.Battery
        title: root.view.noBatteryTitle
        message: root.view.noBatteryDetail
    }
    Flickable {
        visible: !root.view.loading && root.view.hasBattery
        anchors.fill: parent
        contentHeight: column.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        Column {
            id: column
            width: parent.width
            spacing: 12
            ChargeCard { width: parent.width; view: root.view }
            BatteryExtrasCard { width: parent.width; view: root.view }
            Row {
                width: parent.width
                spacing: 12
                DetailCard {
                    objectName: "monitor.battery.health"
                    width: (parent.width - 12) / 2
                    title: root.view.healthTitle
                    rows: root.view.healthRows
                }
                DetailCard {
                    objectName: "monitor.battery.capacity"
                    width: (parent.width - 12) / 2
                    title: root.view.capacityTitle
                    rows: root.view.capacityRows
                }
            }
            ToolLinkBar {
                objectName: "monitor.battery.toolLinks"
                width: parent.width
                caption: root.view.toolLinksCaption
                tools: root.view.toolLinks
            }
        }
    }
}
