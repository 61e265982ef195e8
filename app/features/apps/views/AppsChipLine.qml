import QtQuick
import ZmKit
import App

// The filter chips, on as many lines as they need so that every chip shows whole; a chip
// asks with `chosen(value)`.
Flow {
    id: root
    property var chips: []
    property string prefix: "apps.chip"
    signal chosen(int value)
    spacing: 6

    Repeater {
        model: root.chips
        delegate: TarvoChip {
            required property appsChoice modelData
            objectName: root.prefix + "." + modelData.value
            label: modelData.label
            selected: modelData.selected
            onTapped: root.chosen(modelData.value)
        }
    }
}
