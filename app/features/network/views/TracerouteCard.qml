import QtQuick
import ZmKit
import App

// The traceroute: the target and the trace button, the failure of the last trace, then the
// hops with their three round-trip times, or the note that no hop came back.
TarvoCard {
    id: root
    objectName: "network.dns.trace"
    property dnsView view
    title: L10n.tr.network_traceroute
    Column {
        width: parent.width
        spacing: 10
        Row {
            width: parent.width
            spacing: 10
            TarvoTextField {
                objectName: "network.dns.trace.target"
                width: parent.width - traceButton.width - 10
                placeholderText: L10n.tr.network_tracerouteHint
                onTextEdited: Network.setTraceTarget(text)
                onAccepted: Network.trace()
            }
            TarvoButton {
                id: traceButton
                objectName: "network.dns.trace.run"
                icon: ZmGlyph.Activity
                busy: root.view.tracing
                enabled: !root.view.tracing
                text: root.view.traceButton
                onClicked: Network.trace()
            }
        }
        AppAlert {
            objectName: "network.dns.trace.error"
            visible: root.view.traceError !== ""
            width: parent.width
            tone: "error"
            message: root.view.traceError
        }
        ZmLabel {
            objectName: "network.dns.trace.none"
            visible: root.view.noHops !== ""
            text: root.view.noHops
            color: Zm.theme.textSecondary
        }
        Item {
            visible: root.view.hops.length > 0
            width: parent.width
            height: hopColumn.height + 12
            AppCard { anchors.fill: parent; surface: "nested"; emphasis: "standard"; padding: 0 }
            Column {
                id: hopColumn
                objectName: "network.dns.trace.hops"
                x: 12
                y: 6
                width: parent.width - 24
                Item {
                    width: parent.width
                    height: 28
                    ZmLabel { width: 48; text: L10n.tr.network_hop; textStyle: Zm.theme.labelSmall; font.weight: Font.Bold; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                    ZmLabel { x: 48; text: L10n.tr.network_colHost; textStyle: Zm.theme.labelSmall; font.weight: Font.Bold; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: ["RTT 1", "RTT 2", "RTT 3"]
                            delegate: ZmLabel {
                                required property string modelData
                                width: 76
                                horizontalAlignment: Text.AlignRight
                                text: modelData
                                textStyle: Zm.theme.labelSmall
                                font.weight: Font.Bold
                                color: Zm.theme.textSecondary
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.surfaces.line }
                }
                Repeater {
                    model: root.view.hops
                    delegate: HopRowItem {
                        required property hopRow modelData
                        required property int index
                        width: hopColumn.width
                        hop: modelData
                        last: index === root.view.hops.length - 1
                    }
                }
            }
        }
    }
}
