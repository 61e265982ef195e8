import QtQuick
import ZmKit
import App

// One breadcrumb: a button that leads back to its folder, or the folder on screen.
Item {
    id: root
    property string label: ""
    property string accessibleName: ""
    property bool current: false
    signal clicked()

    implicitWidth: text.implicitWidth + 8
    implicitHeight: 28
    activeFocusOnTab: !current
    Accessible.role: current ? Accessible.StaticText : Accessible.Button
    Accessible.name: current ? label : accessibleName
    Accessible.onPressAction: if (!current) root.clicked()
    Keys.onSpacePressed: if (!current) root.clicked()
    Keys.onReturnPressed: if (!current) root.clicked()

    ZmLabel {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Zm.theme.bodyMedium
        font.weight: root.current ? Font.DemiBold : Font.Normal
        color: area.containsMouse && !root.current ? Zm.theme.primaryColor : Zm.theme.textPrimary
        Accessible.ignored: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !root.current
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
}
