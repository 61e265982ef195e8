import QtQuick
import ZmKit
import App

// The application's buttons: "filled" (primary action), "secondary" (outlined) and "text".
// `destructive` draws a filled button in the critical status colours.
Item {
    id: root
    objectName: "tarvo-button"
    property string text: ""
    // The name in the accessibility tree where the text alone would not tell which button
    // it is; it begins with the text.
    property string semanticLabel: ""
    property int icon: 0
    property string kind: "filled"
    property bool destructive: false
    property bool busy: false
    readonly property var c: Zm.theme.components
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed
    readonly property string styleKind: destructive && kind === "filled" ? "destructive" : kind
    signal clicked()

    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: semanticLabel !== "" ? semanticLabel : text
    Accessible.onPressAction: if (root.enabled) root.clicked()
    implicitHeight: kind === "text" ? 28 : 32
    implicitWidth: row.implicitWidth + (kind === "text" ? 4 : 28)

    readonly property color fill: c.buttonFill(styleKind, enabled, hovered, pressed)
    readonly property color label: c.buttonLabel(styleKind, enabled)

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: root.fill
    }
    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: root.c.buttonOverlay(root.styleKind, root.enabled, root.hovered, root.pressed, root.activeFocus)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        ZmIcon {
            visible: root.icon > 0
            glyph: root.icon
            size: 16
            color: root.label
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            Accessible.ignored: true
            text: root.text
            textStyle: root.c.buttonLabelStyle
            color: root.label
            font.underline: root.kind === "text" && (root.hovered || root.activeFocus)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: root.enabled
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.clicked()
            event.accepted = true
        }
    }
}
