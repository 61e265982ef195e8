import QtQuick
import ZmKit
import App

// One section's cards: four columns from 900 px on, two below, 12 px apart, in table order,
// each as high as the tallest card's content (64 at least).
Flow {
    id: root
    property var tools: []
    readonly property int columns: Tools.columnsFor(width)
    readonly property real cardWidth: (width - (columns - 1) * spacing) / columns
    property real cardHeight: 64
    signal opened(string key)

    function measure() {
        let tallest = 64
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (card) tallest = Math.max(tallest, card.contentHeight)
        }
        cardHeight = tallest
    }

    spacing: 12
    Repeater {
        id: cards
        model: root.tools
        onItemAdded: root.measure()
        onItemRemoved: root.measure()
        delegate: AppCard {
            required property toolCardView modelData
            readonly property real contentHeight: row.implicitHeight
            width: root.cardWidth
            height: root.cardHeight
            padding: 0
            onContentHeightChanged: root.measure()
            ToolRow {
                id: row
                anchors.fill: parent
                tool: modelData
                onTapped: root.opened(modelData.key)
            }
        }
    }
}
