import QtQuick
import ZmKit
import App

// The machine's live load: CPU, memory and disk rings, then network, GPU and battery.
TarvoCard {
    id: root
    objectName: "dashboard.telemetry"
    readonly property telemetryView view: Dashboard.telemetry
    title: view.title
    trailing: DashboardNote { text: root.view.trailer; wrapMode: Text.NoWrap }

    Column {
        width: parent.width
        spacing: 10
        Item {
            width: parent.width
            height: Math.max(96, rings.height)
            Flow {
                id: rings
                width: parent.width
                spacing: Math.max(8, (width - 3 * 96) / 2)
                Repeater {
                    model: root.view.rings
                    delegate: Column {
                        required property telemetryRing modelData
                        required property int index
                        objectName: "dashboard.telemetry.ring." + index
                        spacing: 4
                        ProgressRing {
                            size: 96
                            progress: modelData.fraction
                            color: Zm.theme.primaryColor
                            label: modelData.centre
                        }
                        // A caption a little wider than its ring stands out into the gap
                        // between the rings, centred, without moving them.
                        Item {
                            width: 96
                            height: caption.height
                            ZmLabel {
                                id: caption
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(implicitWidth, 96 + rings.spacing - 8)
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData.caption
                                textStyle: Zm.theme.labelSmall
                                color: Zm.theme.textSecondary
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
        Repeater {
            model: root.view.rows
            delegate: Item {
                required property telemetryRow modelData
                width: parent.width
                height: 22
                ZmLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                }
                ZmLabel {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.value
                    textStyle: Zm.theme.mono(13, Zm.theme.textPrimary, 1.2)
                }
            }
        }
    }
}
