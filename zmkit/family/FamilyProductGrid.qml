import QtQuick
import ZmKit

// Product cards in equal cells, up to `maxColumns` to a line, 12 px apart.
Column {
    id: root
    objectName: "family-product-grid"
    property var rows: []
    property int maxColumns: 3
    property var labels: ({})
    property string installUrl: ""
    readonly property int columns: FamilyLayout.columnsFor(width, maxColumns)
    spacing: 12

    Repeater {
        model: FamilyLayout.gridLines(root.rows, root.columns)
        delegate: Row {
            id: line
            required property var modelData
            spacing: 12
            readonly property real cellWidth: (root.width - (root.columns - 1) * 12) / root.columns
            property real lineHeight: 0
            Repeater {
                model: line.modelData
                delegate: Item {
                    required property var modelData
                    width: line.cellWidth
                    height: Math.max(card.implicitHeight, line.lineHeight)
                    FamilyProductCard {
                        id: card
                        visible: !!parent.modelData
                        anchors.fill: parent
                        entry: parent.modelData || ({})
                        labels: root.labels
                        installUrl: root.installUrl
                        onImplicitHeightChanged: line.lineHeight = Math.max(line.lineHeight, implicitHeight)
                    }
                }
            }
        }
    }
}
