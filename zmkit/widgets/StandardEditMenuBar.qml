import QtQuick
import ZmKit

// The standard application, Edit and Window menus. Linux desktops have no global menu bar
// and text fields already take the standard edit shortcuts, so the wrapper shows its child
// unchanged and keeps the labels for desktops that do.
Item {
    id: root
    objectName: "standard-edit-menu-bar"
    default property alias content: holder.data
    property string appName: ""
    property var labels: ({})
    Item { id: holder; anchors.fill: parent }
}
