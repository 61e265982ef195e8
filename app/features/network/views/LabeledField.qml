import QtQuick
import ZmKit
import App

// A small muted label above a field.
Column {
    id: root
    objectName: "network.labeledField"
    property string label: ""
    default property alias field: holder.data
    spacing: 4
    ZmLabel {
        text: root.label
        textStyle: Zm.theme.labelSmall
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
    Item {
        id: holder
        width: root.width
        height: childrenRect.height
    }
}
