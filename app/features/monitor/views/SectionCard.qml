import QtQuick
import ZmKit
import App

// One card of the overview: the kit's card on the plain surface around one section.
AppCard {
    id: root
    objectName: "monitor.sectionCard"
    default property alias section: holder.data
    surface: "surface"
    emphasis: "standard"
    height: holder.childrenRect.height + 2 * effectivePadding

    Item {
        id: holder
        width: parent.width
        height: childrenRect.height
    }
}
