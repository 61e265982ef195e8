import QtQuick
import ZmKit
import App

// "T+ 07:05": the time since the mission started, or since the clock appeared.
ZmLabel {
    id: root
    objectName: "mission-clock"
    property alias startTime: ticker.startTime
    property var clockStyle: null
    MissionClockTicker { id: ticker }
    text: ticker.text
    textStyle: clockStyle !== null ? clockStyle : Zm.theme.mono(11, Zm.theme.surfaces.inkMuted, 1.2)
    maximumLineCount: 1
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
}
