import QtQuick
import ZmKit
import App

// One category of the list: its tick, glyph, name and size. The active row, whose files
// the panel shows, is washed and marked.
SelectedRowBar {
    id: root
    objectName: "cleaner.junk.categoryItem"
    property int icon: 0
    property string text: ""
    property string size: ""
    property bool ticked: false
    property bool current: false
    property string semanticLabel: ""
    readonly property var s: Zm.theme.surfaces
    signal toggled()
    signal tapped()

    selected: current
    // A long name takes a second line rather than losing its end.
    height: Math.max(40, name.implicitHeight + 14)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: semanticLabel
    Accessible.checkable: true
    Accessible.checked: current
    Accessible.onPressAction: root.tapped()
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.current ? Zm.theme.selectedWash : area.containsMouse ? Zm.theme.hoverOverlay : "transparent"
        Behavior on color { ColorAnimation { duration: ZmMotion.duration(100) } }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 8 }
    Row {
        x: 10
        width: parent.width - 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        TarvoCheckbox {
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            semanticLabel: root.text
            checked: root.ticked
            onToggled: root.toggled()
        }
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.icon
            size: 18
            color: Zm.theme.textSecondary
        }
        ZmLabel {
            id: name
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 20 - 18 - sizeText.width - 30
            text: root.text
            textStyle: Zm.theme.bodySmall
            font.weight: root.current ? Font.DemiBold : Font.Normal
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        ZmLabel {
            id: sizeText
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            text: root.size
            textStyle: Zm.theme.bodySmall
            font.weight: Font.Bold
        }
    }
}
