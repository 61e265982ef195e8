import QtQuick
import ZmKit
import App

// Stands in for a list of more than a thousand entries until the user expands it.
Item {
    id: root
    objectName: "large-list-warning"
    property int count: 0
    signal expand()
    implicitWidth: 400
    implicitHeight: alert.implicitHeight + 16

    AppAlert {
        id: alert
        x: 12
        y: 8
        width: root.width - 24
        tone: "warning"
        message: (WidgetTexts.revision, WidgetTexts.largeListWarning(root.count))
        actions: [
            TarvoButton {
                objectName: "large-list-expand"
                kind: "text"
                text: (WidgetTexts.revision, WidgetTexts.largeListExpandAnyway())
                onClicked: root.expand()
            }
        ]
    }
}
