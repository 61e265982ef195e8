import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Port Scanner: target, preset, time-out and the scan button (the custom port field under
// them for the custom preset), the error, the summary and the results with filter chips.
Item {
    id: root
    objectName: "network.ports"
    readonly property portScanView view: Network.portScan
    // Port, state, the addresses that answered and service; the process takes the rest.
    readonly property var widths: [76, 100, 140, 120]
    readonly property real fixedWidth: widths[0] + widths[1] + widths[2] + widths[3]

    Item {
        id: controls
        width: parent.width
        height: controlColumn.height + 28
        AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
        Column {
            id: controlColumn
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 10
            Row {
                id: fields
                width: parent.width
                spacing: 12
                readonly property real free: width - timeoutField.width - scanButton.width - 3 * spacing
                // The preset shows its choice whole; the target takes the rest.
                readonly property real typeWidth: Math.min(fields.free - 120,
                                                           Math.max(fields.free * 2 / 5, typeBox.widestNeed))
                LabeledField {
                    width: fields.free - fields.typeWidth
                    label: L10n.tr.network_targetHost
                    TarvoTextField {
                        objectName: "network.ports.target"
                        width: parent.width
                        text: root.view.target
                        placeholderText: L10n.tr.network_targetHint
                        onTextEdited: Network.setPortTarget(text)
                        onAccepted: Network.scanPorts()
                    }
                }
                LabeledField {
                    width: fields.typeWidth
                    label: L10n.tr.network_scanType
                    TarvoDropdown {
                        id: typeBox
                        objectName: "network.ports.type"
                        width: parent.width
                        items: root.view.scanTypes
                        value: root.view.scanType
                        accessibleName: L10n.tr.network_scanType
                        onChosen: (value) => Network.setScanType(value)
                    }
                }
                LabeledField {
                    id: timeoutField
                    width: 110
                    label: root.view.timeoutLabel
                    TarvoDropdown {
                        objectName: "network.ports.timeout"
                        width: parent.width
                        items: root.view.timeouts
                        value: root.view.timeout
                        accessibleName: root.view.timeoutLabel
                        onChosen: (value) => Network.setPortTimeout(value)
                    }
                }
                TarvoButton {
                    id: scanButton
                    objectName: "network.ports.scan"
                    anchors.bottom: parent.bottom
                    icon: ZmGlyph.ScanLine
                    busy: root.view.scanning
                    enabled: !root.view.scanning
                    text: root.view.scanLabel
                    onClicked: Network.scanPorts()
                }
            }
            TarvoTextField {
                objectName: "network.ports.custom"
                visible: root.view.customVisible
                width: parent.width
                text: root.view.customPorts
                placeholderText: L10n.tr.network_customPortsHint
                onTextEdited: Network.setCustomPorts(text)
                onAccepted: Network.scanPorts()
            }
        }
    }
    AppAlert {
        id: alert
        objectName: "network.ports.error"
        visible: root.view.error !== ""
        anchors.top: controls.bottom
        anchors.topMargin: visible ? 12 : 0
        width: parent.width
        height: visible ? implicitHeight : 0
        tone: "error"
        message: root.view.error
    }
    AppAlert {
        id: ownerNote
        objectName: "network.ports.ownerNote"
        visible: root.view.ownerNote !== ""
        anchors.top: alert.bottom
        anchors.topMargin: visible ? 12 : 0
        width: parent.width
        height: visible ? implicitHeight : 0
        tone: "warning"
        message: root.view.ownerNote
    }
    Item {
        id: summary
        objectName: "network.ports.summary"
        visible: root.view.hasResult
        anchors.top: ownerNote.bottom
        anchors.topMargin: visible ? 12 : 0
        width: parent.width
        height: visible ? 44 : 0
        AppCard { anchors.fill: parent; surface: "surface"; emphasis: "standard"; padding: 0 }
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 24
            Repeater {
                model: root.view.summary
                delegate: Row {
                    required property networkValueRow modelData
                    spacing: 4
                    ZmLabel { text: modelData.label; textStyle: Zm.theme.labelMedium; color: Zm.theme.textSecondary }
                    ZmLabel { text: modelData.value; textStyle: Zm.theme.labelMedium; font.weight: Font.Bold }
                }
            }
        }
    }
    Item {
        id: body
        anchors.top: summary.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        TarvoEmptyState {
            objectName: "network.ports.empty"
            visible: !root.view.hasResult
            anchors.fill: parent
            icon: ZmGlyph.ScanLine
            title: L10n.tr.network_portScanEmpty
        }
        Flow {
            id: chips
            objectName: "network.ports.filters"
            visible: root.view.hasResult
            width: parent.width
            spacing: 8
            Repeater {
                model: root.view.filters
                delegate: TarvoChip {
                    required property networkChoice modelData
                    label: modelData.label
                    selected: modelData.selected
                    onTapped: Network.choosePortFilter(modelData.value)
                }
            }
        }
        Item {
            objectName: "network.ports.table"
            visible: root.view.hasResult
            anchors.top: chips.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            width: parent.width
            AppCard { anchors.fill: parent; surface: "nested"; emphasis: "standard"; padding: 0 }
            ZmLabel {
                objectName: "network.ports.noRows"
                visible: root.view.noRows
                anchors.centerIn: parent
                text: L10n.tr.network_noResultsMatchFilter
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
            ListView {
                id: table
                objectName: "network.ports.rows"
                visible: !root.view.noRows
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZmScrollBar {}
                model: Network.portRows
                header: Item {
                    width: table.width
                    height: 30
                    Row {
                        x: 8
                        width: parent.width - 16
                        height: parent.height
                        Repeater {
                            model: root.view.headers
                            delegate: SortableHeader {
                                required property networkColumnHeader modelData
                                required property int index
                                header: modelData
                                width: index < 4 ? root.widths[index] : parent.width - root.fixedWidth
                                height: parent.height
                                onSort: (column) => Network.sortPorts(column)
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.surfaces.line }
                }
                delegate: Item {
                    id: rowItem
                    required property string port
                    required property string state
                    required property string stateTone
                    required property string address
                    required property string service
                    required property string process
                    required property int index
                    width: table.width
                    height: 32
                    Accessible.role: Accessible.Row
                    Accessible.name: port + " " + state + " " + address + " " + service + " " + process
                    Row {
                        x: 8
                        width: parent.width - 16
                        anchors.verticalCenter: parent.verticalCenter
                        ZmLabel { width: root.widths[0]; text: rowItem.port; font.family: ZmFonts.mono; font.pixelSize: 12 }
                        Item {
                            width: root.widths[1]
                            height: 20
                            AppBadge {
                                anchors.centerIn: parent
                                label: rowItem.state
                                tone: rowItem.stateTone
                                fontSize: 10
                                boxed: false
                            }
                        }
                        ZmLabel {
                            width: root.widths[2]
                            text: rowItem.address
                            font.family: ZmFonts.mono
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                        ZmLabel { width: root.widths[3]; text: rowItem.service; textStyle: Zm.theme.bodySmall; elide: Text.ElideRight }
                        ZmLabel {
                            width: parent.width - root.fixedWidth
                            text: rowItem.process
                            textStyle: Zm.theme.bodySmall
                            color: Zm.theme.textSecondary
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        visible: rowItem.index < table.count - 1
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
