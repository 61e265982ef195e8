import QtQuick
import ZmKit
import App

// Each disk with its listed volumes; a tap selects a volume.
Item {
    id: root
    required property diskUtilityView view

    ZmLabel {
        objectName: "diskUtility.noVolumes"
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        visible: root.view.showNoVolumes
        text: root.view.noVolumes
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textSecondary
        wrapMode: Text.Wrap
    }
    ListView {
        objectName: "diskUtility.tree"
        anchors.fill: parent
        clip: true
        model: root.view.rows
        delegate: VolumeTreeItem {
            required property volumeTreeRow modelData
            width: ListView.view.width
            row: modelData
        }
    }
}
