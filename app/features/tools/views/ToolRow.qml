import QtQuick
import ZmKit
import App

// A tool card's content: icon, title over description, the badge of a missing program
// and a chevron that lights up with the hover wash. The whole row is one click target.
Item {
    id: root
    objectName: "tools/row/" + tool.key
    property toolCardView tool
    readonly property bool hovered: area.containsMouse
    signal tapped()

    implicitHeight: texts.implicitHeight + 24
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tool.title
    Accessible.description: tool.description
    Accessible.onPressAction: root.tapped()
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.tapped()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: Zm.theme.hoverOverlay
        opacity: root.hovered ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(120) } }
    }
    ZmIcon {
        id: icon
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.tool.icon
        size: 20
        color: Zm.theme.textSecondary
    }
    // The badge of a missing program leads the description, so the title keeps its width; the
    // description takes further lines where it needs them, and goes under the badge when
    // beside it there is little room.
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZmLabel {
            width: parent.width
            text: root.tool.title
            textStyle: Zm.theme.bodyMedium
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Flow {
            width: parent.width
            spacing: 6
            AppBadge {
                id: badge
                objectName: "tools/missing/" + root.tool.key
                visible: root.tool.missing !== ""
                label: root.tool.missing
                tone: "neutral"
            }
            ZmLabel {
                readonly property real besideBadge: parent.width - (badge.visible ? badge.width + parent.spacing : 0)
                width: besideBadge < parent.width / 2 ? parent.width : besideBadge
                text: root.tool.description
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
    ZmIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.ChevronRight
        size: 14
        color: Zm.theme.textSecondary
        opacity: root.hovered ? 1 : 0.3
        Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(120) } }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
