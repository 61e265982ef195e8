import QtQuick
import ZmKit
import App

// Paths one per line, the first in the strong colour; a muted note while there are none.
Column {
    id: root
    objectName: "cleaner.junk.pathList"
    property var paths: []
    property string emptyText: ""
    ZmLabel {
        width: root.width
        visible: root.paths.length === 0 && root.emptyText !== ""
        text: root.emptyText
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.surfaces.inkMuted
        wrapMode: Text.Wrap
    }
    Repeater {
        model: root.paths
        delegate: Item {
            required property string modelData
            required property int index
            width: root.width
            height: 28
            JunkMonoLine {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                size: 12
                tone: index === 0 ? Zm.theme.surfaces.ink : Zm.theme.surfaces.inkMuted
                text: modelData
            }
        }
    }
}
