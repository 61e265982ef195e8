import QtQuick
import QtQuick.Controls
import ZmKit
import App

// "Uptime 03:07" with the value in ink; no size until the boot time is known.
Row {
    id: root
    objectName: "uptime-label"
    readonly property var style: Zm.theme.mono(11, Zm.theme.surfaces.inkMuted, 1.2)
    UptimeTicker { id: ticker }
    visible: ticker.shown
    // Read as the one text it shows, not as its parts (of which one may be empty).
    Accessible.role: Accessible.StaticText
    Accessible.name: ticker.before + ticker.value + ticker.after
    ZmLabel { objectName: "uptime-before"; textStyle: root.style; text: ticker.before; maximumLineCount: 1; Accessible.ignored: true }
    ZmLabel {
        objectName: "uptime-value"
        textStyle: root.style.withColor(Zm.theme.surfaces.ink).withWeight(500)
        text: ticker.value
        maximumLineCount: 1
        Accessible.ignored: true
    }
    ZmLabel { objectName: "uptime-after"; textStyle: root.style; text: ticker.after; maximumLineCount: 1; Accessible.ignored: true }
    HoverHandler { id: hover }
    ZmToolTip { visible: hover.hovered; text: ticker.hint }
}
