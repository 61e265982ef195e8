import QtQuick
import ZmKit
import App

// A row of mutually exclusive segments. `segments`: list of {value, label, icon (optional),
// enabled (optional, default true)}. It asks with `chosen(value)`; the owner sets `value`.
// With focus, the arrow keys, Home and End choose a neighbouring segment. With `iconsOnly`
// a segment that has an icon shows it alone and names itself in a tooltip.
Item {
    id: root
    objectName: "tarvo-segmented-control"
    property var segments: []
    property var value
    // What the segments choose, for the accessibility tree; the chosen segment's label
    // without it.
    property string semanticLabel: ""
    property bool iconsOnly: false
    // The width with every label shown, whatever `iconsOnly` says.
    readonly property real labelledWidth: {
        let width = 4 + Math.max(0, repeater.count - 1) * row.spacing
        for (let i = 0; i < repeater.count; ++i) {
            const segment = repeater.itemAt(i)
            if (segment) width += segment.labelledWidth
        }
        return width
    }
    readonly property var c: Zm.theme.components
    readonly property int currentIndex: TarvoControls.segmentIndexOf(segments, value)
    readonly property var enabledFlags: segments.map(s => root.enabled && s.enabled !== false)
    signal chosen(var value)

    function choose(index) {
        if (index >= 0 && index < segments.length && enabledFlags[index] && index !== currentIndex)
            root.chosen(segments[index].value)
    }

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 32
    activeFocusOnTab: enabled
    Accessible.role: Accessible.PageTabList
    Accessible.name: semanticLabel !== "" ? semanticLabel
                   : currentIndex >= 0 ? segments[currentIndex].label : ""

    Rectangle {
        anchors.fill: parent
        radius: DesktopTokens.borderRadiusSm
        color: root.c.segmentFillColour(false)
    }
    Row {
        id: row
        x: 2
        y: 2
        height: parent.height - 4
        spacing: 2
        Repeater {
            id: repeater
            model: root.segments
            delegate: Item {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: index === root.currentIndex
                readonly property bool live: root.enabledFlags[index] === true
                readonly property color content: root.c.segmentLabelColour(selected, live)
                readonly property bool hasIcon: (modelData.icon || 0) > 0
                readonly property bool labelShown: !(root.iconsOnly && hasIcon)
                readonly property real labelledWidth:
                    Math.max(48, (hasIcon ? 16 + content.spacing : 0) + label.implicitWidth + 24)
                objectName: "tarvo-segment-" + index
                width: labelShown ? labelledWidth : Math.max(40, content.implicitWidth + 24)
                height: row.height
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onPressAction: root.choose(index)

                Rectangle {
                    anchors.fill: parent
                    radius: DesktopTokens.borderRadiusSm
                    color: root.c.segmentFillColour(segment.selected)
                    Behavior on color { ColorAnimation { duration: ZmMotion.duration(120) } }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: DesktopTokens.borderRadiusSm
                    visible: segment.live
                    color: root.c.overlay(hover.containsMouse, hover.pressed)
                }
                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: 6
                    ZmIcon {
                        visible: segment.hasIcon
                        glyph: segment.modelData.icon || 0
                        size: 16
                        color: segment.content
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZmLabel {
                        id: label
                        visible: segment.labelShown
                        Accessible.ignored: true
                        text: segment.modelData.label
                        textStyle: root.c.segmentLabelStyle
                        color: segment.content
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    enabled: segment.live
                    hoverEnabled: segment.live
                    cursorShape: segment.live ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: root.choose(segment.index)
                }
                ZmToolTip {
                    visible: !segment.labelShown && hover.containsMouse
                    text: segment.modelData.label
                }
            }
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: DesktopTokens.borderRadiusSm }
    Keys.onPressed: (event) => {
        const next = TarvoControls.segmentAfterKey(root.enabledFlags, root.currentIndex, event.key)
        if (next >= 0) {
            root.choose(next)
            event.accepted = true
        }
    }
}
