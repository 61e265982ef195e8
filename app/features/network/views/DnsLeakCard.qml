import QtQuick
import ZmKit
import App

// The DNS leak test: its explanation and button, the failure of the last test, then the
// verdict, the configured servers and every detected resolver or reachable encrypted-DNS
// endpoint.
TarvoCard {
    id: root
    objectName: "network.dns.leak"
    property dnsView view
    title: L10n.tr.network_dnsLeakTest
    trailing: TarvoButton {
        objectName: "network.dns.leak.run"
        kind: "secondary"
        icon: ZmGlyph.ShieldCheck
        busy: root.view.testingLeak
        enabled: !root.view.testingLeak
        text: root.view.leakButton
        onClicked: Network.runLeakTest()
    }
    Column {
        width: parent.width
        spacing: 12
        ZmLabel {
            width: parent.width
            text: L10n.tr.network_dnsLeakExplanation
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.WordWrap
        }
        AppAlert {
            objectName: "network.dns.leak.error"
            visible: root.view.leakError !== ""
            width: parent.width
            tone: "error"
            message: root.view.leakError
        }
        AppAlert {
            objectName: "network.dns.leak.found"
            visible: root.view.hasLeakResults && root.view.leakFound
            width: parent.width
            tone: "error"
            title: L10n.tr.network_dnsLeakDetectedTitle
            message: L10n.tr.network_dnsLeakMessage
        }
        Row {
            objectName: "network.dns.leak.none"
            visible: root.view.hasLeakResults && !root.view.leakFound
            spacing: 10
            ZmIcon { glyph: ZmGlyph.CheckCircle2; size: 18; color: Zm.theme.textSecondary }
            Column {
                ZmLabel { text: L10n.tr.network_dnsNoLeakTitle; font.weight: Font.DemiBold }
                ZmLabel { text: L10n.tr.network_dnsNoLeakMessage; textStyle: Zm.theme.bodySmall; color: Zm.theme.textSecondary }
            }
        }
        Column {
            visible: root.view.hasLeakResults
            width: parent.width
            spacing: 6
            ZmLabel {
                text: L10n.tr.network_configuredDnsServers
                textStyle: Zm.theme.labelMedium
                Accessible.role: Accessible.Heading
            }
            Flow {
                width: parent.width
                spacing: 12
                Repeater {
                    model: root.view.configuredServers
                    delegate: ZmLabel {
                        required property string modelData
                        text: modelData
                        font.family: ZmFonts.mono
                        font.pixelSize: 12
                    }
                }
            }
            ZmLabel {
                topPadding: 6
                text: L10n.tr.network_detectedResolvers
                textStyle: Zm.theme.labelMedium
                Accessible.role: Accessible.Heading
            }
            Item {
                width: parent.width
                height: resolverColumn.height + 12
                AppCard { anchors.fill: parent; surface: "nested"; emphasis: "standard"; padding: 0 }
                Column {
                    id: resolverColumn
                    objectName: "network.dns.leak.rows"
                    x: 12
                    y: 6
                    width: parent.width - 24
                    Repeater {
                        model: root.view.leakRows
                        delegate: Item {
                            required property leakRow modelData
                            required property int index
                            width: resolverColumn.width
                            height: 44
                            Accessible.role: Accessible.Row
                            Accessible.name: modelData.ip + " " + modelData.provider + " " + modelData.status
                            ZmIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: modelData.leak ? ZmGlyph.AlertTriangle : ZmGlyph.CheckCircle2
                                size: 16
                                color: modelData.leak ? Zm.theme.statusCritical : Zm.theme.textSecondary
                            }
                            Column {
                                x: 28
                                anchors.verticalCenter: parent.verticalCenter
                                ZmLabel { text: modelData.ip; font.family: ZmFonts.mono; font.pixelSize: 12; font.weight: Font.DemiBold }
                                ZmLabel {
                                    visible: modelData.provider !== ""
                                    text: modelData.provider
                                    textStyle: Zm.theme.bodySmall
                                    color: Zm.theme.textSecondary
                                }
                            }
                            ZmLabel {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.status
                                font.weight: Font.Bold
                                color: modelData.leak ? Zm.theme.statusCritical : Zm.theme.textSecondary
                            }
                            Rectangle {
                                visible: index < root.view.leakRows.length - 1
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: Zm.theme.surfaces.line
                            }
                        }
                    }
                }
            }
        }
    }
}
