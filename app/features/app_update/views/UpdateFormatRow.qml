import QtQuick
import ZmKit
import App

// One installer offered in the download dialog: radio mark, the format's icon and label, and
// the file's name, size and processor. A click anywhere on the row selects it.
Item {
    id: root
    objectName: "update-format-row"
    property bool selected: false
    property int icon: 0
    property string label: ""
    property string detail: ""
    signal chosen()

    implicitHeight: 52
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.description: detail
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.chosen()
    Keys.onSpacePressed: root.chosen()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.selected ? Zm.theme.selectedOverlay : "transparent"
        border.width: 1
        border.color: root.selected ? Zm.theme.primaryColor : Zm.theme.borderColor
    }
    HoverWidget {
        anchors.fill: parent
        radius: 4
        onTapped: root.chosen()
    }
    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 24
        spacing: 12
        TarvoRadio {
            anchors.verticalCenter: parent.verticalCenter
            selected: root.selected
            activeFocusOnTab: false
            onChosen: root.chosen()
        }
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.icon
            size: 18
            color: Zm.theme.textSecondary
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 18 - 18 - 24
            spacing: 2
            ZmLabel {
                width: parent.width
                text: root.label
                textStyle: Zm.theme.labelLarge
                color: Zm.theme.textPrimary
                elide: Text.ElideRight
            }
            ZmLabel {
                width: parent.width
                text: root.detail
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                elide: Text.ElideMiddle
            }
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
}
