import QtQuick
import ZmKit
import App

// A card saying a check found nothing.
Item {
    id: root
    objectName: "nothing-found-card"
    property int icon: 0
    property string title: ""
    property string message: ""
    implicitWidth: 400
    implicitHeight: empty.implicitHeight

    AppCard { anchors.fill: parent; padding: 0 }
    TarvoEmptyState {
        id: empty
        width: parent.width
        height: parent.height
        icon: root.icon
        title: root.title
        message: root.message
    }
}
