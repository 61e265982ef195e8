import QtQuick
import ZmKit
import App

// One entry of the feed: its icon, text and age. It fades and slides in once, after the
// entries above it; a right click offers to copy its text.
Item {
    id: root
    objectName: "dashboard.feed.item." + position
    required property string text
    required property string age
    required property int icon
    required property string tone
    required property int position
    required property int index
    property real entrance: ZmMotion.animationsDisabled ? 1 : 0
    implicitHeight: Math.max(44, texts.height + 12)
    opacity: entrance
    Accessible.role: Accessible.ListItem
    Accessible.name: text + ", " + age

    SequentialAnimation {
        running: root.entrance < 1
        PauseAnimation { duration: root.position * 50 }
        NumberAnimation {
            target: root
            property: "entrance"
            to: 1
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: hover.hovered ? Zm.theme.hoverOverlay : "transparent"
        Behavior on color { ColorAnimation { duration: ZmMotion.duration(120) } }
    }
    Row {
        x: 8 + (1 - root.entrance) * 12
        width: parent.width - 16
        height: parent.height
        spacing: 10
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.icon
            size: 20
            color: root.tone === "critical" ? Shell.conditionColour(Zm.theme, 2)
                 : root.tone === "warning" ? Shell.conditionColour(Zm.theme, 1)
                 : Zm.theme.textSecondary
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 30
            spacing: 2
            ZmLabel {
                width: parent.width
                text: root.text
                textStyle: Zm.theme.bodySmall
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            ZmLabel {
                text: root.age
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
                Accessible.ignored: true
            }
        }
    }
    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => {
            menu.x = mouse.x
            menu.y = mouse.y
            menu.open()
        }
    }
    TarvoMenu {
        id: menu
        items: [{ label: Dashboard.copyLabel, icon: ZmGlyph.Copy }]
        onChosen: Dashboard.copyActivity(root.index)
    }
}
