import QtQuick
import ZmKit
import App

// One large file: class icon, name (stale marked) and shortened path, size, date, and the
// reveal and move-to-Trash buttons; a secondary click opens the row menu.
Item {
    id: root
    objectName: "largeFiles.row"
    property largeFilesView view
    required property string path
    required property int icon
    required property string name
    required property string shortPath
    required property string size
    required property string date
    required property bool stale
    required property bool busy
    required property string otherNamesTag
    required property string otherNamesHint
    required property string accessibleName
    signal deleteRequested()
    implicitHeight: 48
    z: activeFocus ? 1 : 0
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.description: otherNamesHint
    Accessible.onPressAction: if (!busy) Files.revealPath(path)

    ZmIcon {
        id: glyph
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.icon
        size: 16
        color: Zm.theme.textSecondary
    }
    Column {
        x: 30
        width: parent.width - 30 - 80 - 80 - 100
        anchors.verticalCenter: parent.verticalCenter
        Row {
            id: firstLine
            width: parent.width
            spacing: 6
            ZmLabel {
                objectName: "largeFiles.name"
                width: Math.min(implicitWidth, firstLine.width
                                - (staleTag.visible ? staleTag.implicitWidth + 6 : 0)
                                - (namesTag.visible ? namesTag.implicitWidth + 6 : 0))
                text: root.name
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.Medium
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            ZmLabel {
                id: staleTag
                visible: root.stale
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.staleLabel
                font.pixelSize: 9
                font.weight: Font.Bold
                color: Zm.theme.textSecondary
                Accessible.ignored: true
            }
            ZmLabel {
                id: namesTag
                objectName: "largeFiles.otherNames"
                visible: root.otherNamesTag !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.otherNamesTag
                font.pixelSize: 9
                font.weight: Font.Bold
                color: Zm.theme.textSecondary
                Accessible.ignored: true
                HoverHandler { id: namesHover }
                ZmToolTip { visible: namesHover.hovered; text: root.otherNamesHint }
            }
        }
        ZmLabel {
            width: parent.width
            text: root.shortPath
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
    ZmLabel {
        x: root.width - 80 - 80 - 100
        width: 80
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: root.size
        textStyle: Zm.theme.bodyMedium
        font.weight: Font.Bold
        Accessible.ignored: true
    }
    ZmLabel {
        x: root.width - 80 - 100
        width: 80
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: root.date
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        enabled: !root.busy
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton) {
                menu.x = mouse.x
                menu.y = mouse.y
                menu.open()
            } else {
                Files.revealPath(root.path)
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        TarvoIconButton {
            enabled: !root.busy
            icon: ZmGlyph.Folder
            tooltip: root.view.revealLabel
            onClicked: Files.revealPath(root.path)
        }
        TarvoSpinner {
            objectName: "largeFileRow.busy"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.busy
            accessibleName: root.view.movingLabel
        }
        TarvoIconButton {
            objectName: "largeFileRow.trash"
            visible: !root.busy
            icon: ZmGlyph.Trash2
            tooltip: root.view.trashLabel
            onClicked: root.deleteRequested()
        }
    }
    TarvoMenu {
        id: menu
        items: [{ label: root.view.revealLabel, icon: ZmGlyph.Folder },
                { label: root.view.copyLabel, icon: ZmGlyph.Copy },
                { label: root.view.trashLabel, icon: ZmGlyph.Trash2, critical: true }]
        onChosen: index => {
            if (index === 0) Files.revealPath(root.path)
            else if (index === 1) Files.copyPath(root.path)
            else root.deleteRequested()
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
}
