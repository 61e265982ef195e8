import QtQuick
import ZmKit
import App

// One file of a group: its tick, its path, the keep badge for the recommended file and its
// date; a tap toggles it, a secondary click offers reveal and copy.
Item {
    id: root
    required property duplicateFileRow row
    required property duplicatesView view
    implicitHeight: 28
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: row.accessibleName
    Accessible.checkable: true
    Accessible.checked: row.selected
    Accessible.onPressAction: Files.toggleDuplicate(row.path)
    Accessible.onToggleAction: Files.toggleDuplicate(row.path)
    Keys.onSpacePressed: Files.toggleDuplicate(row.path)

    TarvoCheckbox {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        checked: root.row.selected
        semanticLabel: root.row.accessibleName
        Accessible.ignored: true
        onToggled: Files.toggleDuplicate(root.row.path)
    }
    ZmLabel {
        anchors.left: box.right
        anchors.leftMargin: 8
        anchors.right: badge.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.path
        textStyle: Zm.theme.bodySmall
        elide: Text.ElideMiddle
        Accessible.ignored: true
    }
    ZmLabel {
        id: badge
        anchors.right: date.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: root.row.keeper
        text: "● " + root.view.keepLabel
        font.pixelSize: 10
        font.weight: Font.Bold
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
    ZmLabel {
        id: date
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        horizontalAlignment: Text.AlignRight
        text: root.row.date
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        anchors.leftMargin: box.width
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton) {
                menu.x = mouse.x
                menu.y = mouse.y
                menu.open()
            } else {
                Files.toggleDuplicate(root.row.path)
            }
        }
    }
    TarvoMenu {
        id: menu
        items: [{ label: root.view.revealLabel, icon: ZmGlyph.Folder },
                { label: root.view.copyLabel, icon: ZmGlyph.Copy }]
        onChosen: index => index === 0 ? Files.revealPath(root.row.path) : Files.copyPath(root.row.path)
    }
    TarvoFocusRing { target: root }
}
