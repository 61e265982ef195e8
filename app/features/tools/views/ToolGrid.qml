import QtQuick
import ZmKit
import App

// One section's cards: four columns from 900 px on, two below, 12 px apart, in table order.
Flow {
    id: root
    property var tools: []
    readonly property int columns: Tools.columnsFor(width)
    readonly property real cardWidth: (width - (columns - 1) * spacing) / columns
    signal opened(string key)

    spacing: 12
    Repeater {
        model: root.tools
        delegate: AppCard {
            required property toolCardView modelData
            width: root.cardWidth
            height: 64
            padding: 0
            ToolRow {
                anchors.fill: parent
                tool: modelData
                onTapped: root.opened(modelData.key)
            }
        }
    }
}
