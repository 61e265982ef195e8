import QtQuick
import ZmKit
import App

// A group of files: its tri-state tick, risk mark, label with count, total and chevron.
// A tap outside the tick opens or closes the group; a cut label shows whole in a tooltip.
Item {
    id: root
    objectName: "cleaner.junk.groupHeader"
    property string label: ""
    property int count: 0
    property string total: ""
    property bool expanded: false
    property int checkState: Qt.Unchecked
    property string glyphState: "idle"
    signal toggleExpanded()
    signal toggleSelection()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: expanded
    Accessible.onPressAction: root.toggleExpanded()
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.toggleExpanded()
            event.accepted = true
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 0 }

    Rectangle {
        anchors.fill: parent
        color: area.containsMouse ? Zm.theme.hoverOverlay : root.expanded ? Zm.theme.selectedWash : "transparent"
        Behavior on color { ColorAnimation { duration: ZmMotion.duration(120) } }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggleExpanded()
    }
    Row {
        x: 16
        width: parent.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        TarvoCheckbox {
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            checked: root.checkState === Qt.Checked
            partial: root.checkState === Qt.PartiallyChecked
            semanticLabel: root.label
            onToggled: root.toggleSelection()
        }
        StatusGlyph {
            anchors.verticalCenter: parent.verticalCenter
            glyphState: root.glyphState
        }
        ZmLabel {
            id: title
            objectName: "cleaner.junk.groupHeader.label"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 20 - 9 - badge.width - 70 - 16 - 5 * parent.spacing)
            text: root.label
            textStyle: Zm.theme.bodySmall
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            // A label cut at its end tells the whole here (and in the header's name).
            ZmToolTip { visible: area.containsMouse && title.truncated; delay: 300; text: root.label }
        }
        AppBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            label: String(root.count)
            tone: "neutral"
            fontSize: 9
        }
    }
    ZmLabel {
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        horizontalAlignment: Text.AlignRight
        text: root.total
        textStyle: Zm.theme.bodySmall
        font.weight: Font.DemiBold
    }
    ZmIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.ChevronRight
        size: 16
        color: Zm.theme.textSecondary
        rotation: root.expanded ? 90 : 0
        Behavior on rotation { NumberAnimation { duration: ZmMotion.duration(120) } }
    }
}
