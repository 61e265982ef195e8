import QtQuick
import ZmKit
import App

// One download kind of the filter bar: chosen while shown, disabled without files; its
// description shows on hover.
TarvoChip {
    id: root
    objectName: "cleaner.junk.kindChip"
    property string kindLabel: ""
    property string description: ""
    property string countText: ""
    property bool hasFiles: false
    property bool chosen: false
    property int kindIcon: 0

    label: kindLabel + "  " + countText
    icon: chosen ? ZmGlyph.Check : kindIcon
    selected: chosen
    enabled: hasFiles
    HoverHandler { id: hover }
    ZmToolTip { visible: hover.hovered; delay: 400; text: root.description }
}
