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
    // Widths of every column but the name's, which takes the rest: each at least as wide
    // as its heading.
    readonly property var leastWidths: [40, 0, 65, 80, 55, 100, 90]
    readonly property var widths: {
        const fitted = leastWidths.slice()
        for (let i = 0; i < headings.count; ++i) {
            const heading = headings.itemAt(i)
            if (heading && i !== 1) fitted[i] = Math.max(fitted[i], Math.ceil(heading.implicitWidth) + 8)
        }
        return fitted
    }
    readonly property real nameWidth: width - 24 - widths.reduce((sum, w, i) => i === 1 ? sum : sum + w, 0)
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
                        id: headings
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
                        SmartCell { width: root.widths[0]; text: modelData.id; mono: true; muted: true }
                        SmartCell { width: root.nameWidth; text: modelData.name }
                        SmartCell { width: root.widths[2]; text: modelData.current; mono: true; bold: true }
                        SmartCell { width: root.widths[3]; text: modelData.worst; mono: true }
                        SmartCell { width: root.widths[4]; text: modelData.threshold; mono: true; muted: true }
                        SmartCell { width: root.widths[5]; text: modelData.raw; mono: true }
                        Row {
                            width: root.widths[6]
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
