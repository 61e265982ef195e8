import QtQuick
import ZmKit
import App

// One page's row in the sidebar, with its running mark or finding glyph.
TarvoNavRow {
    id: row
    property var entry: ({ key: "dashboard", label: "", icon: 0, marker: "transparent", selected: false,
                           accessibleText: "", runningWord: "", trailing: "", severity: -1,
                           collapsedBadge: false, route: "/" })
    signal chosen(string route)

    objectName: "nav-" + entry.key
    width: parent ? parent.width : implicitWidth
    icon: entry.icon
    label: entry.label
    selected: entry.selected
    markerColor: entry.selected ? entry.marker : "transparent"
    iconColor: entry.marker
    semanticLabel: entry.accessibleText
    trailing: entry.trailing === "clock" ? clockMark : entry.trailing === "word" ? wordMark
            : entry.trailing === "glyph" ? glyphMark : null
    conditionGlyph: entry.collapsedBadge ? badgeMark : null
    onTapped: chosen(entry.route)

    Component { id: clockMark; MissionClock {} }
    Component {
        id: wordMark
        ZmLabel {
            objectName: "nav-running-word"
            textStyle: Zm.theme.mono(11, Zm.theme.surfaces.inkMuted, 1.2)
            text: row.entry.runningWord
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
    }
    Component { id: glyphMark; ConditionGlyph { severity: row.entry.severity; size: 14 } }
    Component { id: badgeMark; ConditionGlyph { severity: row.entry.severity; size: 11 } }
}
