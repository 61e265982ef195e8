import QtQuick
import ZmKit
import App

// The S.M.A.R.T. attributes under their heading: a header row, then one row per attribute
// in the drive's order, every second row tinted.
Column {
    id: root
    objectName: "tools.smart.attributes"
    property string title: ""
    property var columns
    property var rows
    // Fixed widths of every column but the name's, which takes the rest.
    readonly property var widths: [40, 0, 65, 80, 55, 100, 90]
    readonly property real nameWidth: width - 24 - 40 - 65 - 80 - 55 - 100 - 90
    spacing: 10

    ZmLabel {
        text: root.title
        textStyle: Zm.theme.titleSmall
        Accessible.role: Accessible.Heading
    }
    AppCard {
        width: parent.width
        padding: 0
        implicitHeight: table.implicitHeight
        Column {
            id: table
            width: parent.width
            Rectangle {
                width: parent.width
                height: 30
                color: Zm.theme.baseColor
                radius: DesktopTokens.borderRadiusSm
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        model: root.columns
                        delegate: ZmLabel {
                            required property string modelData
                            required property int index
                            width: index === 1 ? root.nameWidth : root.widths[index]
                            text: modelData
                            textStyle: Zm.theme.labelSmall
                            font.weight: Font.DemiBold
                            color: Zm.theme.textSecondary
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            Repeater {
                model: root.rows
                delegate: Rectangle {
                    required property smartAttributeRowView modelData
                    required property int index
                    objectName: "tools.smart.attribute." + modelData.id
                    width: table.width
                    height: 30
                    color: index % 2 === 1 ? Zm.theme.hoverOverlay : "transparent"
                    Accessible.role: Accessible.Row
                    Accessible.name: modelData.name + " " + modelData.statusText
                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        SmartCell { width: 40; text: modelData.id; mono: true; muted: true }
                        SmartCell { width: root.nameWidth; text: modelData.name }
                        SmartCell { width: 65; text: modelData.current; mono: true; bold: true }
                        SmartCell { width: 80; text: modelData.worst; mono: true }
                        SmartCell { width: 55; text: modelData.threshold; mono: true; muted: true }
                        SmartCell { width: 100; text: modelData.raw; mono: true }
                        Row {
                            width: 90
                            spacing: 4
                            ZmIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: modelData.statusIcon
                                size: 12
                                color: {
                                    const colour = TarvoFormat.driveHealthColor(Zm.theme, modelData.status)
                                    return colour.a > 0 ? colour : Zm.theme.textSecondary
                                }
                            }
                            ZmLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.statusText
                                textStyle: Zm.theme.labelSmall
                                color: Zm.theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }
}
