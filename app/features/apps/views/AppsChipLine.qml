import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A line of filter chips that scrolls sideways; a chip asks with `chosen(value)`.
Flickable {
    id: root
    property var chips: []
    property string prefix: "apps.chip"
    signal chosen(int value)
    height: 30
    contentWidth: chipRow.width
    contentHeight: height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalFlick

    Row {
        id: chipRow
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
}
