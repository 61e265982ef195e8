import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The battery report: a toolbar with the reload, then the health ring, the statistics, the
// charge and the manufacturing information; a panel when there is no battery to show.
Item {
    id: root
    objectName: "tools.battery"
    readonly property var tool: Tools.battery
    readonly property batteryToolView view: tool ? tool.view : emptyView
    property batteryToolView emptyView

    Component.onCompleted: Qt.callLater(() => { if (root.tool) root.tool.load() })

    Item {
        id: toolbar
        x: 16
        y: 8
        width: parent.width - 32
        height: 36
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZmIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: ZmGlyph.BatteryFull
                size: 18
                color: Zm.theme.textSecondary
            }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.title
                textStyle: Zm.theme.titleSmall
                Accessible.role: Accessible.Heading
            }
        }
        TarvoButton {
            objectName: "tools.battery.refresh"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            kind: "secondary"
            icon: ZmGlyph.RefreshCw
            busy: root.view.loading
            enabled: !root.view.loading
            text: root.view.buttonLabel
            onClicked: root.tool.load()
        }
    }
    Rectangle {
        id: divider
        anchors.top: toolbar.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Item {
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        ToolBusyView {
            objectName: "tools.battery.loading"
            visible: root.view.body === "loading"
            anchors.fill: parent
        }
        TarvoEmptyState {
            objectName: "tools.battery.none"
            visible: root.view.body === "none"
            anchors.fill: parent
            icon: ZmGlyph.BatteryWarning
            title: root.view.noBatteryTitle
            message: root.view.noBatteryMessage
        }
        Flickable {
            objectName: "tools.battery.report"
            visible: root.view.body === "report"
            anchors.fill: parent
            clip: true
            contentHeight: report.height + 40
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}
            Column {
                id: report
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 24
                BatteryHealthRing {
                    anchors.horizontalCenter: parent.horizontalCenter
                    view: root.view
                }
                Column {
                    width: parent.width
                    spacing: 10
                    ZmLabel {
                        text: root.view.statisticsTitle
                        textStyle: Zm.theme.titleSmall
                        Accessible.role: Accessible.Heading
                    }
                    Flow {
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: root.view.cards
                            delegate: BatteryStatCard {
                                required property batteryStatCardView modelData
                                card: modelData
                            }
                        }
                    }
                }
                BatteryChargeCard {
                    width: parent.width
                    view: root.view
                }
                BatteryFactsCard {
                    width: parent.width
                    title: root.view.manufacturingTitle
                    facts: root.view.facts
                }
            }
        }
    }
}
