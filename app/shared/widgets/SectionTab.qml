import QtQuick
import ZmKit
import App

// One tab of a section tab bar: icon, label and an optional small trailing text.
Item {
    id: root
    objectName: "section-tab"
    property int icon: 0
    property string label: ""
    property string trailing: ""
    property string key: ""
    property real tabHeight: 38
    property bool selected: false
    // Label only, for a bar too narrow for every icon.
    property bool compact: false
    signal clicked()

    // Width the tab needs without cutting its label, with its icon and without.
    readonly property real naturalWidth: compactWidth + 16 + 6
    readonly property real compactWidth: metrics.advanceWidth + 32 + (trailing !== "" ? 40 : 0)
    height: tabHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: trailing !== "" ? label + " " + trailing : label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.clicked()

    TextMetrics {
        id: metrics
        text: root.label
        font.family: Zm.theme.labelLarge.family
        font.pixelSize: Zm.theme.labelLarge.size
        font.weight: Font.DemiBold
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZmIcon {
            visible: !root.compact
            glyph: root.icon
            size: 16
            color: root.selected ? Zm.theme.textPrimary : Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            Accessible.ignored: true
            width: Math.min(implicitWidth, root.width - (root.compact ? 0 : 16 + 6) - 16 - (trailingText.visible ? trailingText.width + 4 : 0))
            text: root.label
            textStyle: Zm.theme.labelLarge
            font.weight: root.selected ? Font.DemiBold : Zm.theme.labelLarge.weight
            color: root.selected ? Zm.theme.textPrimary : Zm.theme.textSecondary
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            id: trailingText
            Accessible.ignored: true
            visible: root.trailing !== ""
            text: root.trailing
            textStyle: Zm.theme.labelMedium
            color: Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    MouseArea {
        anchors.fill: parent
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
