import QtQuick

// A row of choice tiles, each as high as the tallest needs (at least `leastHeight`), so a
// longer description shows whole and the tiles stay alike. Tiles take `tileHeight`.
Row {
    property real leastHeight: 0
    readonly property real tileHeight: {
        let height = leastHeight
        for (let i = 0; i < children.length; ++i) height = Math.max(height, children[i].implicitHeight)
        return height
    }
}
