import QtQuick
import ZmKit

// The editor plug-ins card: a mark, the title and description, and one link per plug-in.
AppCard {
    id: root
    objectName: "family-ide-card"
    property var rows: []
    property var labels: ({})
    property string installUrl: ""
    implicitHeight: column.implicitHeight + 24

    Column {
        id: column
        width: parent.width
        spacing: 10
        Row {
            spacing: 12
            width: parent.width
            ZmIcon { glyph: ZmGlyph.Puzzle; size: 20; color: Zm.theme.textSecondary }
            Column {
                width: parent.width - 32
                ZmLabel {
                    text: root.labels.ideCardTitle || ""
                    font.family: Qt.application.font.family
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Zm.theme.textPrimary
                }
                ZmLabel {
                    width: parent.width
                    text: root.labels.ideCardDescription || ""
                    font.family: Qt.application.font.family
                    font.pixelSize: 11
                    font.weight: Font.Normal
                    color: Zm.theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: root.rows
                delegate: HoverWidget {
                    required property var modelData
                    radius: DesktopTokens.borderRadiusSm
                    width: link.implicitWidth + 8
                    height: 22
                    accessibleName: modelData.name
                    accessibleRole: Accessible.Link
                    onTapped: ZmDesktop.openAddress(root.installUrl)
                    ZmLabel {
                        id: link
                        Accessible.ignored: true
                        anchors.centerIn: parent
                        text: modelData.name
                        font.family: Qt.application.font.family
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: Zm.theme.textPrimary
                    }
                }
            }
        }
    }
}
