import QtQuick
import Qt5Compat.GraphicalEffects
import ZmKit

// The drop shadows of a ZmShadow, one per entry of `shadows`, cast by `outline`. Only
// ZmShadow loads this document, and only while its box shows.
Item {
    id: root
    property Item outline
    property var shadows: []

    Repeater {
        model: root.shadows
        delegate: DropShadow {
            required property zmShadowSpec modelData
            anchors.fill: parent
            source: root.outline
            transparentBorder: true
            cached: true
            horizontalOffset: modelData.offsetX
            verticalOffset: modelData.offsetY
            radius: modelData.blur
            samples: 2 * modelData.blur + 1
            color: modelData.colour
        }
    }
}
