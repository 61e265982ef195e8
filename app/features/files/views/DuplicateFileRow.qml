import QtQuick
import ZmKit
import App

// One file of a group: its tick, its path, the keep badge for the recommended file and its
// date; a tap toggles it, a secondary click offers reveal and copy.
Item {
    id: root
    objectName: "duplicates.file"
    property duplicatesView view
    property string path
    property string shownPath
    property string date
    property bool keeper
    property bool selected
    property string accessibleName
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: Files.toggleDuplicate(path)
    Accessible.onToggleAction: Files.toggleDuplicate(path)
    Keys.onSpacePressed: Files.toggleDuplicate(path)

    TarvoCheckbox {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        checked: root.selected
        semanticLabel: root.accessibleName
        Accessible.ignored: true
        onToggled: Files.toggleDuplicate(root.path)
    }
    ZmLabel {
        objectName: "duplicates.filePath"
        anchors.left: box.right
        anchors.leftMargin: 8
        anchors.right: badge.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.shownPath
        textStyle: Zm.theme.bodySmall
        elide: Text.ElideMiddle
        Accessible.ignored: true
    }
    ZmLabel {
        id: badge
        anchors.right: date.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: root.keeper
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
        text: root.date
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
                Files.toggleDuplicate(root.path)
            }
        }
    }
    TarvoMenu {
        id: menu
        items: [{ label: root.view.revealLabel, icon: ZmGlyph.Folder },
                { label: root.view.copyLabel, icon: ZmGlyph.Copy }]
        onChosen: index => index === 0 ? Files.revealPath(root.path) : Files.copyPath(root.path)
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
}
