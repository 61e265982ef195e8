import QtQuick
import ZmKit
import App

// The wipe level to use on the volume; finishes with its index, or nothing.
TarvoDialog {
    id: root
    objectName: "wipeLevelDialog"
    required property diskUtilityView view
    property int chosen: 1
    onAboutToShow: chosen = 1

    Rectangle {
        implicitWidth: 420 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.wipeTitle

        Column {
            id: column
            x: 24
            y: 24
            width: 420
            spacing: 10
            ZmLabel {
                text: root.view.wipeTitle
                textStyle: Zm.theme.titleLarge
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                width: parent.width
                text: root.view.wipeDialogText
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            Repeater {
                model: root.view.wipeLevels
                delegate: TarvoRadio {
                    required property wipeLevelChoice modelData
                    required property int index
                    objectName: "wipeLevelDialog.level" + index
                    width: column.width
                    selected: root.chosen === index
                    label: modelData.label + " — " + modelData.description
                    onChosen: root.chosen = index
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    kind: "text"
                    text: root.view.cancelLabel
                    onClicked: root.finish(undefined)
                }
                TarvoButton {
                    objectName: "wipeLevelDialog.start"
                    destructive: true
                    text: root.view.wipeStartLabel
                    onClicked: root.finish(root.chosen)
                }
            }
        }
    }
}
