import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The browser cards in a wrapping grid that scrolls: 3 columns from 1000 points, 2 from
// 640, else 1, 12 points apart.
Flickable {
    id: root
    objectName: "cleaner.browsers.list"
    property var cards: []
    readonly property int columns: Cleaner.browsers.columns(width)
    readonly property real cardWidth: (width - (columns - 1) * 12) / columns
    clip: true
    contentHeight: flow.height + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ZmScrollBar {}

    Flow {
        id: flow
        width: root.width
        spacing: 12
        Repeater {
            model: root.cards
            delegate: BrowserCleanCard {
                required property browserCardView modelData
                width: root.cardWidth
                card: modelData
            }
        }
    }
}
