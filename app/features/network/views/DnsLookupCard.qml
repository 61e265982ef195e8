import QtQuick
import ZmKit
import App

// The DNS lookup: the name, the record type and the lookup button, the failure of the last
// lookup, then the records found or the note that none were.
TarvoCard {
    id: root
    objectName: "network.dns.lookup"
    property dnsView view
    title: L10n.tr.network_dnsLookup
    Column {
        width: parent.width
        spacing: 10
        Row {
            width: parent.width
            spacing: 10
            TarvoTextField {
                objectName: "network.dns.lookup.name"
                width: parent.width - typeBox.width - lookupButton.width - 20
                placeholderText: L10n.tr.network_lookupHint
                onTextEdited: Network.setLookupName(text)
                onAccepted: Network.lookup()
            }
            TarvoDropdown {
                id: typeBox
                objectName: "network.dns.lookup.type"
                width: 100
                items: root.view.recordTypes
                value: root.view.recordType
                accessibleName: L10n.tr.network_colType
                onChosen: (value) => Network.setLookupType(value)
            }
            TarvoButton {
                id: lookupButton
                objectName: "network.dns.lookup.run"
                icon: ZmGlyph.Search
                busy: root.view.lookingUp
                enabled: !root.view.lookingUp
                text: root.view.lookupButton
                onClicked: Network.lookup()
            }
        }
        AppAlert {
            objectName: "network.dns.lookup.error"
            visible: root.view.lookupError !== ""
            width: parent.width
            tone: "error"
            message: root.view.lookupError
        }
        ZmLabel {
            objectName: "network.dns.lookup.none"
            visible: root.view.noRecords !== ""
            text: root.view.noRecords
            color: Zm.theme.textSecondary
        }
        Item {
            visible: root.view.records.length > 0
            width: parent.width
            height: recordColumn.height + 12
            AppCard { anchors.fill: parent; surface: "nested"; emphasis: "standard"; padding: 0 }
            Column {
                id: recordColumn
                objectName: "network.dns.lookup.records"
                x: 12
                y: 6
                width: parent.width - 24
                Item {
                    width: parent.width
                    height: 28
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        ZmLabel { width: 64; horizontalAlignment: Text.AlignHCenter; text: L10n.tr.network_colType; textStyle: Zm.theme.labelSmall; font.weight: Font.Bold; color: Zm.theme.textSecondary }
                        ZmLabel { width: 64; text: "TTL"; textStyle: Zm.theme.labelSmall; font.weight: Font.Bold; color: Zm.theme.textSecondary }
                        ZmLabel { text: L10n.tr.network_colValue; textStyle: Zm.theme.labelSmall; font.weight: Font.Bold; color: Zm.theme.textSecondary }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.surfaces.line }
                }
                Repeater {
                    model: root.view.records
                    delegate: Item {
                        required property dnsRecordRow modelData
                        required property int index
                        width: recordColumn.width
                        height: Math.max(32, valueText.implicitHeight + 12)
                        Accessible.role: Accessible.Row
                        Accessible.name: modelData.type + " " + modelData.ttl + " " + modelData.value
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            ZmLabel { width: 64; horizontalAlignment: Text.AlignHCenter; text: modelData.type; font.weight: Font.Bold }
                            ZmLabel { width: 64; text: modelData.ttl; color: Zm.theme.textSecondary }
                            ZmLabel {
                                id: valueText
                                width: parent.width - 128
                                text: modelData.value
                                font.family: ZmFonts.mono
                                font.pixelSize: 12
                                wrapMode: Text.WrapAnywhere
                            }
                        }
                        Rectangle {
                            visible: index < root.view.records.length - 1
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
